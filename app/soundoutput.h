// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <memory>

// The part of the sound player that talks to the system's audio output. It lives in a
// plugin of its own (the sound library, beside the executable), because the audio
// libraries behind it take a tenth of the program's start to load and nothing can be heard
// before the start screen is on screen anyway: the player opens the library when its first
// sound starts, after the first paint. Without the library the player keeps time silently.

// One audio output, playing one sound at a time.
class SoundOutput {
 public:
  struct Format {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
  };

  virtual ~SoundOutput() = default;
  // Plays `pcm` from its beginning, cutting off what was playing. The output keeps its
  // own reference to the samples.
  virtual void start(const QByteArray& pcm, const Format& format) = 0;
  // Stops what is playing, if anything.
  virtual void stop() = 0;
  // True when nothing plays: never started, stopped, or stopped by itself because it could
  // not play the sound.
  virtual bool stopped() const = 0;
  // Playing time of the samples the output has played since start().
  virtual qint64 processedUs() const = 0;
};

// What the sound library offers: the system's default audio output.
class SoundLibrary {
 public:
  virtual ~SoundLibrary() = default;
  // Nothing when the system has no audio output.
  virtual std::unique_ptr<SoundOutput> openDefaultOutput() = 0;
};

#define FARFELUME_SOUND_LIBRARY_IID "fr.devov.Farfelume.SoundLibrary/1"
Q_DECLARE_INTERFACE(SoundLibrary, FARFELUME_SOUND_LIBRARY_IID)

// Opens the sound library at `path`. Nothing (and no message) when the file is missing or
// is not the sound library, or when the libraries it needs are not installed. The library
// stays loaded until the program ends.
SoundLibrary* loadSoundLibrary(const QString& path);
// The sound library as the program is delivered: a file beside the executable.
QString soundLibraryBesideProgram();
