// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/readermodel.h"

#include "collection/marksfile.h"
#include "core/savereport.h"

#include <algorithm>

// The saved position is kept only when it names a text; otherwise min(count, 1) picks the first
// text, or 0 for an empty module. For example, saved 7 with count 5 gives 1, and any saved value
// with count 0 gives 0.
int ReaderModel::startPosition(int saved, int count) {
  return (saved >= 1 && saved <= count) ? saved : std::min(count, 1);
}

int ReaderModel::load(const QString& marksFile, int count) {
  path_ = marksFile;
  readProblem_ = storedfile::Problem::None;
  // The problem is reset first so that one left by an earlier load cannot stop this module's save.
  marques_ = MarksFile(path_).load(count, &readProblem_);
  // Load returns count + 2 entries, so index count + 1 is the last one, the position kept when the
  // reader was last left.
  return startPosition(marques_[std::size_t(count + 1)], count);
}

void ReaderModel::save(int position, SaveReport& report) {
  // Before any load the vector is empty, and back() must not be reached.
  if (marques_.empty()) return;
  // The position is narrowed to the file's 16-bit entry.
  marques_.back() = static_cast<qint16>(position);
  // SaveReport runs this lambda only when readProblem_ is None. It writes the whole vector, marks
  // and position together.
  report.save(SaveReport::What::Marks, path_, readProblem_,
              [this](storedfile::Problem* problem) { return MarksFile(path_).save(marques_, problem); });
}

bool ReaderModel::isMarked(int position) const { return holds(position) && marques_[std::size_t(position)] == 1; }

void ReaderModel::setMarked(int position, bool marked) {
  if (holds(position)) marques_[std::size_t(position)] = marked ? 1 : 0;
}
