// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class SpeechService;
struct Routines;

// Reading the text shown aloud, in French. The read-aloud key of a reading screen starts
// reading, or stops what is being read; a move to another text, a change of the text shown
// and leaving the screen stop it too. It is muted with the sounds: while `son_coupe` is 1
// the key reads nothing, and muting stops what is being read.
class ReadAloud {
 public:
  ReadAloud(SpeechService& speech, const Routines& routines) : speech_(speech), routines_(routines) {}

  // The read-aloud key, on a screen that shows `text`.
  void toggle(const QString& text);
  // Stops what is being read, if anything.
  void stop();
  bool reading() const;

 private:
  SpeechService& speech_;
  const Routines& routines_;
};
