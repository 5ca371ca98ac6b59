// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/readermodel.h"
#include "ui/panel.h"

#include <QStringList>

#include <vector>

class Aide;
class ClickLabel;
class Context;
class FontControls;
class NavigationBar;
class QCheckBox;
class QLabel;

// The reader `affichage`: the texts of one module, one at a time, with the navigation bar,
// the font controls, the mark box `selection`, the help button and `retour`.
//
// The start menu opens it with open(module). Opened so, its entry sequence loads the
// module's marks and saved position (ReaderModel) and the stored typeface; when it becomes
// active again after the help screen it only takes the pointer back, so the marks, the
// position and the typeface chosen since it was opened are kept. Marks live in memory
// until `retour`, which writes the preferences, then the marks file, and empties the
// gathered list. A file that could not be read on opening is not written; what was not
// kept is told in one message before the screen goes.
//
// Keys beside the number box's: Escape leaves as `retour` does, Ctrl+M ticks or unticks
// the mark box as a click does, F1 opens the help, the font controls' keys step the
// typeface, and Ctrl+L reads the text aloud; a move stops the reading.
class Affichage : public Panel {
  Q_OBJECT

 public:
  // `gathered` is the start screen's gathered list, which leaving the reader empties;
  // `aide` the help screen that `bouton_aide` shows. The start screen is the parent.
  Affichage(Context& context, QStringList& gathered, Aide& aide, QWidget* parent = nullptr);

  // Shows the reader on a module, as the start menu opens it: the module title in
  // `commentaire` and the window caption, the number box emptied; once active, it loads
  // the module.
  void open(int module);
  // The leaving sequence, as a click on `retour` runs it.
  void retour() override;

  int numero_courant() const;
  const std::vector<qint16>& marques() const { return model_.marks(); }
  NavigationBar& navigationBar() { return *bar_; }
  FontControls& fontControls() { return *fonts_; }

 protected:
  void activated() override;

 private:
  void load();
  void afficher_betise();
  // The text at the position, without the breaks that place it in its box.
  QString shownText() const;
  void selection_changed(bool checked);
  void focusNumber();

  Context& context_;
  QStringList& gathered_;
  Aide& aide_;
  bool loadPending_ = false;
  int module_ = 0;
  ReaderModel model_;

  QLabel* texte_farfelume_ = nullptr;
  QCheckBox* selection_ = nullptr;
  QLabel* commentaire_ = nullptr;
  NavigationBar* bar_ = nullptr;
  FontControls* fonts_ = nullptr;
};
