// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/textlayout.h"

#include "collection/catalogue.h"

QString withLeadingBreaks(const QString& text, int firstThreshold) {
  const qsizetype length = text.size();
  // With firstThreshold 210, a 150-character text gets 2 breaks, 250 gets 1, and 400 gets none.
  const int breaks = length < firstThreshold ? 2 : length < textlayout::kNoBreakThreshold ? 1 : 0;
  return QString(breaks, QChar(catalogue::kLineBreak)) + text;
}
