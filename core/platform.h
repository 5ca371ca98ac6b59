// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The platform services the program uses, each behind a small interface with one real
// implementation and test doubles, so the rules can be checked without a screen.

class DisplayInfo {
 public:
  virtual ~DisplayInfo() = default;
  // Size of the display in pixels.
  virtual QSize size() const = 0;
};

// The boxes are shown and the call returns at once: no other window takes input until the
// box is closed, and what follows the box runs when it is closed, from the event loop,
// never inside the operation that opened it.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with an OK button only and no icon.
  virtual void message(QWidget* parent, const QString& title, const QString& prompt) = 0;
  // An input box; `answered` gets what was typed once it is closed, the empty answer when
  // it was cancelled.
  virtual void input(QWidget* parent, const QString& title, const QString& prompt, const QString& defaultAnswer,
                     std::function<void(const QString&)> answered) = 0;
};

class FontCatalog {
 public:
  virtual ~FontCatalog() = default;
  // Names of the installed screen fonts, in the platform's order. Asked again at every
  // step, never cached, so a font installed while the program runs shows up.
  virtual QStringList families() const = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // A uniform draw in [0, 1).
  virtual double uniform() = 0;
  // The integer part of a draw times `range`: 0..range-1, each equally likely.
  int pick(int range) { return static_cast<int>(uniform() * range); }
};

class PointerService {
 public:
  virtual ~PointerService() = default;
  // Moves the pointer to a point in screen coordinates.
  virtual void moveTo(QPoint screenPoint) = 0;
  // Keeps the pointer inside the client area of `window` until release().
  virtual void confine(QWidget* window) = 0;
  virtual void release() = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Stops what is playing and closes the open file, if any.
  virtual void close() = 0;
  // Opens a wave-audio file; a missing or unplayable file leaves the player at end.
  virtual void open(const QString& path) = 0;
  // Starts playing from the beginning and returns at once.
  virtual void play() = 0;
  // True when the current position equals the length of what the player holds; a player
  // that holds nothing is at end.
  virtual bool atEnd() const = 0;
};

class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Starts reading `text` aloud in French, cutting off what was being read, and returns at
  // once. Where no speech service or no French voice is to be had, nothing is read and the
  // service says why once in the program's log.
  virtual void speak(const QString& text) = 0;
  // Stops the reading at once.
  virtual void stop() = 0;
  // True from speak() until the text has been read to its end, stopped, or found unreadable.
  virtual bool speaking() const = 0;
};
