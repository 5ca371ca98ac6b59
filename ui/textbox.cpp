// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/textbox.h"

#include <QMimeData>

namespace {

bool breaksLine(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

}  // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QTextOption::WrapMode TextBox::wrapFor(QStringView text) {
  qsizetype run = 0;
  for (const QChar c : text) {
    run = breaksLine(c) ? 0 : run + 1;
    if (run > kLongestWord) return QTextOption::WrapAnywhere;
  }
  return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

QString TextBox::asParagraphs(const QString& text) {
  if (text.size() <= kParagraphLength) return text;
  QString shown;
  shown.reserve(text.size() + text.size() / kParagraphLength + 1);
  qsizetype start = 0;
  while (text.size() - start > kParagraphLength) {
    qsizetype end = start + kParagraphLength;
    // A paragraph ends after a space when there is one among the last characters, so a
    // text that wraps between words keeps its words whole.
    for (qsizetype i = end - 1; i > end - 1 - kLongestWord; --i) {
      if (breaksLine(text[i])) {
        end = i + 1;
        break;
      }
    }
    shown += QStringView(text).sliced(start, end - start);
    shown += u'\n';
    start = end;
  }
  shown += QStringView(text).sliced(start);
  return shown;
}

void TextBox::showText(const QString& text) {
  // A change of mode lays out again what the box holds, which may be long: it goes first.
  const QTextOption::WrapMode mode = wrapFor(text);
  if (mode != wordWrapMode()) {
    clear();
    setWordWrapMode(mode);
  }
  setPlainText(asParagraphs(text));
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText() && wrapFor(source->text()) == QTextOption::WrapAnywhere)
    setWordWrapMode(QTextOption::WrapAnywhere);
  QPlainTextEdit::insertFromMimeData(source);
}
