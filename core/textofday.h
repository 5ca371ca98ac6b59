// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Collection;
class Random;

// The text of the day: a module picked uniformly, then one of its texts, shown under a
// line naming the module. Picked once per run.
struct DayPick {
  int module = 0;
  int number = 1;  // 1..N
};

DayPick pickTextOfDay(const Collection& collection, Random& random);
// "(choisie aujourd'hui dans <day phrase>)", CR, the spacer of the text's length, the text.
QString composeTextOfDay(int module, const QString& text);
