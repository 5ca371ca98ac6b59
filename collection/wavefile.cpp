// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/wavefile.h"

#include "collection/storedfile.h"

namespace {

// Callers have checked that the bytes are there.
quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
  quint32 value = 0;
  // Reads from the last byte down, so the bytes 0x34 0x12 give 0x1234.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uchar>(bytes.at(at + i));
  return value;
}

quint16 u16(const QByteArray& bytes, qsizetype at) { return static_cast<quint16>(littleEndian(bytes, at, 2)); }
quint32 u32(const QByteArray& bytes, qsizetype at) { return littleEndian(bytes, at, 4); }

std::optional<WaveFile> fail(QString* problem, const QString& why) {
  if (problem) *problem = why;
  return std::nullopt;
}

}  // namespace

std::optional<WaveFile> WaveFile::parse(const QByteArray& bytes, QString* problem) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
    return fail(problem, QStringLiteral("not a RIFF WAVE file"));

  // The sizes in the RIFF header are often wrong in files written by streaming tools, so the
  // walk goes by the bytes actually there.
  qsizetype formatAt = -1;
  quint32 formatSize = 0;
  qsizetype dataAt = -1;
  qsizetype dataSize = 0;
  qsizetype at = 12;
  // A chunk header needs 8 bytes, four for its id and four for its size.
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const quint32 size = u32(bytes, at + 4);
    const qsizetype body = at + 8;
    const qsizetype available = bytes.size() - body;
    // When an id appears twice, the later chunk replaces the earlier one.
    if (id == "fmt ") {
      formatAt = body;
      formatSize = size;
    } else if (id == "data") {
      // A data chunk cut short by a truncated file keeps the samples that are there.
      dataAt = body;
      // Only the bytes actually present are kept.
      dataSize = qMin<qsizetype>(size, available);
    }
    // A chunk that fills or overruns the rest of the bytes ends the walk, since no header can
    // follow it. This also keeps `at` from jumping past the end.
    if (static_cast<qsizetype>(size) >= available) break;
    // An odd size is followed by a pad byte. A 5-byte chunk at 12 has its body at 20, and the next
    // chunk starts at 26.
    at = body + size + (size & 1);
  }

  // The 16 bytes hold, in order, the tag, channels, rate, byte rate (unused here), block align and
  // bits.
  if (formatAt < 0 || formatSize < 16 || formatAt + 16 > bytes.size())
    return fail(problem, QStringLiteral("no complete \"fmt \" chunk"));
  WaveFile wave;
  wave.format = u16(bytes, formatAt);
  wave.channels = u16(bytes, formatAt + 2);
  // The rate is capped at 2^30 so that the cast to int stays positive.
  wave.sampleRate = static_cast<int>(qMin<quint32>(u32(bytes, formatAt + 4), 1u << 30));
  const int blockAlign = u16(bytes, formatAt + 12);
  wave.bitsPerSample = u16(bytes, formatAt + 14);

  bool pcm = wave.format == kPcm;
  if (wave.format == kExtensible) {
    // WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of the sub-format GUID.
    pcm = formatSize >= 40 && formatAt + 26 <= bytes.size() && u16(bytes, formatAt + 24) == kPcm;
  }
  if (!pcm) return fail(problem, QStringLiteral("not integer PCM (format tag %1)").arg(wave.format));
  if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16)
    return fail(problem, QStringLiteral("%1-bit samples (8 or 16 are played)").arg(wave.bitsPerSample));
  if (wave.channels < 1 || wave.sampleRate < 1)
    return fail(problem, QStringLiteral("%1 channels at %2 Hz").arg(wave.channels).arg(wave.sampleRate));
  // For example, 2 channels of 16 bits need a block align of 4.
  if (blockAlign != wave.bytesPerFrame())
    return fail(problem, QStringLiteral("block size %1 does not fit %2 channels of %3 bits")
                             .arg(blockAlign)
                             .arg(wave.channels)
                             .arg(wave.bitsPerSample));
  if (dataAt < 0) return fail(problem, QStringLiteral("no \"data\" chunk"));

  // The data is trimmed to whole frames. 1003 bytes with 4-byte frames keep 1000.
  wave.pcm = bytes.mid(dataAt, dataSize - dataSize % wave.bytesPerFrame());
  return wave;
}

std::optional<WaveFile> WaveFile::load(const QString& path, QString* problem) {
  const storedfile::Contents contents = storedfile::read(path, kSizeLimit);
  // A missing file comes back with Problem::None and no bytes, so it reaches the next test instead
  // of this one.
  if (contents.problem != storedfile::Problem::None) return fail(problem, QStringLiteral("cannot be read"));
  if (contents.bytes.isEmpty()) return fail(problem, QStringLiteral("missing or empty"));
  return parse(contents.bytes, problem);
}
