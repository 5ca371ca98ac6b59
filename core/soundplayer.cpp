// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/soundplayer.h"

#include "collection/datafolder.h"
#include "core/platform.h"
#include "core/routines.h"

SoundPlayer::SoundPlayer(AudioBackend& audio, Random& random, const DataFolder& datas, Routines& routines,
                         QObject* parent)
    : QObject(parent), audio_(audio), random_(random), datas_(datas), routines_(routines) {
  timer_sons_.setObjectName(QStringLiteral("timer_sons"));
  timer_sons_.setInterval(kTimerInterval);
  connect(&timer_sons_, &QTimer::timeout, this, &SoundPlayer::tick);
}

void SoundPlayer::start() {
  // Pick(33) plus 10 gives 10..42, and backgroundStep adds 1 before playing. So 10 plays 11, and
  // 42 becomes 43, which wraps to 11: the first sound is always 11..42.
  routines_.numero_son = static_cast<qint16>(random_.pick(33) + 10);
  backgroundStep();
  timer_sons_.start();
}

void SoundPlayer::backgroundStep() {
  // The background numbers cycle 11..42, for example 42 → 11.
  if (++routines_.numero_son > kLastBackground) routines_.numero_son = kFirstBackground;
  playFile(routines_.numero_son);
}

void SoundPlayer::clickSound() {
  // A click never cuts off a playing sound, and a muted player stays silent.
  if (!audio_.atEnd() || routines_.son_coupe != 0) return;
  // The click number starts at 0, so the first click plays 1, and 10 wraps back to 1.
  if (++routines_.numero_bruitage > kLastClick) routines_.numero_bruitage = kFirstClick;
  playFile(routines_.numero_bruitage);
}

void SoundPlayer::tick() {
  // The draw happens on every tick. Only the values 3 and 7 start a sound, and only once the
  // player has reached its end.
  const int draw = random_.pick(10);
  if (audio_.atEnd() && (draw == 3 || draw == 7)) backgroundStep();
}

void SoundPlayer::setMuted(bool muted) {
  if (muted) {
    timer_sons_.stop();
    // Closing cuts off the sound being played; son_coupe is what clickSound checks.
    audio_.close();
    routines_.son_coupe = 1;
  } else {
    // Unmuting plays nothing now; a later tick brings the next background sound.
    routines_.son_coupe = 0;
    timer_sons_.start();
  }
}

void SoundPlayer::shutDown() {
  audio_.close();
  timer_sons_.stop();
}

void SoundPlayer::playFile(int number) {
  // The player holds one file at a time, so any sound still open is closed before the next is
  // opened.
  audio_.close();
  audio_.open(datas_.soundFile(number));
  audio_.play();
}
