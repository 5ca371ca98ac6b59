// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/gatheredentry.h"

#include "collection/catalogue.h"
#include "core/textlayout.h"

// Turns one gathered-list entry into what the selections screen shows: a module line, built only
// when its first character names a module, and the caption.
GatheredEntry GatheredEntry::of(const QString& entry) {
  GatheredEntry shown;
  if (entry.isEmpty()) return shown;
  if (const std::optional<int> module = catalogue::moduleOfDigit(entry.front()))
    shown.moduleLine =
        QStringLiteral("Bêtise extraite du") + QChar(catalogue::kLineBreak) + catalogue::extractedFromTitle(*module);
  // The first character is dropped even when it names no module.
  shown.caption = withLeadingBreaks(entry.mid(1), textlayout::kSelectionsFirstThreshold);
  return shown;
}
