// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends the process's event loop right after the first paint of the window named "depart",
// so a whole-process measurement covers exactly "from exec to the start screen on screen".
// It hooks itself in when the application object is created, so the program's own main()
// runs unchanged. When the loop has ended (the paint done and flushed), and before the
// program tears anything down, it writes to stderr the time of day and the processor time
// the process has used so far, in microseconds, and the time of day at which the window was
// first exposed (under X11: the server has mapped it and asks for its contents):
//   first paint at: <microseconds since the epoch>
//   processor time: <microseconds>
//   exposed at: <microseconds since the epoch>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <sys/resource.h>
#include <sys/time.h>

namespace {

long long micros(const timeval& t) { return t.tv_sec * 1000000LL + t.tv_usec; }

long long now() {
  timeval time{};
  gettimeofday(&time, nullptr);
  return micros(time);
}

long long exposedAt = 0;

bool isStartWindow(const QObject* object) {
  return object->objectName() == QLatin1String("depart") && object->isWidgetType() &&
         static_cast<const QWidget*>(object)->isWindow();
}

class QuitOnFirstPaint final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && exposedAt == 0 && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      for (const QWidget* window : QApplication::topLevelWidgets())
        if (isStartWindow(window) && window->windowHandle() == watched) exposedAt = now();
    }
    if (event->type() == QEvent::Paint && isStartWindow(watched)) {
      // The paint event is delivered after this filter returns; the loop then ends.
      qApp->removeEventFilter(this);
      QCoreApplication::exit(0);
    }
    return false;
  }
};

void reportFirstPaint() {
  const long long paintedAt = now();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "first paint at: %lld\nprocessor time: %lld\nexposed at: %lld\n", paintedAt,
               micros(usage.ru_utime) + micros(usage.ru_stime), exposedAt);
}

void installQuitOnFirstPaint() {
  qApp->installEventFilter(new QuitOnFirstPaint(qApp));
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &reportFirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installQuitOnFirstPaint)
