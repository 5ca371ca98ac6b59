// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/marksfile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class Collection;
class DataFolder;
struct Routines;

// The two ways the start screen fills the gathered list that the selections screen shows.
// Each entry is the module digit followed directly by the text, ordered by module, then
// by text number.
namespace gathering {

// Every marked text of every module. Only the value 1 marks a text; entry 0 of a marks
// file belongs to no text and is not looked at. `chemin_selection` ends on module 6's file.
QStringList gatherMarks(const Collection& collection, const DataFolder& datas, Routines& routines,
                        MarksFile::GatherBuffer& buffer);

// The search text, spaces (and only spaces) trimmed from both ends, in lower case; none
// when nothing is left.
std::optional<QString> searchTerm(const QString& answer);

// The texts as the search reads them, prepared once: each text's lower-case form and the
// entry the text adds to the gathered list. The collection never changes after start-up,
// so the start screen prepares them on its first search and keeps them; every search is
// then a plain scan with no allocation but the list it returns.
class SearchTexts {
 public:
  explicit SearchTexts(const Collection& collection);

  // Every text whose lower-case form contains `term`, as its gathered-list entry, in
  // module then text order.
  QStringList find(const QString& term) const;

  // The bytes the search scans: each UTF-16 unit as its own one- to three-byte sequence
  // (a surrogate half too), so that a byte match is exactly a match of whole units and the
  // scan runs at the speed of the standard byte search.
  static void appendUnits(QStringView text, std::string& bytes);
  // The same for the lower-case form of `text`, as QString::toLower() gives it.
  static void appendLowered(QStringView text, std::string& bytes);

 private:
  // The lower-case forms one after the other; text i is lowered_[ends_[i - 1], ends_[i]).
  std::string lowered_;
  std::vector<std::size_t> ends_;
  QStringList entries_;
};

QString searchDialogTitle();
QString searchDialogPrompt();
QString noMatchTitle();
QString noMatchPrompt(const QString& term);
QString noSelectionTitle();
QString noSelectionPrompt();

}  // namespace gathering
