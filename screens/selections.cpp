// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/selections.h"

#include "collection/preferencesfile.h"
#include "core/context.h"
#include "core/gatheredentry.h"
#include "core/savereport.h"
#include "screens/fontcontrols.h"
#include "screens/navigationbar.h"
#include "screens/readaloudkey.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/outline.h"
#include "ui/screensteps.h"

#include <QLabel>
#include <QLineEdit>

Selections::Selections(Context& context, QStringList& gathered, QWidget* parent)
    : Panel(layout::Form::of(QStringLiteral("selections")), parent), context_(context), gathered_(gathered) {
  setObjectName(QStringLiteral("selections"));
  setWindowTitle(QStringLiteral("Form1"));
  const layout::Form& form = layout::Form::of(objectName());

  new Outline(this, form[u"Label1"]);
  texte_farfelume_ = look::label(this, form[u"texte_farfelume"]);
  fonts_ = new FontControls(*this, context_, *texte_farfelume_, form);
  bar_ = new NavigationBar(*this, context_, navigation::kSelections, form);
  bar_->setDisplay([this] { afficher_selection(); });
  commentaire_ = look::label(this, form[u"commentaire"]);
  ClickLabel* back = look::hotZone(this, form[u"retour"]);
  connect(back, &ClickLabel::clicked, this, &Selections::retour);
  new ReadAloudKey(*this, context_.lecture, [this] {
    const int position = bar_->position();
    // The entry less the module digit that starts it.
    return position >= 1 && position <= gathered_.size() ? gathered_.at(position - 1).mid(1) : QString();
  });

  accessibility::describe(this);
}

void Selections::activated() {
  screensteps::enter(*this, context_.platform.pointer);
  bar_->reset(gathered_.size(), 1);
  fonts_->loadStored();
  afficher_selection();
}

void Selections::afficher_selection() {
  // Another entry: what was being read aloud is over.
  context_.lecture.stop();
  bar_->showPosition();
  const int position = bar_->position();
  if (position < 1 || position > gathered_.size()) return;
  const GatheredEntry entry = GatheredEntry::of(gathered_.at(position - 1));
  // An entry that names no module leaves the module line as it was.
  if (entry.moduleLine) commentaire_->setText(look::shown(*entry.moduleLine));
  texte_farfelume_->setText(look::shown(entry.caption));
}

void Selections::retour() {
  // A move still waiting would show an entry of the list about to be emptied.
  bar_->cancel();
  SaveReport report(context_.datas.path());
  fonts_->store(report);
  gathered_.clear();
  bar_->numero()->clear();
  report.tell(context_.platform.dialogs, this);
  screensteps::leave(*this, context_.platform.pointer, context_.sons);
}
