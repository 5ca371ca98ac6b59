// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screenset.h"

#include "core/context.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/ajout.h"
#include "screens/selections.h"

Aide& ScreenSet::aide() {
  if (!aide_) {
    aide_ = new Aide(context_, startScreen_);
    // Left with no other screen shown, the help hands the keyboard back to the start
    // screen; opened from the reader, the reader takes it back itself.
    QObject::connect(aide_, &Aide::left, aide_, [this] {
      if (startScreen_ && !screenShown()) startScreen_->activateWindow();
    });
  }
  return *aide_;
}

Affichage& ScreenSet::affichage() {
  if (!affichage_) affichage_ = new Affichage(context_, context_.gathered, aide(), startScreen_);
  return *affichage_;
}

Selections& ScreenSet::selections() {
  if (!selections_) selections_ = new Selections(context_, context_.gathered, startScreen_);
  return *selections_;
}

Ajout& ScreenSet::ajout() {
  if (!ajout_) ajout_ = new Ajout(context_, startScreen_);
  return *ajout_;
}

void ScreenSet::openReader(int module) { affichage().open(module); }
void ScreenSet::openSelections() { selections().open(); }
void ScreenSet::openOwnTexts() { ajout().open(); }
void ScreenSet::openHelp() { aide().open(); }

bool ScreenSet::screenShown() const {
  for (const QWidget* screen : std::initializer_list<const QWidget*>{ajout_, selections_, affichage_, aide_})
    if (screen && screen->isVisible()) return true;
  return false;
}

void ScreenSet::closeAll() {
  for (QWidget* screen : std::initializer_list<QWidget*>{ajout_, selections_, affichage_, aide_})
    if (screen) screen->hide();
}
