// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/screenopener.h"

class Affichage;
class Aide;
class Ajout;
class Context;
class QWidget;
class Selections;

// The secondary screens of the program, each created hidden on first use, on top of the
// start screen, and then only shown and hidden until the program ends.
class ScreenSet final : public ScreenOpener {
 public:
  explicit ScreenSet(Context& context) : context_(context) {}

  // The start screen, parent of every screen: it owns them and keeps them above it.
  void setStartScreen(QWidget* startScreen) { startScreen_ = startScreen; }

  void openReader(int module) override;
  void openSelections() override;
  void openOwnTexts() override;
  void openHelp() override;
  bool screenShown() const override;
  void closeAll() override;

  Aide& aide();
  Affichage& affichage();
  Selections& selections();
  Ajout& ajout();

 private:
  Context& context_;
  QWidget* startScreen_ = nullptr;
  Aide* aide_ = nullptr;
  Affichage* affichage_ = nullptr;
  Selections* selections_ = nullptr;
  Ajout* ajout_ = nullptr;
};
