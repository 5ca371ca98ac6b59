// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktopspeech.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>

#include <atomic>
#include <optional>
#include <utility>

// What the program's thread and the speech thread share.
struct SpeechLink {
  // The reading the speech thread should still start, 0 once stopped: a text whose reading
  // was stopped or replaced while it waited is skipped.
  std::atomic<quint64> wanted{0};
  // Read and written on the program's thread only; null once the DesktopSpeech is gone.
  DesktopSpeech* owner = nullptr;
};

namespace {

// France's French first, then any other French.
std::optional<QLocale> frenchLocale(const QList<QLocale>& locales) {
  std::optional<QLocale> found;
  for (const QLocale& locale : locales) {
    if (locale.language() != QLocale::French) continue;
    if (locale.territory() == QLocale::France) return locale;
    if (!found) found = locale;
  }
  return found;
}

}  // namespace

// Lives on the speech thread and does all the talking to the service there. It reports to
// the program's thread by posting calls there, which do nothing once the DesktopSpeech
// is gone.
class SpeechWorker final : public QObject {
 public:
  SpeechWorker(QString engine, std::shared_ptr<SpeechLink> link) : engine_(std::move(engine)), link_(std::move(link)) {}

  ~SpeechWorker() override {
    if (tts_ && tts_->state() != QTextToSpeech::Ready) tts_->stop();
  }

  void say(quint64 reading, const QString& text) {
    if (link_->wanted.load() != reading) return;
    if (!ready()) {
      report([reading](DesktopSpeech& owner) { owner.ended(reading); });
      return;
    }
    // The service may tell only later that the last reading stopped; that news must not
    // end this one, which counts as ended only once it has started.
    current_ = reading;
    started_ = false;
    if (tts_->state() == QTextToSpeech::Speaking) tts_->stop();
    tts_->say(text);
  }

  void stop() {
    current_ = 0;
    if (tts_ && tts_->state() != QTextToSpeech::Ready) tts_->stop();
  }

 private:
  // The engine, reached at the first reading. False, once reported, when it cannot read
  // French.
  bool ready() {
    if (tts_) return true;
    if (failed_) return false;
    if (QTextToSpeech::availableEngines().isEmpty())
      return fail(QStringLiteral("no text-to-speech engine is installed"));
    tts_ = engine_.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(engine_, this);
    if (tts_->state() == QTextToSpeech::Error) {
      const QString why = tts_->errorString();
      return fail(why.isEmpty() ? QStringLiteral("the speech service cannot be reached") : why);
    }
    const std::optional<QLocale> french = frenchLocale(tts_->availableLocales());
    if (!french) return fail(QStringLiteral("the speech service has no French voice"));
    tts_->setLocale(*french);
    connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
      if (state == QTextToSpeech::Speaking) {
        started_ = true;
      } else if (current_ != 0 && (state == QTextToSpeech::Error || (started_ && state == QTextToSpeech::Ready))) {
        const quint64 done = std::exchange(current_, 0);
        report([done](DesktopSpeech& owner) { owner.ended(done); });
      }
    });
    connect(tts_, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason, const QString& why) {
      report([why](DesktopSpeech& owner) { owner.failed(why); });
    });
    return true;
  }

  bool fail(const QString& why) {
    delete tts_;
    tts_ = nullptr;
    failed_ = true;
    report([why](DesktopSpeech& owner) { owner.unavailable(why); });
    return false;
  }

  template <typename Call>
  void report(Call call) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [link = link_, call] {
          if (link->owner) call(*link->owner);
        },
        Qt::QueuedConnection);
  }

  const QString engine_;
  const std::shared_ptr<SpeechLink> link_;
  QTextToSpeech* tts_ = nullptr;
  bool failed_ = false;
  quint64 current_ = 0;   // the reading under way, 0 when none
  bool started_ = false;  // the service has started reading it
};

DesktopSpeech::DesktopSpeech(QString engine) : engine_(std::move(engine)), link_(std::make_shared<SpeechLink>()) {
  link_->owner = this;
}

DesktopSpeech::~DesktopSpeech() {
  link_->owner = nullptr;
  if (!thread_) return;
  link_->wanted.store(0);
  // The worker goes with the thread's end, on that thread; its engine stops reading.
  QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_->quit();
  if (!thread_->wait(kShutdownWaitMs)) {
    qWarning("The speech service does not answer; the program ends without waiting for it");
    return;  // the thread and its worker are left to the end of the process
  }
  delete thread_;
}

void DesktopSpeech::speak(const QString& text) {
  if (unavailable_) return;
  if (!thread_) {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new SpeechWorker(engine_, link_);
    worker_->moveToThread(thread_);
    thread_->start(QThread::LowPriority);
  }
  const quint64 reading = ++last_;
  link_->wanted.store(reading);
  speaking_ = true;
  QMetaObject::invokeMethod(
      worker_, [worker = worker_, reading, text] { worker->say(reading, text); }, Qt::QueuedConnection);
}

void DesktopSpeech::stop() {
  if (!speaking_) return;
  speaking_ = false;
  link_->wanted.store(0);
  QMetaObject::invokeMethod(
      worker_, [worker = worker_] { worker->stop(); }, Qt::QueuedConnection);
}

void DesktopSpeech::ended(quint64 reading) {
  if (reading == last_) speaking_ = false;
}

void DesktopSpeech::unavailable(const QString& why) {
  speaking_ = false;
  unavailable_ = true;
  tell(QStringLiteral("Reading aloud is not available: ") + why);
}

void DesktopSpeech::failed(const QString& why) { tell(QStringLiteral("Reading aloud failed: ") + why); }

void DesktopSpeech::tell(const QString& line) {
  if (std::exchange(told_, true)) return;
  qWarning("%s", qUtf8Printable(line));
}
