// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/depart.h"

#include "app/context.h"
#include "app/gathering.h"
#include "app/screenopener.h"
#include "app/startup.h"
#include "app/textofday.h"
#include "collection/catalogue.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/keys.h"
#include "ui/look.h"
#include "ui/windowplace.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

namespace {

// Where one menu entry's controls sit: the top-left corner of its animated head, whose size is
// kHeadSize, the rectangle of its title picture, and the rectangle of its comment.
struct MenuPlace {
  QPoint head;
  QRect title;
  QRect comment;
};

// Entries 0..3 and 8 form the left column, 4..7 and 9 the right one, rows 70 pixels apart.
constexpr std::array<MenuPlace, catalogue::kMenuEntryCount> kMenu{{
    {{19, 84}, {84, 89, 134, 27}, {19, 129, 375, 30}},
    {{19, 154}, {84, 159, 200, 37}, {19, 199, 375, 30}},
    {{19, 224}, {84, 229, 185, 43}, {19, 269, 375, 30}},
    {{19, 294}, {84, 299, 276, 32}, {19, 339, 375, 40}},
    {{399, 84}, {461, 89, 251, 41}, {399, 129, 391, 30}},
    {{399, 154}, {461, 159, 165, 41}, {399, 199, 391, 30}},
    {{399, 224}, {461, 229, 105, 43}, {399, 269, 391, 30}},
    {{399, 294}, {461, 299, 181, 44}, {399, 339, 391, 30}},
    {{19, 364}, {84, 369, 151, 35}, {19, 409, 391, 30}},
    {{399, 364}, {461, 369, 271, 37}, {399, 409, 391, 30}},
}};
constexpr QSize kHeadSize{49, 46};

// The frame number is padded to two digits, so frame 3 gives tete_03 and frame 12 gives tete_12.
QString framePicture(int frame) { return QStringLiteral("tete_%1").arg(frame, 2, 10, QLatin1Char('0')); }

// Pictures are click labels too: a pointer move over one counts as nothing, not as a move
// over the background.
ClickLabel* picture(QWidget* parent, const QString& name, const QRect& geometry, const QString& picture) {
  auto* label = new ClickLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setPixmap(look::picture(picture));
  return label;
}

}  // namespace

