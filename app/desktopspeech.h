// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/platform.h"

#include <QString>

#include <memory>

class QThread;
class SpeechWorker;
struct SpeechLink;

// Reading aloud through the desktop's speech service: Qt's text-to-speech, which on
// Linux goes through speech-dispatcher, the service screen readers use.
//
// Reaching the service takes time (it may have to be started, and it lists every voice it
// has: two seconds are common) and a service that stops answering must not stop the
// program. So nothing happens at start-up: the first reading starts a thread of its own,
// which reaches the service and then does all the talking to it. The program's thread only
// posts requests and hears back when a reading has ended. A service that cannot be reached,
// or has no French voice, is told once in the log; from then on reading does nothing.
class DesktopSpeech final : public SpeechService {
 public:
  // `engine` names the text-to-speech engine; empty, the desktop's default one.
  explicit DesktopSpeech(QString engine = {});
  ~DesktopSpeech() override;
  DesktopSpeech(const DesktopSpeech&) = delete;
  DesktopSpeech& operator=(const DesktopSpeech&) = delete;

  void speak(const QString& text) override;
  void stop() override;
  bool speaking() const override { return speaking_; }

  // How long the end of the program waits for the speech thread; a service that does not
  // answer by then is left behind.
  static constexpr int kShutdownWaitMs = 2000;

 private:
  friend class SpeechWorker;
  // Heard from the speech thread, on the program's thread.
  void ended(quint64 reading);
  void unavailable(const QString& why);
  void failed(const QString& why);
  // One line in the log for the whole run.
  void tell(const QString& line);

  QString engine_;
  // Shared with the speech thread, which may outlive this object when the service hangs.
  std::shared_ptr<SpeechLink> link_;
  QThread* thread_ = nullptr;
  SpeechWorker* worker_ = nullptr;
  quint64 last_ = 0;
  bool speaking_ = false;
  bool unavailable_ = false;
  bool told_ = false;  // the log has had its one line about reading aloud
};
