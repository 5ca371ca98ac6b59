// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace layout {
class Form;
}

// A secondary screen: a frameless window of its table's size, filled by its background
// picture, that opens centred on the screen over the start screen and stays above it (the
// start screen is its parent). Each time it becomes the active window it runs
// `activated()`, the screen's entry sequence, once. Closing it (through the window frame,
// or the window manager's close key) leaves it as its `retour` does, saving included, and
// so does the Escape key; the program's end only hides it.
class Panel : public QWidget {
  Q_OBJECT

 public:
  // The size and the background picture come from the screen's layout table.
  Panel(const layout::Form& form, QWidget* parent);

  // Centred on the screen, shown above every other window of the program and made the
  // active window.
  void showCentred();
  // The leaving sequence of the screen.
  virtual void retour() = 0;

 protected:
  virtual void activated() = 0;
  // The Escape key: the leaving sequence, unless the screen gives it another meaning.
  virtual void escape() { retour(); }
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPixmap background_;
  bool entered_ = false;  // the entry sequence ran since the panel last became active
};
