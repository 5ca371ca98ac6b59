// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <QTextOption>

// A multi-line text box that shows a text of any length at once.
//
// Wrapping at word boundaries looks for the next boundary again at every line, which
// takes seconds once a text holds a long run without a space (a minute for a megabyte).
// A text with such a run is therefore wrapped anywhere; other texts wrap between words.
//
// The box lays out only the paragraphs on screen, but a paragraph whole: a long text is
// shown as paragraphs of about kParagraphLength characters, each after a space when one
// is near its end, so that showing it costs the same whatever its length. Only such a
// long text ends a line early at each paragraph's end; every character is shown.
//
// What the user types or pastes stays as it is, every character; a paste holding a long
// run without a space switches to wrapping anywhere first.
class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  // A run of characters without a space or a tab longer than this wraps anywhere.
  static constexpr qsizetype kLongestWord = 200;
  static constexpr qsizetype kParagraphLength = 8192;

  explicit TextBox(QWidget* parent = nullptr);

  // Shows `text`, wrapped as its content asks.
  void showText(const QString& text);

  static QTextOption::WrapMode wrapFor(QStringView text);
  // `text` as the box holds it: itself, or for a long text its paragraphs, one per line.
  static QString asParagraphs(const QString& text);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};
