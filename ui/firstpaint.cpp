// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch final : public QObject {
 public:
  // Watches `watched` (the whole program when it is the application) for a paint, and
  // gives up waiting after `limitMs` when that is not negative.
  FirstPaintWatch(QObject& owner, QObject& watched, int limitMs, std::function<void()> work)
      : QObject(&owner), watched_(&watched), work_(std::move(work)) {
    watched.installEventFilter(this);
    if (limitMs >= 0) QTimer::singleShot(limitMs, this, &FirstPaintWatch::finish);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched_) {
      stopWatching();
      // Queued, so it runs once this paint is done and shown.
      QMetaObject::invokeMethod(this, &FirstPaintWatch::finish, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void stopWatching() {
    if (watched_) watched_->removeEventFilter(this);
    watched_ = nullptr;
  }
  void finish() {
    if (done_) return;
    done_ = true;
    stopWatching();
    work_();
    deleteLater();
  }

  QPointer<QObject> watched_;
  std::function<void()> work_;
  bool done_ = false;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> work) {
  new FirstPaintWatch(window, window, -1, std::move(work));
}

void afterAnyFirstPaint(QObject& owner, int limitMs, std::function<void()> work) {
  new FirstPaintWatch(owner, *QCoreApplication::instance(), limitMs, std::move(work));
}
