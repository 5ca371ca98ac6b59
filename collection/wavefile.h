// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A sound file as the program reads it: a RIFF WAVE file holding plain PCM samples, whatever
// its extension (the program's sounds are named "n.fmu"). The reader walks the RIFF chunks in
// any order, skips those it does not know (LIST, fact, cue...) and honours the pad byte after
// an odd-sized chunk. It takes 8-bit and 16-bit integer PCM, mono or more channels, which is
// what the sound output plays; anything else is refused, and the caller then treats the file
// as unplayable.
struct WaveFile {
  static constexpr quint16 kPcm = 1;
  static constexpr quint16 kExtensible = 0xFFFE;  // its sub-format must then be PCM too
  // Past a minute of CD-quality stereo: far longer than a click or a background sound.
  static constexpr qint64 kSizeLimit = 8 * 1024 * 1024;

  quint16 format = 0;  // format tag of the "fmt " chunk as written (1, or 0xFFFE with PCM inside)
  int channels = 0;
  int sampleRate = 0;  // frames per second
  int bitsPerSample = 0;
  QByteArray pcm;  // the samples of the "data" chunk, cut to whole frames

  int bytesPerFrame() const { return channels * (bitsPerSample / 8); }
  qint64 frames() const { return bytesPerFrame() > 0 ? pcm.size() / bytesPerFrame() : 0; }
  // Playing time of the samples, from the header's rate and the size of the data.
  qint64 durationUs() const { return sampleRate > 0 ? frames() * 1000000 / sampleRate : 0; }
  qint64 durationMs() const { return durationUs() / 1000; }

  // Reads a whole file's bytes. On failure gives nothing and, if asked, says why in `problem`.
  static std::optional<WaveFile> parse(const QByteArray& bytes, QString* problem = nullptr);
  // Reads the file at `path`; a missing or unreadable file fails like a malformed one, and
  // so does anything but a regular file of at most kSizeLimit bytes, which is never opened
  // in a way that could wait.
  static std::optional<WaveFile> load(const QString& path, QString* problem = nullptr);
};
