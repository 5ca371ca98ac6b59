// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/waveaudio.h"

#include "ui/firstpaint.h"

WaveAudio::WaveAudio(QString soundLibrary, QObject* parent) : QObject(parent), soundLibrary_(std::move(soundLibrary)) {}

WaveAudio::~WaveAudio() {
  // Closing the output dispatches pending events: do it while this player is still whole.
  device_.reset();
}

void WaveAudio::close() {
  stopOutput();
  wave_.reset();
  state_ = State::Empty;
}

void WaveAudio::open(const QString& path) {
  close();
  wave_ = WaveFile::load(path);
  // Mono or stereo at a usual rate is what every sound output takes; anything else is
  // treated like a file that cannot be played.
  if (wave_ && (wave_->channels > 2 || wave_->sampleRate < kLowestRate || wave_->sampleRate > kHighestRate))
    wave_.reset();
  if (!wave_) return;
  state_ = State::Loaded;
}

void WaveAudio::play() {
  if (state_ == State::Empty) return;
  stopOutput();
  if (output_ != Output::NotLookedFor) {
    start();
    return;
  }
  state_ = State::Starting;
  if (waitingForPaint_) return;
  waitingForPaint_ = true;
  afterAnyFirstPaint(*this, kFirstStartLimitMs, [this] {
    waitingForPaint_ = false;
    if (state_ == State::Starting) start();
  });
}

void WaveAudio::start() {
  findOutput();
  state_ = State::Playing;
  clock_.start();
  if (output_ != Output::Device) return;
  device_->start(wave_->pcm, {wave_->sampleRate, wave_->channels, wave_->bitsPerSample});
}

void WaveAudio::findOutput() {
  if (output_ != Output::NotLookedFor) return;
  SoundLibrary* library = loadSoundLibrary(soundLibrary_);
  if (!library) {
    output_ = Output::NoSoundLibrary;
    return;
  }
  device_ = library->openDefaultOutput();
  output_ = device_ ? Output::Device : Output::NoDevice;
}

void WaveAudio::stopOutput() {
  if (device_) device_->stop();
}

bool WaveAudio::atEnd() const {
  switch (state_) {
    case State::Empty:
      return true;
    case State::Loaded:
    case State::Starting:
      return lengthUs() == 0;
    case State::Playing:
      break;
  }
  const qint64 elapsedUs = clock_.nsecsElapsed() / 1000;
  const qint64 length = lengthUs();
  if (elapsedUs < length) return false;
  // An output that stopped on its own could not play the sound: it then only keeps time.
  if (!device_ || device_->stopped() || elapsedUs >= length + kLateMs * 1000) return true;
  return device_->processedUs() >= length;
}
