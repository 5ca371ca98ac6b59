// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/soundoutput.h"
#include "collection/wavefile.h"
#include "core/platform.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

// The sound player `sons`: each file is read whole by our own WAVE reader and its samples
// are handed to the audio output of the sound library (soundoutput.h).
//
// "At end" follows the length written in the file's header: it becomes true once that much
// time has gone by since play() and the output reports the samples played, and at the latest
// kLateMs after the length, so a sound output that reports late (a busy sound server) can
// neither hold back the next sound nor the click sounds for long.
//
// Without any audio output (no sound library, no device, no sound server, or an output that
// refuses the stream) the player stays silent but keeps time as if the sound played: it is
// at end once the file's length has gone by. The program thus behaves the same with and
// without sound.
// A missing, empty or unreadable file leaves the player holding nothing, which is at end at
// once; nothing is ever reported to the user.
//
// The sound library is opened and the audio output looked for when the first sound starts,
// not when the player is made. That first sound is asked for during start-up, before the
// start screen is shown; it starts just after the first paint of any window, or
// kFirstStartLimitMs after play() if nothing paints, so the start screen appears before the
// audio libraries are even loaded. Until the sound has started the player is not at end.
class WaveAudio final : public QObject, public AudioBackend {
  Q_OBJECT

 public:
  static constexpr qint64 kLateMs = 80;
  static constexpr int kFirstStartLimitMs = 250;
  static constexpr int kLowestRate = 4000;
  static constexpr int kHighestRate = 192000;

  enum class Output { NotLookedFor, Device, NoDevice, NoSoundLibrary };

  // `soundLibrary`: the path of the sound library; an empty path means none.
  explicit WaveAudio(QString soundLibrary = soundLibraryBesideProgram(), QObject* parent = nullptr);
  ~WaveAudio() override;

  void close() override;
  void open(const QString& path) override;
  void play() override;
  bool atEnd() const override;

  // Whether the sounds reach an audio output; known once the first sound has started.
  Output output() const { return output_; }
  // True once the sound held has started playing (or keeping time, without an output).
  bool started() const { return state_ == State::Playing; }
  // Length of the sound held, from its header; 0 when it holds nothing.
  qint64 lengthUs() const { return wave_ ? wave_->durationUs() : 0; }

 private:
  enum class State { Empty, Loaded, Starting, Playing };

  void start();
  void findOutput();
  void stopOutput();

  QString soundLibrary_;
  State state_ = State::Empty;
  std::optional<WaveFile> wave_;
  QElapsedTimer clock_;  // running from the moment the sound started
  Output output_ = Output::NotLookedFor;
  std::unique_ptr<SoundOutput> device_;
  bool waitingForPaint_ = false;  // the first sound waits for the first paint
};
