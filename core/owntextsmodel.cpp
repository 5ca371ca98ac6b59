// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/owntextsmodel.h"

#include "collection/cp1252.h"
#include "collection/owntextsfile.h"
#include "core/spaces.h"

// Holds the own-texts screen's list, position, state and control visibility. load() must come
// first; it always leaves at least one text. startNew() moves to Editing, and add() or cancel()
// returns to Browsing. show() is the display step that clamps the position and settles effacer.
QString OwnTextsModel::keptText(const QString& typed) {
  QString text;
  text.reserve(typed.size());
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const QChar c = typed[i];
    if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      text.append(u' ');
      // CR LF is one break, so "a\r\nb" gives "a b".
      if (c == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n') ++i;
    } else {
      text.append(c);
    }
  }
  return cp1252::storable(trimSpaces(text));
}

void OwnTextsModel::load(QStringList texts) {
  texts_ = std::move(texts);
  if (texts_.isEmpty()) texts_.append(OwnTextsFile::permanentFirstText());
  state_ = State::Browsing;
  browse();
  show(1);
}

QStringList OwnTextsModel::takeTexts() {
  QStringList texts = std::move(texts_);
  texts_.clear();
  return texts;
}

void OwnTextsModel::show(int position) {
  // The position is clamped to 1..max(1, size). With an empty list it becomes 1.
  numero_courant_ = std::clamp(position, 1, std::max<int>(1, texts_.size()));
  visibility_.effacer = state_ == State::Browsing && numero_courant_ != 1;
}

void OwnTextsModel::startNew() {
  if (state_ != State::Browsing) return;
  state_ = State::Editing;
  // While editing, only ajouter, annuler and the text box show.
  visibility_ = Visibility{false, true, true, false, false, true};
}

QString OwnTextsModel::add(const QString& typed) {
  if (state_ != State::Editing) return {};
  const QString kept = keptText(typed);
  // An empty result adds nothing and the state stays Editing.
  if (kept.isEmpty()) return kept;
  texts_.append(kept);
  state_ = State::Browsing;
  browse();
  show(numero_courant_);
  return kept;
}

void OwnTextsModel::cancel() {
  if (state_ != State::Editing) return;
  state_ = State::Browsing;
  browse();
  show(numero_courant_);
  visibility_.effacer = texts_.size() > 1;
}

void OwnTextsModel::remove() {
  if (state_ != State::Browsing) return;
  if (numero_courant_ != 1) texts_.removeAt(numero_courant_ - 1);
  // From position 3 of 3, removal leaves 2 texts and shows 2. On the first text, nothing is
  // removed.
  show(std::min<int>(numero_courant_, texts_.size()));
}

void OwnTextsModel::browse() { visibility_ = Visibility{}; }
