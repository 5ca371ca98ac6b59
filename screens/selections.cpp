// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/selections.h"

#include "app/context.h"
#include "app/screensteps.h"
#include "collection/preferencesfile.h"
#include "screens/fontcontrols.h"
#include "screens/gatheredentry.h"
#include "screens/navigationbar.h"
#include "screens/parts.h"
#include "screens/readaloudkey.h"
#include "screens/savereport.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/look.h"

#include <QLabel>
#include <QLineEdit>

Selections::Selections(Context& context, QStringList& gathered, QWidget* parent)
    : Panel(kClientSize, QStringLiteral("bg_selections"), parent),
      context_(context),
      gathered_(gathered) {
  setObjectName(QStringLiteral("selections"));
  setWindowTitle(QStringLiteral("Form1"));

  new parts::Outline(this, QStringLiteral("Label1"), {16, 106, 582, 140}, look::kBlack);
  texte_farfelume_ = look::label(this, QStringLiteral("texte_farfelume"), {23, 108, 569, 135},
                                 QStringLiteral("Texte de la bêtise"), look::font(look::kLarge, true), look::kBlack,
                                 Qt::AlignHCenter | Qt::AlignTop);
  texte_farfelume_->setWordWrap(true);
  fonts_ = new FontControls(*this, context_, *texte_farfelume_, QStringLiteral("fontes_carte"));

  bar_ = new NavigationBar(*this, context_, navigation::kSelections, navigation::kSelectionsPlacement);
  bar_->setDisplay([this] { afficher_selection(); });

  commentaire_ = look::label(this, QStringLiteral("commentaire"), {115, 354, 382, 42},
                             QStringLiteral("Rappel du module choisi"), look::font(look::kLarge, true), look::kWhite,
                             Qt::AlignHCenter | Qt::AlignTop);
  ClickLabel* back = look::hotZone(this, QStringLiteral("retour"), {503, 354, 104, 38});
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
  fonts_->apply(PreferencesFile(context_.datas.preferencesFile()).read(&preferencesProblem_));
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
  const QString preferences = context_.datas.preferencesFile();
  report.save(SaveReport::What::Typeface, preferences, preferencesProblem_, [&](storedfile::Problem* problem) {
    return PreferencesFile(preferences).write(fonts_->preferences(), problem);
  });
  gathered_.clear();
  bar_->numero()->clear();
  report.tell(context_.platform.dialogs, this);
  screensteps::leave(*this, context_.platform.pointer, context_.sons);
}
