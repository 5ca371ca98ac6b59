// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace windowplace {

namespace {

QPoint centredFrame(const QWidget& window, QMargins frame) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return window.pos();
  const QSize framed = window.size().grownBy(frame);
  return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, framed, screen->availableGeometry()).topLeft();
}

// Watches the window until the window manager has said how large its frame is, then
// centres the framed window once and goes away. The frame is looked for whenever the
// window is exposed, moved or resized, and on a short clock besides, since the window
// manager may tell it without moving anything; a window still without a frame after two
// seconds has none.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(&window) {
    window.windowHandle()->installEventFilter(this);
    clock_.setInterval(50);
    connect(&clock_, &QTimer::timeout, this, [this] {
      if (++ticks_ > 40 || look()) finish();
    });
    clock_.start();
  }

  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) && look()) finish();
    return false;
  }

 private:
  bool look() {
    if (!window_ || !window_->windowHandle()) return true;
    const QMargins frame = window_->windowHandle()->frameMargins();
    if (frame.isNull()) return false;
    window_->move(centredFrame(*window_, frame));
    return true;
  }
  void finish() {
    clock_.stop();
    if (window_ && window_->windowHandle()) window_->windowHandle()->removeEventFilter(this);
    deleteLater();
  }

  QPointer<QWidget> window_;
  QTimer clock_;
  int ticks_ = 0;
};

}  // namespace

void showCentred(QWidget& window) {
  const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
  window.move(centredFrame(window, frame));
  const bool watch = frame.isNull() && !window.isVisible() && !(window.windowFlags() & Qt::FramelessWindowHint);
  window.show();
  if (watch && window.windowHandle()) new FrameWatch(window);
}

}  // namespace windowplace
