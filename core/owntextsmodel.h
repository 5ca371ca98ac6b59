// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The own-texts screen without its widgets: the list of the user's texts, the text shown,
// and the two states of the screen. In Browsing the user moves through the texts and can
// delete any but the first; in Editing a new text is typed and then added or cancelled.
// The first text of the list is permanent.
class OwnTextsModel {
 public:
  enum class State { Browsing, Editing };

  // Which controls the screen shows.
  struct Visibility {
    bool nouveau = true;
    bool ajouter = false;
    bool annuler = false;
    bool effacer = false;
    bool navigation = true;  // premier, precedent, suivant, dernier, atteindre, label_atteindre, numero, retour
    bool editable = false;   // the text box
    friend bool operator==(const Visibility&, const Visibility&) = default;
  };

  // The text kept for what was typed: every line break (CR LF, lone CR or LF, paragraph
  // and line separators) becomes one space, spaces are trimmed from both ends, and the
  // characters the file cannot hold become their closest equivalent.
  static QString keptText(const QString& typed);

  // Entry: the texts of the file, the first one shown. An empty list gets the permanent
  // first text, since the screen always needs one.
  void load(QStringList texts);
  // Leaving: the texts to save; the list is emptied.
  QStringList takeTexts();

  State state() const { return state_; }
  const Visibility& visibility() const { return visibility_; }
  int count() const { return texts_.size(); }
  const QStringList& texts() const { return texts_; }
  int position() const { return numero_courant_; }
  const QString& current() const { return texts_.at(numero_courant_ - 1); }

  // The display step, after any move: effacer shows unless the first text is shown.
  void show(int position);
  // Browsing -> Editing.
  void startNew();
  // Editing: adds what was typed and goes back to Browsing, showing the same text as
  // before. Returns the kept text; an empty one is refused and the screen stays Editing.
  QString add(const QString& typed);
  // Editing -> Browsing, nothing added; effacer then shows whenever there is more than
  // one text, even on the first one.
  void cancel();
  // Browsing: removes the text shown, never the first; shows the next text or the new
  // last one.
  void remove();

 private:
  void browse();

  QStringList texts_;
  int numero_courant_ = 1;
  State state_ = State::Browsing;
  Visibility visibility_;
};
