// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/storedfile.h"

#include <QString>

#include <vector>

class SaveReport;

// The reader without its widgets: the marks of the module being read and where its
// reading starts and ends. The marks file holds entry k (1..N) for text k, 1 marking it and
// any other value not, and entry N + 1 for the text shown when the reader was last left;
// entry 0 belongs to no text. Marks change in memory only, and reach the file when the
// reader is left. A file that could not be read on entry is never written over: the reader
// worked without what it holds.
class ReaderModel {
 public:
  // The text a reader of `count` texts opens on, from the position its file kept: that
  // position when it names a text of 1..N, otherwise the first text (a file that never
  // held a position, or one from another number of texts); 0 for an empty module.
  static int startPosition(int saved, int count);

  // Entry: the marks file of a module of `count` texts, read whole (a missing file, or
  // the part of a short one, reads as zeros; so does a file that could not be read, which
  // readProblem() then names). Returns the text to open on.
  int load(const QString& marksFile, int count);
  storedfile::Problem readProblem() const { return readProblem_; }
  // Leaving: `position` kept as the last entry, then the file written over, unless it
  // could not be read on entry; `report` notes what was not kept. Nothing happens before
  // any load.
  void save(int position, SaveReport& report);

  // Whether text `position` is marked; only the value 1 marks.
  bool isMarked(int position) const;
  // Sets the mark of the entry at `position` (1 or 0); a position past the entries is
  // ignored.
  void setMarked(int position, bool marked);

  // Entries 0..N+1 as the file will receive them; empty before a load.
  const std::vector<qint16>& marks() const { return marques_; }

 private:
  bool holds(int position) const { return position >= 0 && std::size_t(position) < marques_.size(); }

  QString path_;
  std::vector<qint16> marques_;
  storedfile::Problem readProblem_ = storedfile::Problem::None;
};
