// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/panel.h"

#include <QStringList>

class Context;
class FontControls;
class NavigationBar;
class QLabel;

// The selections screen `selections`: the texts the start screen has just gathered (the
// marked texts of every module, or the texts holding a searched phrase), one at a time,
// each with the module it comes from. It only shows: it never changes a mark. Each showing
// starts on the first entry; leaving it stores the typeface (unless its file could not be
// read on entry, which it then tells) and empties the gathered list.
// Escape leaves as `retour` does; the font controls' keys step the typeface; Ctrl+L reads
// the text aloud, until a move.
class Selections : public Panel {
  Q_OBJECT

 public:
  // `gathered` is the start screen's gathered list; the start screen is the parent.
  Selections(Context& context, QStringList& gathered, QWidget* parent = nullptr);

  // Shows the screen on the gathered list; it starts reading once active.
  void open() { showCentred(); }
  // The leaving sequence, as a click on `retour` runs it.
  void retour() override;

  NavigationBar& navigationBar() { return *bar_; }
  FontControls& fontControls() { return *fonts_; }

 protected:
  void activated() override;

 private:
  void afficher_selection();

  Context& context_;
  QStringList& gathered_;
  QLabel* texte_farfelume_ = nullptr;
  QLabel* commentaire_ = nullptr;
  NavigationBar* bar_ = nullptr;
  FontControls* fonts_ = nullptr;
};