// Builds every control at fixed pixel positions inside kClientSize, then wires hover and clicks to
// the menu animation and open(), and shortcuts to help and finish. No text of the collection is
// read here; load() fills the comments and the text of the day afterwards.
Depart::Depart(Context& context, ScreenOpener& screens, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(context),
      screens_(screens) {
  setObjectName(QStringLiteral("depart"));
  setWindowTitle(QStringLiteral("Le Devov Farfelume"));
  setFixedSize(kClientSize);
  // Tracking sends mouseMoveEvent without a pressed button, so moving over the bare background
  // puts the menu to rest.
  setMouseTracking(true);
  background_ = look::picture(QStringLiteral("bg_depart"));
  // The rest frame is loaded now because buildMenuEntry gives it to every head; the other frames
  // wait until headFrame first asks for them.
  frames_[0] = look::picture(framePicture(StartMenu::kRestFrame));

  // Created back to front: the lettering of the heading, the heads and titles of the
  // first eight entries, the comments, then entries 8 and 9, whose pictures stay in front
  // of the comments of entries 3 and 7.
  picture(this, QStringLiteral("Image1"), {161, 11, 479, 65}, QStringLiteral("titre_programme"));
  picture(this, QStringLiteral("Image2"), {226, 428, 194, 40}, QStringLiteral("titre_la_selection"));
  picture(this, QStringLiteral("Image3"), {427, 429, 126, 40}, QStringLiteral("titre_du_jour"));
  // Splitting the entries around the comment loop sets the stacking order, since widgets created
  // later are drawn on top of earlier siblings.
  for (int i = 0; i < 8; ++i) buildMenuEntry(i);
  for (int i = 0; i < catalogue::kMenuEntryCount; ++i) {
    auto* comment = new ClickLabel(this);
    comment->setObjectName(QStringLiteral("commentaire_%1").arg(i));
    comment->setGeometry(kMenu[std::size_t(i)].comment);
    comment->setFont(look::font(look::kSmall, true));
    look::setTextColor(comment, look::kWhite);
    comment->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    comment->setWordWrap(true);
    // load() replaces this text with each entry's own comment from the catalogue.
    comment->setText(QStringLiteral("Commentaire général sur le thème en cours"));
    // Comments stay hidden until showComment shows one; hideComments hides all of them again.
    comment->hide();
    // A move over a comment rests the menu just as a move over the background does.
    connect(comment, &ClickLabel::moved, this, [this] { menu_.rest(); });
    commentaire_[std::size_t(i)] = comment;
  }
  for (int i = 8; i < catalogue::kMenuEntryCount; ++i) buildMenuEntry(i);

  // Keeps its heading text unless load() finds a text of the day in a module that has texts.
  label_betise_du_jour_ = new ClickLabel(this);
  label_betise_du_jour_->setObjectName(QStringLiteral("label_betise_du_jour"));
  label_betise_du_jour_->setGeometry(131, 469, 539, 128);
  label_betise_du_jour_->setFont(look::font(look::kMedium, true));
  look::setTextColor(label_betise_du_jour_, look::kYellow);
  label_betise_du_jour_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label_betise_du_jour_->setWordWrap(true);
  label_betise_du_jour_->setText(QStringLiteral("La Bêtise du Jour"));

  ClickLabel* aide = look::pictureButton(this, QStringLiteral("bouton_aide"), {52, 541}, QStringLiteral("aide"));
  connect(aide, &ClickLabel::clicked, this, [this] { screens_.openHelp(); });

  couper_son_ = new QCheckBox(this);
  couper_son_->setObjectName(QStringLiteral("couper_son"));
  couper_son_->setGeometry(7, 580, 12, 13);
  couper_son_->setMouseTracking(true);
  // Without this, pointer moves over the box would reach Depart::mouseMoveEvent and rest the menu.
  couper_son_->setAttribute(Qt::WA_NoMousePropagation);
  connect(couper_son_, &QCheckBox::clicked, this, [this](bool checked) {
    // Muting also stops any reading under way; unchecking only unmutes and restarts nothing.
    context_.sons.setMuted(checked);
    if (checked) context_.lecture.stop();
  });
  auto* couperLabel = new ClickLabel(this);
  couperLabel->setObjectName(QStringLiteral("label_couper_son"));
  couperLabel->setGeometry(22, 580, 107, 13);
  couperLabel->setFont(look::font(look::kSmall, true));
  look::setTextColor(couperLabel, look::kYellow);
  couperLabel->setText(QStringLiteral("Supprimer les sons"));

  ClickLabel* fin = look::hotZone(this, QStringLiteral("fin"), {673, 544, 104, 34});
  connect(fin, &ClickLabel::clicked, this, &Depart::finish);

  auto* helpKey = new QShortcut(keys::help(), this);
  connect(helpKey, &QShortcut::activated, this, [this] {
    // Both shortcuts do nothing while screens_ reports another screen shown, so the keys belong to
    // that screen then.
    if (!screens_.screenShown()) screens_.openHelp();
  });
  auto* quitKey = new QShortcut(this);
  quitKey->setKeys(keys::quit());
  connect(quitKey, &QShortcut::activated, this, [this] {
    if (!screens_.screenShown()) finish();
  });

  // timer_ is a member, so parenting it only places it in the object tree, where its name can find
  // it.
  timer_.setParent(this);
  timer_.setObjectName(QStringLiteral("timer"));
  timer_.setInterval(StartMenu::kFrameInterval);
  // Each tick advances the menu's animation one frame; startAnimation and stopAnimation start and
  // halt these ticks.
  connect(&timer_, &QTimer::timeout, this, [this] { menu_.nextFrame(); });

  accessibility::describe(this);
}

Depart::~Depart() = default;

// Creates the head and the title of one entry and records them in the two arrays under the same
// index.
void Depart::buildMenuEntry(int entry) {
  const MenuPlace& place = kMenu[std::size_t(entry)];
  auto* head = new ClickLabel(this);
  head->setObjectName(QStringLiteral("bouton_farfelume_%1").arg(entry));
  head->setGeometry(QRect(place.head, kHeadSize));
  head->setPixmap(frames_[0]);
  auto* title = picture(this, QStringLiteral("image_farfelume_%1").arg(entry), place.title,
                        QStringLiteral("menu_%1").arg(entry));
  // The head and the title act alike: hovering either animates that entry, clicking either opens
  // it.
  for (ClickLabel* control : {head, title}) {
    connect(control, &ClickLabel::moved, this, [this, entry] { menu_.hover(entry); });
    connect(control, &ClickLabel::clicked, this, [this, entry] { open(entry); });
  }
  bouton_farfelume_[std::size_t(entry)] = head;
  image_farfelume_[std::size_t(entry)] = title;
}

// When the start-up sequence fails, nothing on screen is touched and false tells the caller to end
// the program.
bool Depart::load() {
  if (!startup::run(context_, StringTable::builtIn())) return false;
  for (int i = 0; i < catalogue::kMenuEntryCount; ++i)
    commentaire_[std::size_t(i)]->setText(look::shown(catalogue::menuComment(i)));
  // pick.number counts from 1, while text() counts from 0, so number 1 reads the module's first
  // text. An empty module leaves the heading in place.
  const DayPick pick = pickTextOfDay(context_.collection, context_.platform.random);
  if (context_.collection.count(pick.module) > 0)
    label_betise_du_jour_->setText(
        look::shown(composeTextOfDay(pick.module, context_.collection.text(pick.module, pick.number - 1))));
  return true;
}

void Depart::showCentred() {
  windowplace::showCentred(*this);
  // The menu's keys work at once, even where no window manager hands the keyboard over.
  activateWindow();
}

// Before branching, it plays the click, halts the animation, clears the reader number and rests
// the menu, so no head keeps moving behind the screen that opens. Entries below kModuleCount open
// that module's reader; 7 gathers marks, 8 searches, and any other entry opens the user's own
// texts.
void Depart::open(int entry) {
  context_.sons.clickSound();
  timer_.stop();
  screens_.clearReaderNumber();
  menu_.rest();
  if (entry < catalogue::kModuleCount) {
    Routines& r = context_.routines;
    // The routines get the module's marks file and number, and an emptied text ordinal, before the
    // reader opens.
    r.chemin_selection = context_.datas.marksFile(entry);
    r.module_choisi = static_cast<qint16>(entry);
    r.texte_ordinal.clear();
    screens_.openReader(entry);
  } else if (entry == 7) {
    gatherAndShow();
  } else if (entry == 8) {
    searchAndShow();
  } else {
    screens_.openOwnTexts();
  }
}

void Depart::gatherAndShow() {
  // Appends rather than replaces: texts already gathered stay, and the message shows only when
  // both old and new lists are empty.
  context_.gathered += gathering::gatherMarks(context_.collection, context_.datas, context_.routines,
                                              context_.tampon_marques);
  if (context_.gathered.isEmpty()) {
    context_.platform.dialogs.message(this, gathering::noSelectionTitle(), gathering::noSelectionPrompt());
    return;
  }
  screens_.openSelections();
}

void Depart::searchAndShow() {
  // The dialog does not block. Its answer arrives later through searchFor, with the previous
  // search text offered as the default.
  context_.platform.dialogs.input(this, gathering::searchDialogTitle(), gathering::searchDialogPrompt(),
                                  context_.routines.texte_recherche,
                                  [this](const QString& answer) { searchFor(answer); });
}

void Depart::searchFor(const QString& answer) {
  // The answer can arrive after finish() has run, for instance when the dialog is closed while the
  // program ends.
  if (finished_) return;
  Routines& r = context_.routines;
  // The raw answer is stored first, so an answer left blank is kept as typed. Otherwise it is
  // replaced by the trimmed, lower-cased term: "  Chat " becomes "chat".
  r.texte_recherche = answer;
  const std::optional<QString> term = gathering::searchTerm(r.texte_recherche);
  if (!term) return;
  r.texte_recherche = *term;
  // The search index is built on the first search only and reused for every later one.
  if (!searchTexts_) searchTexts_ = std::make_unique<gathering::SearchTexts>(context_.collection);
  context_.gathered += searchTexts_->find(*term);
  if (context_.gathered.isEmpty()) {
    context_.platform.dialogs.message(this, gathering::noMatchTitle(), gathering::noMatchPrompt(*term));
    return;
  }
  screens_.openSelections();
}

void Depart::finish() {
  // close() leads to closeEvent, which calls finish() again; the flag turns that second call into
  // nothing.
  if (finished_) return;
  finished_ = true;
  context_.sons.shutDown();
  context_.lecture.stop();
  timer_.stop();
  screens_.closeAll();
  close();
  QCoreApplication::quit();
}

void Depart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // When the background picture cannot be loaded, a flat dark blue fills the window instead.
  if (background_.isNull()) painter.fillRect(rect(), QColor(0x1d, 0x24, 0x3a));
  else painter.drawPixmap(0, 0, background_);
}

