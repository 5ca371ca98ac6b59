// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ajout.h"

#include "collection/owntextsfile.h"
#include "core/context.h"
#include "core/savereport.h"
#include "screens/navigationbar.h"
#include "screens/readaloudkey.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/screensteps.h"
#include "ui/textbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

Ajout::Ajout(Context& context, QWidget* parent)
    : Panel(layout::Form::of(QStringLiteral("ajout")), parent), context_(context) {
  setObjectName(QStringLiteral("ajout"));
  const layout::Form& form = layout::Form::of(objectName());

  texte_farfelume_ = look::place(new TextBox(this), form[u"texte_farfelume"]);
  texte_farfelume_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  texte_farfelume_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  texte_farfelume_->setTabChangesFocus(true);
  texte_farfelume_->setPlainText(form[u"texte_farfelume"].text);
  look::label(this, form[u"image_farfelume_9"]);
  bar_ = new NavigationBar(*this, context_, navigation::kOwnTexts, form);
  // Every move of the bar, by button, key or number box, ends in afficher_texte, so the text shown
  // always follows the bar.
  bar_->setDisplay([this] { afficher_texte(); });
  nouveau_ = look::pictureButton(this, form[u"nouveau"]);
  ajouter_ = look::pictureButton(this, form[u"ajouter"]);
  annuler_ = look::pictureButton(this, form[u"annuler"]);
  effacer_ = look::pictureButton(this, form[u"effacer"]);
  retour_ = look::pictureButton(this, form[u"retour"]);
  connect(nouveau_, &ClickLabel::clicked, this, &Ajout::nouveau);
  connect(ajouter_, &ClickLabel::clicked, this, &Ajout::ajouter);
  connect(annuler_, &ClickLabel::clicked, this, &Ajout::annuler);
  connect(effacer_, &ClickLabel::clicked, this, &Ajout::effacer);
  connect(retour_, &ClickLabel::clicked, this, &Ajout::retour);

  // Each button's key works while its button is shown, and only then: while a text is
  // written, the box gets every key but those of `ajouter` and `annuler`.
  newKey_ = new QShortcut(keys::newText(), this);
  // setKeys takes a list, so this one shortcut answers to each sequence keys::addText() gives.
  addKey_ = new QShortcut(this);
  addKey_->setKeys(keys::addText());
  deleteKey_ = new QShortcut(keys::deleteText(), this);
  connect(newKey_, &QShortcut::activated, this, &Ajout::nouveau);
  connect(addKey_, &QShortcut::activated, this, &Ajout::ajouter);
  connect(deleteKey_, &QShortcut::activated, this, &Ajout::effacer);
  // The text is read from the box when the key is pressed, so a text still being typed is read as
  // it stands.
  new ReadAloudKey(*this, context_.lecture, [this] { return texte_farfelume_->toPlainText(); });
  // The shortcuts must exist before this call, since it enables them; it sets the controls for the
  // model's starting state before anything is loaded.
  applyVisibility();

  accessibility::describe(this);
}

void Ajout::open() {
  // Set before showing, because activated runs once the screen is shown and does the loading only
  // when this flag is up.
  loadPending_ = true;
  showCentred();
}

void Ajout::activated() {
  screensteps::enter(*this, context_.platform.pointer);
  // The list is read only when the screen is opened; becoming active again while it is
  // shown must not throw away texts added since.
  if (!loadPending_) return;
  loadPending_ = false;
  // The load's problem stays in fileProblem_ until retour, where the save is given it so a file
  // that could not be read is left alone.
  model_.load(OwnTextsFile(context_.datas.ownTextsFile()).load(&fileProblem_));
  // The bar starts at text 1; it must be set before afficher_texte, which reads the bar's
  // position.
  bar_->reset(model_.count(), 1);
  applyVisibility();
  afficher_texte();
}

void Ajout::afficher_texte() {
  // Another text: what was being read aloud is over.
  context_.lecture.stop();
  model_.show(bar_->position());
  bar_->setCount(model_.count());
  // The position the model settled on goes back to the bar's navigation, so bar and model agree
  // before the number is shown.
  bar_->navigation().setPosition(model_.position());
  bar_->showPosition();
  // Only `effacer` depends on which text is shown; the other controls change only with the state,
  // in applyVisibility.
  effacer_->setVisible(model_.visibility().effacer);
  deleteKey_->setEnabled(model_.visibility().effacer);
  texte_farfelume_->showText(model_.current());
}

