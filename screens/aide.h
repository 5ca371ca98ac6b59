// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/panel.h"

class Context;
class QCheckBox;
class QLineEdit;

// The help screen `aide`: one page that explains the controls of the reading screens
// beside copies of them. The copies do nothing (their tooltips still show); each showing
// puts "17" back in the sample box `pp` and ticks the sample box `io`. It is opened from
// the start screen and from the reader, on top of them, and left with `retour`, which
// sounds first and moves the pointer before hiding, unlike the other screens.
class Aide : public Panel {
  Q_OBJECT

 public:
  // The start screen is the parent, so the help stays above it.
  explicit Aide(Context& context, QWidget* parent = nullptr);

  // Shows the page on top of the screen that opens it.
  void open() { showCentred(); }
  // The leaving sequence, as a click on `retour` runs it.
  void retour() override;

 signals:
  // The page has been left and hidden; the screen that opened it takes over again.
  void left();

 protected:
  void activated() override;

 private:
  Context& context_;
  QLineEdit* pp_ = nullptr;
  QCheckBox* io_ = nullptr;
};
