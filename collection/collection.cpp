// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/collection.h"

#include "collection/textblob.h"

#include <algorithm>

// The block of the built-in texts, linked into the program (collection/CMakeLists.txt).
extern "C" const char farfelume_texts[];
// The two linked symbols bound the block. builtInTexts views the bytes from the first up to, but
// not including, the second, without copying.
extern "C" const char farfelume_texts_end[];

QByteArrayView builtInTexts() { return QByteArrayView(farfelume_texts, farfelume_texts_end); }

Collection::Collection(std::array<QStringList, catalogue::kModuleCount> lists) : lists_(std::move(lists)) {}

Collection Collection::builtIn() {
  std::array<QStringList, catalogue::kModuleCount> lists;
  for (int m = 0; m < catalogue::kModuleCount; ++m) {
    // List 4 of the block is the string table, not module texts, so module 4 stays empty here
    // until completeAdministration appends to it.
    if (m == catalogue::kAdministrationModule) continue;
    lists[static_cast<std::size_t>(m)] = textblob::list(builtInTexts(), m);
  }
  return Collection(std::move(lists));
}

// Module 4 counts whatever has been appended to it so far.
int Collection::totalCount() const {
  int total = 0;
  for (const QStringList& list : lists_) total += list.size();
  return total;
}

void Collection::appendToAdministration(const QString& text) { lists_[catalogue::kAdministrationModule].append(text); }

StringTable StringTable::builtIn() {
  return StringTable(textblob::list(builtInTexts(), catalogue::kAdministrationModule));
}

void completeAdministration(Collection& collection, const StringTable& table) {
  // A table shorter than 426 entries appends only what it holds, so entry() never reads past it.
  // Each call appends again, so a second call would duplicate the texts.
  const int last = std::min(StringTable::kEntries, table.size());
  for (int i = 1; i <= last; ++i) collection.appendToAdministration(table.entry(i));
}