void Ajout::applyVisibility() {
  const OwnTextsModel::Visibility& v = model_.visibility();
  nouveau_->setVisible(v.nouveau);
  ajouter_->setVisible(v.ajouter);
  annuler_->setVisible(v.annuler);
  effacer_->setVisible(v.effacer);
  // While a text is written the bar and `retour` are hidden, so no move or leaving can cut into
  // the writing.
  for (QWidget* control :
       std::initializer_list<QWidget*>{bar_->premier(), bar_->precedent(), bar_->suivant(), bar_->dernier(),
                                       bar_->atteindre(), bar_->label_atteindre(), bar_->numero(), retour_})
    control->setVisible(v.navigation);
  texte_farfelume_->setReadOnly(!v.editable);
  // While browsing the box takes no focus at all, so Tab and clicks cannot land in a read-only
  // text.
  texte_farfelume_->setFocusPolicy(v.editable ? Qt::StrongFocus : Qt::NoFocus);
  newKey_->setEnabled(v.nouveau);
  addKey_->setEnabled(v.ajouter);
  deleteKey_->setEnabled(v.effacer);
}

void Ajout::escape() {
  if (model_.state() == OwnTextsModel::State::Editing)
    annuler();
  else
    retour();
}

void Ajout::nouveau() {
  // The button and its key both lead here; in any state but browsing the call does nothing.
  if (model_.state() != OwnTextsModel::State::Browsing) return;
  // The bar goes away while a text is written: a move still waiting would put its text
  // into the box being typed in.
  bar_->cancel();
  context_.lecture.stop();
  model_.startNew();
  applyVisibility();
  texte_farfelume_->showText({});
  texte_farfelume_->setFocus(Qt::OtherFocusReason);
  context_.sons.clickSound();
}

void Ajout::ajouter() {
  if (model_.state() != OwnTextsModel::State::Editing) return;
  // The model returns the text it kept; an empty result means nothing was added, so the box shows
  // it emptied and keeps the focus, the controls stay as they were, and no sound plays.
  const QString kept = model_.add(texte_farfelume_->toPlainText());
  texte_farfelume_->showText(kept);
  if (kept.isEmpty()) {
    texte_farfelume_->setFocus(Qt::OtherFocusReason);
    return;
  }
  applyVisibility();
  afficher_texte();
  bar_->numero()->setFocus(Qt::OtherFocusReason);
  context_.sons.clickSound();
}

void Ajout::annuler() {
  if (model_.state() != OwnTextsModel::State::Editing) return;
  context_.lecture.stop();
  model_.cancel();
  applyVisibility();
  // The number box is shown again, since writing left the position unchanged and the text before
  // writing comes back.
  bar_->showPosition();
  texte_farfelume_->showText(model_.current());
  bar_->numero()->setFocus(Qt::OtherFocusReason);
  context_.sons.clickSound();
}

void Ajout::effacer() {
  if (model_.state() != OwnTextsModel::State::Browsing) return;
  model_.remove();
  // Count and position go to the bar first because afficher_texte shows the text at the bar's
  // position.
  bar_->setCount(model_.count());
  bar_->navigation().setPosition(model_.position());
  afficher_texte();
  context_.sons.clickSound();
}

void Ajout::retour() {
  if (model_.state() != OwnTextsModel::State::Browsing) return;
  // A move still waiting would show a text of the list about to be emptied.
  bar_->cancel();
  SaveReport report(context_.datas.path());
  const QString file = context_.datas.ownTextsFile();
  // The texts are taken out of the model, leaving it empty for the next opening.
  const QStringList texts = model_.takeTexts();
  report.save(SaveReport::What::OwnTexts, file, fileProblem_,
              [&](storedfile::Problem* problem) { return OwnTextsFile(file).save(texts, problem); });
  bar_->numero()->clear();
  // The message comes before the leaving steps, so it is shown while the screen is still up.
  report.tell(context_.platform.dialogs, this);
  screensteps::leave(*this, context_.platform.pointer, context_.sons);
}
