// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/affichage.h"

#include "collection/catalogue.h"
#include "collection/preferencesfile.h"
#include "core/context.h"
#include "core/savereport.h"
#include "core/textlayout.h"
#include "screens/aide.h"
#include "screens/fontcontrols.h"
#include "screens/navigationbar.h"
#include "screens/readaloudkey.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/outline.h"
#include "ui/screensteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

Affichage::Affichage(Context& context, QStringList& gathered, Aide& aide, QWidget* parent)
    : Panel(layout::Form::of(QStringLiteral("affichage")), parent),
      context_(context),
      gathered_(gathered),
      aide_(aide) {
  setObjectName(QStringLiteral("affichage"));
  const layout::Form& form = layout::Form::of(objectName());

  new Outline(this, form[u"Label1"]);
  texte_farfelume_ = look::label(this, form[u"texte_farfelume"]);
  // The font controls change only the displayed text.
  fonts_ = new FontControls(*this, context_, *texte_farfelume_, form);
  selection_ = look::place(new QCheckBox(this), form[u"selection"]);
  ClickLabel* label_selection = look::caption(this, form[u"label_selection"]);
  bar_ = new NavigationBar(*this, context_, navigation::kReader, form);
  bar_->setDisplay([this] { afficher_betise(); });
  ClickLabel* bouton_aide = look::pictureButton(this, form[u"bouton_aide"]);
  commentaire_ = look::label(this, form[u"commentaire"]);
  ClickLabel* back = look::hotZone(this, form[u"retour"]);

  connect(selection_, &QCheckBox::toggled, this, &Affichage::selection_changed);
  // The caption ticks and unticks the box, whose own handler keeps the mark.
  connect(label_selection, &ClickLabel::clicked, selection_, &QCheckBox::toggle);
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
  module_ = module;
  commentaire_->setText(look::shown(catalogue::moduleTitle(module)));
  setWindowTitle(catalogue::moduleTitle(module));
  bar_->numero()->clear();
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
  const int count = context_.collection.count(module_);
  bar_->reset(count, model_.load(context_.datas.marksFile(module_), count));
  fonts_->loadStored();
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
  selection_->setChecked(shown && model_.isMarked(position));
  focusNumber();
}

void Affichage::focusNumber() { bar_->numero()->setFocus(Qt::OtherFocusReason); }

void Affichage::selection_changed(bool checked) {
  model_.setMarked(bar_->position(), checked);
  focusNumber();
  context_.sons.clickSound();
}

void Affichage::retour() {
  // A move still waiting would land after the position is saved: it is dropped.
  bar_->cancel();
  SaveReport report(context_.datas.path());
  fonts_->store(report);
  model_.save(bar_->position(), report);
  gathered_.clear();
  report.tell(context_.platform.dialogs, this);
  screensteps::leave(*this, context_.platform.pointer, context_.sons);
}
