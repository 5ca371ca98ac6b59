#include "ui/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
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
// centres the framed window once and goes away.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(&window) {
    window.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
      const QMargins frame = window_->windowHandle()->frameMargins();
      if (!frame.isNull()) {
        window_->move(centredFrame(*window_, frame));
        watched->removeEventFilter(this);
        deleteLater();
      } else if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
        // Shown without a frame: the first place was right.
        watched->removeEventFilter(this);
        deleteLater();
      }
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

void showCentred(QWidget& window) {
  window.winId();  // the native window, so its frame can be asked for
  const QMargins frame = window.windowHandle()->frameMargins();
  window.move(centredFrame(window, frame));
  if (frame.isNull() && !window.isVisible() && !(window.windowFlags() & Qt::FramelessWindowHint))
    new FrameWatch(window);
  window.show();
}

}  // namespace windowplace
