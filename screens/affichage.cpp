// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/affichage.h"

#include "app/context.h"
#include "app/screensteps.h"
#include "collection/catalogue.h"
#include "collection/marksfile.h"
#include "collection/preferencesfile.h"
#include "screens/aide.h"
#include "screens/fontcontrols.h"
#include "screens/navigationbar.h"
#include "screens/parts.h"
#include "screens/readaloudkey.h"
#include "screens/savereport.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/keys.h"
#include "ui/look.h"
#include "ui/textlayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

Affichage::Affichage(Context& context, QStringList& gathered, Aide& aide, QWidget* parent)
    : Panel(kClientSize, QStringLiteral("bg_affichage"), parent),
      context_(context),
      gathered_(gathered),
      aide_(aide) {
  setObjectName(QStringLiteral("affichage"));

  new parts::Outline(this, QStringLiteral("Label1"), {16, 106, 582, 139}, look::kBlack);
  texte_farfelume_ = look::label(this, QStringLiteral("texte_farfelume"), {23, 108, 569, 135},
                                 QStringLiteral("Texte de la bêtise"), look::font(look::kLarge, true),
                                 QApplication::palette().color(QPalette::WindowText),
                                 Qt::AlignHCenter | Qt::AlignTop);
  texte_farfelume_->setWordWrap(true);

  // The font controls change only the displayed text.
  fonts_ = new FontControls(*this, context_, *texte_farfelume_, QStringLiteral("fontes_abc"));

  selection_ = new QCheckBox(this);
  selection_->setObjectName(QStringLiteral("selection"));
  selection_->setGeometry(210, 252, 12, 13);
  ClickLabel* label_selection = parts::captionButton(this, QStringLiteral("label_selection"), {228, 252, 159, 13},
                                                     QStringLiteral("Ajouter cette bêtise à sa sélection"),
                                                     look::font(look::kSmall), look::kWhite);

  bar_ = new NavigationBar(*this, context_, navigation::kReader, navigation::kReaderPlacement);
  bar_->setDisplay([this] { afficher_betise(); });

  ClickLabel* bouton_aide = look::pictureButton(this, QStringLiteral("bouton_aide"), {21, 349}, QStringLiteral("aide"));
  commentaire_ = look::label(this, QStringLiteral("commentaire"), {116, 365, 382, 36},
                             QStringLiteral("Rappel du module choisi"), look::font(look::kLarge, true), look::kWhite,
                             Qt::AlignHCenter | Qt::AlignTop);
  ClickLabel* back = look::hotZone(this, QStringLiteral("retour"), {503, 354, 104, 38});

  parts::fitToText(label_selection);

  connect(selection_, &QCheckBox::toggled, this, &Affichage::selection_changed);
  connect(label_selection, &ClickLabel::clicked, this, &Affichage::label_selection_clicked);
  connect(bouton_aide, &ClickLabel::clicked, &aide_, &Aide::open);
  connect(back, &ClickLabel::clicked, this, &Affichage::retour);
  // Back from the help screen the reader is the active window again.
  connect(&aide_, &Aide::left, this, [this] {
    if (isVisible()) activateWindow();
  });

  // The keys of the controls. The mark key is a click on the box, sound and focus included.
  connect(new QShortcut(keys::mark(), this), &QShortcut::activated, selection_, &QCheckBox::click);
  connect(new QShortcut(keys::help(), this), &QShortcut::activated, &aide_, &Aide::open);
  new ReadAloudKey(*this, context_.lecture, [this] { return shownText(); });

  accessibility::describe(this);
}

void Affichage::open(int module) {
  Routines& routines = context_.routines;
  routines.chemin_selection = context_.datas.marksFile(module);
  routines.module_choisi = static_cast<qint16>(module);
  commentaire_->setText(look::shown(catalogue::moduleTitle(module)));
  setWindowTitle(catalogue::moduleTitle(module));
  bar_->numero()->clear();
  routines.texte_ordinal.clear();
  loadPending_ = true;
  showCentred();
}

int Affichage::numero_courant() const { return bar_->position(); }

void Affichage::activated() {
  screensteps::enter(*this, context_.platform.pointer);
  // Only an opening from the start menu loads; coming back from the help screen keeps
  // what the user has done since, which the files do not hold yet.
  if (!loadPending_) return;
  loadPending_ = false;
  load();
}

void Affichage::load() {
  module_ = context_.routines.module_choisi;
  const int count = context_.collection.count(module_);
  marques_ = MarksFile(context_.routines.chemin_selection).load(count, &marksProblem_);
  // A file that never held a position, or one from another number of texts, opens on
  // the first text.
  const int saved = marques_[static_cast<std::size_t>(count + 1)];
  const int position = (saved >= 1 && saved <= count) ? saved : std::min(count, 1);
  bar_->reset(count, position);
  fonts_->apply(PreferencesFile(context_.datas.preferencesFile()).read(&preferencesProblem_));
  afficher_betise();
}

QString Affichage::shownText() const {
  const int position = bar_->position();
  const bool shown = position >= 1 && position <= bar_->count();
  return shown ? context_.collection.text(module_, position - 1) : QString();
}

void Affichage::afficher_betise() {
  // Another text: what was being read aloud is over.
  context_.lecture.stop();
  bar_->showPosition();
  const int position = bar_->position();
  const bool shown = position >= 1 && position <= bar_->count();
  const QString text = shownText();
  texte_farfelume_->setText(look::shown(withLeadingBreaks(text, textlayout::kReaderFirstThreshold)));
  // A change of the box runs its own handler, which writes back the mark just shown.
  selection_->setChecked(shown && marques_[static_cast<std::size_t>(position)] == 1);
  focusNumber();
}

void Affichage::focusNumber() { bar_->numero()->setFocus(Qt::OtherFocusReason); }

void Affichage::selection_changed(bool checked) {
  const int position = bar_->position();
  if (position >= 0 && std::size_t(position) < marques_.size())
    marques_[static_cast<std::size_t>(position)] = checked ? 1 : 0;
  focusNumber();
  context_.sons.clickSound();
}

void Affichage::label_selection_clicked() {
  selection_->setChecked(!selection_->isChecked());
  const int position = bar_->position();
  if (position >= 0 && std::size_t(position) < marques_.size())
    marques_[static_cast<std::size_t>(position)] = selection_->isChecked() ? 1 : 0;
  focusNumber();
}

void Affichage::retour() {
  // A move still waiting would land after the position is saved: it is dropped.
  bar_->cancel();
  SaveReport report(context_.datas.path());
  const QString preferences = context_.datas.preferencesFile();
  report.save(SaveReport::What::Typeface, preferences, preferencesProblem_, [&](storedfile::Problem* problem) {
    return PreferencesFile(preferences).write(fonts_->preferences(), problem);
  });
  if (!marques_.empty()) {
    marques_.back() = static_cast<qint16>(bar_->position());
    const QString marks = context_.routines.chemin_selection;
    report.save(SaveReport::What::Marks, marks, marksProblem_, [&](storedfile::Problem* problem) {
      return MarksFile(marks).save(marques_, problem);
    });
  }
  gathered_.clear();
  report.tell(context_.platform.dialogs, this);
  screensteps::leave(*this, context_.platform.pointer, context_.sons);
}
