// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks reader against any file: the first two bytes give the module's text count
// (0..2000), the rest is the file. Both readers take the entries the file holds and 0
// past its end; a save writes its entries over the start and keeps every later byte.

#include "collection/marksfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

qint16 entryAt(QByteArrayView bytes, qsizetype k) {
  return 2 * k + 1 < bytes.size() ? qFromLittleEndian<qint16>(bytes.data() + 2 * k) : qint16(0);
}

void check(bool condition) {
  if (!condition) std::abort();
}

// The reader's file; removed when the fuzzer ends.
const QString& scratchFile() {
  static const QString path = [] {
    std::atexit([] { QFile::remove(scratchFile()); });
    return QDir::temp().filePath(QStringLiteral("farfelume-fuzz-marks-%1.bin").arg(QCoreApplication::applicationPid()));
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int textCount = (data[0] | (data[1] << 8)) % (MarksFile::kGatherEntries);
  const QByteArrayView file(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
  const int entryCount = textCount + 2;

  const std::vector<qint16> decoded = MarksFile::decode(file, entryCount);
  check(decoded.size() == std::size_t(entryCount));
  for (int k = 0; k < entryCount; ++k) check(decoded[std::size_t(k)] == entryAt(file, k));

  // What the reader would write back after the user toggled every mark.
  std::vector<qint16> changed = decoded;
  for (int k = 1; k <= textCount; ++k) changed[std::size_t(k)] = changed[std::size_t(k)] == 1 ? 0 : 1;
  const QByteArray written = MarksFile::overwrite(file.toByteArray(), changed);
  check(written.size() == std::max<qsizetype>(file.size(), 2 * entryCount));
  for (int k = 0; k < entryCount; ++k) check(entryAt(written, k) == changed[std::size_t(k)]);
  check(written.sliced(2 * entryCount) == file.sliced(std::min<qsizetype>(file.size(), 2 * entryCount)));

  // The same bytes through the file, as the reader and the gathering read them. The file
  // is rewritten in place, not emptied first, which some file systems make slow.
  {
    QFile out(scratchFile());
    check(out.open(QIODevice::ReadWrite) && out.write(file.data(), file.size()) == file.size() &&
          out.resize(file.size()));
  }
  check(MarksFile(scratchFile()).load(textCount) == decoded);
  MarksFile::GatherBuffer buffer;
  buffer.fill(1);
  MarksFile(scratchFile()).readForGathering(buffer);
  for (int k = 0; k < MarksFile::kGatherEntries; ++k) check(buffer[std::size_t(k)] == entryAt(file, k));
  return 0;
}
