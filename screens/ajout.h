// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/storedfile.h"
#include "core/owntextsmodel.h"
#include "ui/panel.h"

class ClickLabel;
class Context;
class NavigationBar;
class QShortcut;
class TextBox;

// The own-texts screen `ajout`: the user's own texts, read one at a time with the
// navigation bar, written with `nouveau` then `ajouter` (or `annuler`), deleted with
// `effacer` (never the first one). The texts are read from their file when the screen is
// opened and written back when it is left with `retour`; a file that could not be read is
// left as it was, and the user is told when the screen is left.
//
// Keys: Ctrl+N, Ctrl+Enter and Ctrl+Delete do what `nouveau`, `ajouter` and `effacer` do,
// each only while its button is shown; Escape cancels a text being written, and otherwise
// leaves as `retour` does; Ctrl+L reads the text in the box aloud.
class Ajout : public Panel {
  Q_OBJECT

 public:
  explicit Ajout(Context& context, QWidget* parent = nullptr);

  // Shows the screen; it loads the own texts once active.
  void open();
  // The leaving sequence, as a click on `retour` runs it.
  void retour() override;

  void nouveau();
  void ajouter();
  void annuler();
  void effacer();

  const OwnTextsModel& model() const { return model_; }
  NavigationBar& navigationBar() { return *bar_; }

 protected:
  void activated() override;
  void escape() override;

 private:
  void afficher_texte();
  void applyVisibility();

  Context& context_;
  OwnTextsModel model_;
  storedfile::Problem fileProblem_ = storedfile::Problem::None;
  bool loadPending_ = false;
  TextBox* texte_farfelume_ = nullptr;
  NavigationBar* bar_ = nullptr;
  ClickLabel* nouveau_ = nullptr;
  ClickLabel* ajouter_ = nullptr;
  ClickLabel* annuler_ = nullptr;
  ClickLabel* effacer_ = nullptr;
  ClickLabel* retour_ = nullptr;
  QShortcut* newKey_ = nullptr;
  QShortcut* addKey_ = nullptr;
  QShortcut* deleteKey_ = nullptr;
};
