// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/marksfile.h"

#include "collection/storedfile.h"

#include <QtEndian>

#include <algorithm>

std::vector<qint16> MarksFile::decode(QByteArrayView bytes, int entryCount) {
  // A negative count gives an empty vector. Entries the file does not cover stay zero.
  std::vector<qint16> entries(static_cast<std::size_t>(std::max(entryCount, 0)), 0);
  // An odd trailing byte is ignored. For example, 5 bytes and entryCount 4 read two entries and
  // leave entries 2 and 3 at zero.
  const qsizetype available = std::min<qsizetype>(entryCount, bytes.size() / 2);
  for (qsizetype k = 0; k < available; ++k)
    entries[static_cast<std::size_t>(k)] = qFromLittleEndian<qint16>(bytes.data() + 2 * k);
  return entries;
}

QByteArray MarksFile::overwrite(QByteArray old, const std::vector<qint16>& entries) {
  const qsizetype needed = 2 * qsizetype(entries.size());
  // The buffer only grows. A longer old file keeps its tail, and every added byte is then written
  // by the loop.
  if (old.size() < needed) old.resize(needed);
  for (std::size_t k = 0; k < entries.size(); ++k) qToLittleEndian<qint16>(entries[k], old.data() + 2 * k);
  return old;
}

std::vector<qint16> MarksFile::load(int textCount, storedfile::Problem* problem) const {
  const storedfile::Contents contents = storedfile::read(path_, kSizeLimit);
  if (problem) *problem = contents.problem;
  // The two extra entries are entry 0 and entry N + 1, the text shown when the reader was last
  // left.
  return decode(contents.bytes, textCount + 2);
}

bool MarksFile::save(const std::vector<qint16>& entries, storedfile::Problem* problem) const {
  // The bytes past the entries are kept, so they must be known: a file that cannot be
  // read now is left as it is.
  const storedfile::Contents old = storedfile::read(path_, kSizeLimit);
  // A missing file reads with no problem and is then written fresh. Any problem leaves the file
  // untouched.
  if (old.problem != storedfile::Problem::None) {
    if (problem) *problem = old.problem;
    return false;
  }
  return storedfile::write(path_, overwrite(old.bytes, entries), kSizeLimit, problem);
}

void MarksFile::readForGathering(GatherBuffer& buffer) const {
  // The read problem is dropped, so an unreadable file gathers as all zero. decode always returns
  // exactly 2001 entries, filling the whole buffer.
  const std::vector<qint16> entries = decode(storedfile::read(path_, kSizeLimit).bytes, kGatherEntries);
  std::copy(entries.begin(), entries.end(), buffer.begin());
}
