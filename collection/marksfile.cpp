#include "collection/marksfile.h"

#include "collection/storedfile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

std::vector<qint16> MarksFile::decode(QByteArrayView bytes, int entryCount) {
  std::vector<qint16> entries(static_cast<std::size_t>(std::max(entryCount, 0)), 0);
  const qsizetype available = std::min<qsizetype>(entryCount, bytes.size() / 2);
  for (qsizetype k = 0; k < available; ++k)
    entries[static_cast<std::size_t>(k)] = qFromLittleEndian<qint16>(bytes.data() + 2 * k);
  return entries;
}

QByteArray MarksFile::overwrite(QByteArray old, const std::vector<qint16>& entries) {
  const qsizetype needed = 2 * qsizetype(entries.size());
  if (old.size() < needed) old.resize(needed);
  for (std::size_t k = 0; k < entries.size(); ++k)
    qToLittleEndian<qint16>(entries[k], old.data() + 2 * k);
  return old;
}

std::vector<qint16> MarksFile::load(int textCount) const {
  const int entryCount = textCount + 2;
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return decode({}, entryCount);
  return decode(file.read(2 * qint64(entryCount)), entryCount);
}

bool MarksFile::save(const std::vector<qint16>& entries) const {
  return storedfile::write(path_, overwrite(storedfile::read(path_).value_or(QByteArray()), entries));
}

void MarksFile::readForGathering(GatherBuffer& buffer) const {
  QFile file(path_);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.read(2 * qint64(kGatherEntries));
  const std::vector<qint16> entries = decode(bytes, kGatherEntries);
  std::copy(entries.begin(), entries.end(), buffer.begin());
}
