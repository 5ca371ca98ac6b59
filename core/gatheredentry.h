// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// One entry of the gathered list as the selections screen shows it: the module digit that
// starts it names the module ("Bêtise extraite du", CR, the module's name), the rest is the
// text, lower in its box the shorter it is.
struct GatheredEntry {
  std::optional<QString> moduleLine;  // none when the first character names no module
  QString caption;                    // the text with its leading line breaks

  static GatheredEntry of(const QString& entry);
};
