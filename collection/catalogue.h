// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The fixed table of the seven theme modules and of the ten start-menu entries.
// Every screen takes its module wording from here. Entries 0..6 of the menu are the
// modules; 7, 8 and 9 are the selections, the search and the own texts, which have no
// row in the module table.
namespace catalogue {

inline constexpr int kModuleCount = 7;
inline constexpr int kMenuEntryCount = 10;
inline constexpr int kAdministrationModule = 4;
inline constexpr char16_t kLineBreak = u'\r';  // captions break lines on a lone carriage return

// Title under which a module is opened ("Le Farfelume de la Presse").
QString moduleTitle(int module);
// Name used inside the text of the day, after "(choisie aujourd'hui dans ".
QString dayPhrase(int module);
// Name shown on the selections screen under "Bêtise extraite du"; it has no article.
QString extractedFromTitle(int module);

// The one-character tag of a module, "0".."6".
QChar moduleDigit(int module);
// The module a tag names; "7", "8", "9" and anything else name none.
std::optional<int> moduleOfDigit(QChar digit);

// Comment shown under a start-menu entry (0..9); two-line comments are joined by one CR.
QString menuComment(int entry);

}  // namespace catalogue
