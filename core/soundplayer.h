// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

class AudioBackend;
class DataFolder;
class Random;
struct Routines;

// The start screen's one audio player `sons`: background sounds 11..42 that follow one
// another with random pauses, and click sounds 1..10 that acknowledge the user's actions.
// There is one player, so a click is heard only once the previous sound has ended, and
// the timer never cuts a sound off.
class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFirstClick = 1;
  static constexpr int kLastClick = 10;
  static constexpr int kFirstBackground = 11;
  static constexpr int kLastBackground = 42;
  static constexpr int kTimerInterval = 500;

  SoundPlayer(AudioBackend& audio, Random& random, const DataFolder& datas, Routines& routines,
              QObject* parent = nullptr);

  // Start-up: a random start number (10..42), then the first background sound.
  void start();
  // Advances `numero_son` (past 42 back to 11) and plays that sound, cutting off any other.
  void backgroundStep();
  // Plays the next click sound unless a sound is still playing or the sounds are muted.
  void clickSound();
  // One tick of `timer_sons`: after the end of a sound, a chance of 2 in 10 to start the
  // next background sound.
  void tick();
  // The mute box: checking it silences at once and stops the timer; unchecking plays
  // nothing at once and lets the timer bring the next background sound.
  void setMuted(bool muted);
  // Exit: stops the sound being played and the timer.
  void shutDown();

  QTimer& timer() { return timer_sons_; }

 private:
  void playFile(int number);

  AudioBackend& audio_;
  Random& random_;
  const DataFolder& datas_;
  Routines& routines_;
  QTimer timer_sons_;
};
