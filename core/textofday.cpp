// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/textofday.h"

#include "collection/catalogue.h"
#include "collection/collection.h"
#include "core/platform.h"
#include "core/textlayout.h"

DayPick pickTextOfDay(const Collection& collection, Random& random) {
  DayPick pick;
  // The module is drawn uniformly over the modules; its text number is then drawn within that
  // module's count.
  pick.module = random.pick(catalogue::kModuleCount);
  // The +1 turns the drawn index into a 1-based text number.
  pick.number = random.pick(collection.count(pick.module)) + 1;
  return pick;
}

QString composeTextOfDay(int module, const QString& text) {
  // The heading line ends with one line break. The text then gets up to two more breaks by its
  // length, at the reader's 210 threshold.
  return QStringLiteral("(choisie aujourd'hui dans ") + catalogue::dayPhrase(module) + u')' +
         QChar(catalogue::kLineBreak) + withLeadingBreaks(text, textlayout::kReaderFirstThreshold);
}
