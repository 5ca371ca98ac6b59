// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Shorter texts sit lower in their box: two line breaks before a short text, one before a
// long one, none before a very long one. The reader and the text of the day break the
// first time at 210 characters, the selections screen at 230.
namespace textlayout {
inline constexpr int kReaderFirstThreshold = 210;
inline constexpr int kSelectionsFirstThreshold = 230;
inline constexpr int kNoBreakThreshold = 330;
}  // namespace textlayout

QString withLeadingBreaks(const QString& text, int firstThreshold);
