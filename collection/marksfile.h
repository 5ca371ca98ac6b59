// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/storedfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <vector>

// The marks file of one module: headerless signed 16-bit little-endian entries.
// Entry k (1..N) is the mark of text k (1 = marked, anything else = not marked),
// entry N + 1 the text shown when the reader was last left, entry 0 belongs to no text.
// The reader writes entries 0..N+1 only; anything a longer file holds past them stays.
//
// The reader's largest file is 4004 bytes; anything larger than kSizeLimit, and anything
// that is not a regular file, reads as a missing file and is never written over.
class MarksFile {
 public:
  // The gathering reads at most this many entries, so a module holds at most 2000 texts.
  static constexpr int kGatherEntries = 2001;
  static constexpr qint64 kSizeLimit = 16 * 1024;
  using GatherBuffer = std::array<qint16, kGatherEntries>;

  explicit MarksFile(QString path) : path_(std::move(path)) {}

  // Entries 0..N+1. A missing file reads as all zero, and so does every entry past the
  // end of a short file. A file that could not be read reads as missing too, and
  // `problem` says why.
  std::vector<qint16> load(int textCount, storedfile::Problem* problem = nullptr) const;
  // Writes the entries over the start of the file, keeping the bytes past them, through a
  // temporary file renamed over the old one. False when the file was left as it was.
  bool save(const std::vector<qint16>& entries, storedfile::Problem* problem = nullptr) const;
  // The first 2001 entries; entries past the end of the file are 0, never left over
  // from the file read before.
  void readForGathering(GatherBuffer& buffer) const;

  static std::vector<qint16> decode(QByteArrayView bytes, int entryCount);
  // The bytes of a file that held `old` once `entries` are written over its start.
  static QByteArray overwrite(QByteArray old, const std::vector<qint16>& entries);

 private:
  QString path_;
};
