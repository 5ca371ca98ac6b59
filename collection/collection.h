// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/catalogue.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>

// The built-in texts: seven ordered lists, one per module. Text number k of a module is
// the item at position k - 1. Six lists come complete from the block of texts built into
// the program; module 4 starts empty and is completed once, at start-up, from its string
// table. Nothing else adds, changes, removes or reorders texts.
class Collection {
 public:
  // The six ready lists from the program's block of texts, read in place; module 4 empty.
  static Collection builtIn();
  // Lists given directly, for tests and benchmarks.
  explicit Collection(std::array<QStringList, catalogue::kModuleCount> lists = {});

  int count(int module) const { return lists_.at(static_cast<std::size_t>(module)).size(); }
  // The stored text at a 0-based position, unchanged (trailing spaces included).
  const QString& text(int module, int position) const {
    return lists_.at(static_cast<std::size_t>(module)).at(position);
  }
  const QStringList& texts(int module) const { return lists_.at(static_cast<std::size_t>(module)); }
  int totalCount() const;

  void appendToAdministration(const QString& text);

 private:
  std::array<QStringList, catalogue::kModuleCount> lists_;
};

// Module 4's texts as delivered: entry i (1-based) is text number i.
class StringTable {
 public:
  static constexpr int kEntries = 426;

  static StringTable builtIn();
  explicit StringTable(QStringList entries = {}) : entries_(std::move(entries)) {}

  // How many entries the table really holds; start-up never reads past it.
  int size() const { return entries_.size(); }
  const QString& entry(int i) const { return entries_.at(i - 1); }

 private:
  QStringList entries_;
};

// Start-up step: appends string-table entries 1..426, in order, to module 4.
void completeAdministration(Collection& collection, const StringTable& table);

// The block of the texts built into the program (textblob.h): list m holds the texts of
// module m, list 4 the string table.
QByteArrayView builtInTexts();
