// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/depart.h"

#include "collection/catalogue.h"
#include "core/context.h"
#include "core/gathering.h"
#include "core/screenopener.h"
#include "core/startup.h"
#include "core/textofday.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/windowplace.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

namespace {

// The frame number is padded to two digits: frame 7 gives "tete_07", frame 35 "tete_35".
QString framePicture(int frame) { return QStringLiteral("tete_%1").arg(frame, 2, 10, QLatin1Char('0')); }

}  // namespace

// The window keeps a title bar and a close button and has a fixed size; the constructor builds the
// heading, menu entries, comments, mute box, exit zone, keys and animation timer, while the texts
// that depend on the collection are filled by load.
Depart::Depart(Context& context, ScreenOpener& screens, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      context_(context),
      screens_(screens) {
  setObjectName(QStringLiteral("depart"));
  setWindowTitle(QStringLiteral("Le Devov Farfelume"));
  const layout::Form& form = layout::Form::of(objectName());
  setFixedSize(form.size());
  // Moves over the bare background reach mouseMoveEvent without a button held, which is what puts
  // the menu at rest.
  setMouseTracking(true);
  background_ = look::picture(form.background());
  // Only the rest frame is loaded here; headFrame fills the other slots the first time each is
  // asked for.
  frames_[0] = look::picture(framePicture(StartMenu::kRestFrame));

  // Made back to front: the lettering of the heading, the heads and titles of the first
  // eight entries, the comments, then entries 8 and 9, whose pictures stay in front of the
  // comments of entries 3 and 7.
  for (const char16_t* name : {u"Image1", u"Image2", u"Image3"}) picture(form[name]);
  for (int i = 0; i < 8; ++i) buildMenuEntry(form, i);
  for (int i = 0; i < catalogue::kMenuEntryCount; ++i) {
    ClickLabel* comment = look::caption(this, form[QStringLiteral("commentaire_%1").arg(i)]);
    // A move over a comment rests the menu just as a move over the background does.
    connect(comment, &ClickLabel::moved, this, [this] { menu_.rest(); });
    commentaire_[std::size_t(i)] = comment;
  }
  for (int i = 8; i < catalogue::kMenuEntryCount; ++i) buildMenuEntry(form, i);

  label_betise_du_jour_ = look::caption(this, form[u"label_betise_du_jour"]);
  ClickLabel* aide = look::pictureButton(this, form[u"bouton_aide"]);
  connect(aide, &ClickLabel::clicked, this, [this] { screens_.openHelp(); });
  couper_son_ = look::place(new QCheckBox(this), form[u"couper_son"]);
  couper_son_->setMouseTracking(true);
  // Its mouse events do not go on to the window, so a move over the box does not reach
  // mouseMoveEvent and rest the menu.
  couper_son_->setAttribute(Qt::WA_NoMousePropagation);
  connect(couper_son_, &QCheckBox::clicked, this, [this](bool checked) {
    context_.sons.setMuted(checked);
    // Muting also stops any reading aloud; unticking the box does not start it again.
    if (checked) context_.lecture.stop();
  });
  look::caption(this, form[u"label_couper_son"]);
  ClickLabel* fin = look::hotZone(this, form[u"fin"]);
  connect(fin, &ClickLabel::clicked, this, &Depart::finish);

  auto* helpKey = new QShortcut(keys::help(), this);
  connect(helpKey, &QShortcut::activated, this, [this] {
    // Without this check F1 would open the help over a screen already shown, which a click here
    // cannot do.
    if (!screens_.screenShown()) screens_.openHelp();
  });
  auto* quitKey = new QShortcut(this);
  quitKey->setKeys(keys::quit());
  connect(quitKey, &QShortcut::activated, this, [this] {
    if (!screens_.screenShown()) finish();
  });

  timer_.setParent(this);
  timer_.setObjectName(QStringLiteral("timer"));
  // Each tick moves the start menu's animation one frame; the menu calls back showHeadFrame,
  // startAnimation and stopAnimation through its View.
  timer_.setInterval(StartMenu::kFrameInterval);
  connect(&timer_, &QTimer::timeout, this, [this] { menu_.nextFrame(); });

  accessibility::describe(this);
}

Depart::~Depart() = default;

ClickLabel* Depart::picture(const layout::Control& control) {
  // Pictures are click labels too: a pointer move over one counts as nothing, not as a
  // move over the background.
  auto* label = look::place(new ClickLabel(this), control);
  // The rest frame reuses the pixmap loaded in the constructor instead of loading it again.
  label->setPixmap(control.picture == framePicture(StartMenu::kRestFrame) ? frames_[0]
                                                                          : look::picture(control.picture));
  return label;
}

void Depart::buildMenuEntry(const layout::Form& form, int entry) {
  ClickLabel* head = picture(form[QStringLiteral("bouton_farfelume_%1").arg(entry)]);
  ClickLabel* title = picture(form[QStringLiteral("image_farfelume_%1").arg(entry)]);
  for (ClickLabel* control : {head, title}) {
    connect(control, &ClickLabel::moved, this, [this, entry] { menu_.hover(entry); });
    // Head and title of an entry answer alike: a move hovers the entry, a click opens it.
    connect(control, &ClickLabel::clicked, this, [this, entry] { open(entry); });
  }
  bouton_farfelume_[std::size_t(entry)] = head;
  image_farfelume_[std::size_t(entry)] = title;
}

bool Depart::load() {
  // A false start-up stops here, before any text is filled, and the caller ends the program.
  if (!startup::run(context_, StringTable::builtIn())) return false;
  for (int i = 0; i < catalogue::kMenuEntryCount; ++i)
    commentaire_[std::size_t(i)]->setText(look::shown(catalogue::menuComment(i)));
  const DayPick pick = pickTextOfDay(context_.collection, context_.platform.random);
  // The day's pick is used only if its module has texts; otherwise the label keeps the text of its
  // layout entry. The pick's number counts from 1, hence the minus one for text().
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

void Depart::open(int entry) {
  context_.sons.clickSound();
  timer_.stop();
  // The animation stops and the heads rest before another screen covers the menu.
  menu_.rest();
  // An entry below catalogue::kModuleCount opens the reader on that module, after the module and
  // its marks file are chosen; of the rest, 7 gathers marks, 8 searches and any other opens the
  // own texts.
  if (entry < catalogue::kModuleCount) {
    context_.routines.chooseModule(entry, context_.datas.marksFile(entry));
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
  // The gathered marks are added to what the list already holds; the selections screen opens only
  // if the list is not empty then.
  context_.gathered +=
      gathering::gatherMarks(context_.collection, context_.datas, context_.routines, context_.tampon_marques);
  if (context_.gathered.isEmpty()) {
    context_.platform.dialogs.message(this, gathering::noSelectionTitle(), gathering::noSelectionPrompt());
    return;
  }
  screens_.openSelections();
}

void Depart::searchAndShow() {
  // The last search is offered as the default answer; the answer comes back through the callback.
  context_.platform.dialogs.input(this, gathering::searchDialogTitle(), gathering::searchDialogPrompt(),
                                  context_.routines.texte_recherche,
                                  [this](const QString& answer) { searchFor(answer); });
}

void Depart::searchFor(const QString& answer) {
  // An answer that arrives once finish has run is ignored.
  if (finished_) return;
  Routines& r = context_.routines;
  // The raw answer is kept first, so even an answer searchTerm rejects is offered again next time;
  // an accepted one is replaced by its term.
  r.texte_recherche = answer;
  const std::optional<QString> term = gathering::searchTerm(r.texte_recherche);
  if (!term) return;
  r.texte_recherche = *term;
  // Built once, on the first search, and reused for every later one.
  if (!searchTexts_) searchTexts_ = std::make_unique<gathering::SearchTexts>(context_.collection);
  context_.gathered += searchTexts_->find(*term);
  if (context_.gathered.isEmpty()) {
    context_.platform.dialogs.message(this, gathering::noMatchTitle(), gathering::noMatchPrompt(*term));
    return;
  }
  screens_.openSelections();
}

void Depart::finish() {
  // close() below sends a close event, and closeEvent calls finish again; the flag makes that
  // second call return at once.
  if (finished_) return;
  finished_ = true;
  // Sounds and reading stop and the other screens close before this window goes and the event loop
  // is told to quit.
  context_.sons.shutDown();
  context_.lecture.stop();
  timer_.stop();
  screens_.closeAll();
  close();
  QCoreApplication::quit();
}

void Depart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isNull())
    painter.fillRect(rect(), QColor(0x1d, 0x24, 0x3a));
  else
    painter.drawPixmap(0, 0, background_);
}

// Only moves over the window itself come here, not over its click labels, so any move off the
// pictures rests the menu.
void Depart::mouseMoveEvent(QMouseEvent*) { menu_.rest(); }

void Depart::keyPressEvent(QKeyEvent* event) {
  // Escape and every other key fall through and do nothing.
  const int entry = keys::menuEntry(*event);
  // A key that is not a menu entry, any key while another screen is shown, and held-down repeats
  // go to the default handling, so holding a digit opens its entry once.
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

void Depart::showHeadFrame(int entry, int frame) { bouton_farfelume_[std::size_t(entry)]->setPixmap(headFrame(frame)); }

const QPixmap& Depart::headFrame(int frame) {
  // Frames are numbered from 1: frame 1 is slot 0, frame 35 slot 34; a slot is loaded the first
  // time its frame is asked for.
  QPixmap& pixmap = frames_[std::size_t(frame - 1)];
  if (pixmap.isNull()) pixmap = look::picture(framePicture(frame));
  return pixmap;
}

void Depart::startAnimation() { timer_.start(); }
void Depart::stopAnimation() { timer_.stop(); }