void Depart::mouseMoveEvent(QMouseEvent*) { menu_.rest(); }

void Depart::keyPressEvent(QKeyEvent* event) {
  // Escape and every other key fall through and do nothing.
  const int entry = keys::menuEntry(*event);
  // Any key that is not a menu key goes to the base class, as do keys pressed while another screen
  // is shown. Auto-repeated presses do too, so holding a key opens its entry once.
  if (entry < 0 || screens_.screenShown() || event->isAutoRepeat()) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  open(entry);
}

void Depart::closeEvent(QCloseEvent* event) {
  // Closing through the window frame ends the program as the exit zone does.
  event->accept();
  finish();
}

void Depart::showComment(int entry) { commentaire_[std::size_t(entry)]->show(); }

void Depart::hideComments() {
  for (ClickLabel* comment : commentaire_) comment->hide();
}

void Depart::showHeadFrame(int entry, int frame) {
  bouton_farfelume_[std::size_t(entry)]->setPixmap(headFrame(frame));
}

const QPixmap& Depart::headFrame(int frame) {
  // Frame n is cached in slot n-1: it is loaded on its first request, and later calls return the
  // same pixmap.
  QPixmap& pixmap = frames_[std::size_t(frame - 1)];
  if (pixmap.isNull()) pixmap = look::picture(framePicture(frame));
  return pixmap;
}

void Depart::startAnimation() { timer_.start(); }
void Depart::stopAnimation() { timer_.stop(); }
