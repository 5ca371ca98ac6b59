// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

class Context;
class DataFolder;
class StringTable;

// The start-up sequence's rules that need no window.
namespace startup {

inline constexpr QSize kMinimumDisplay{800, 600};

bool displayIsLargeEnough(QSize display);
QString displayTooSmallTitle(QSize display);
QString displayTooSmallPrompt();

// The temporary files that saves interrupted by a crash or a kill left beside the stored
// files; nothing else in the folder is touched.
void removeLeftovers(const DataFolder& datas);

// Steps 1 to 4 and 6: display check (false when the display is too small, after the
// message), removal of the leftovers of interrupted saves, completion of module 4, first
// background sound, default search text, nombre_betises. The start screen then fills its
// comments and the text of the day.
bool run(Context& context, const StringTable& table);

}  // namespace startup
