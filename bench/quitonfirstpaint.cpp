// Ends the process's event loop right after the first paint of the window named "depart",
// so a whole-process measurement covers exactly "from exec to the start screen on screen".
// It hooks itself in when the application object is created, so the program's own main()
// runs unchanged. When the loop has ended (the paint done and flushed), and before the
// program tears anything down, it writes to stderr the time of day and the processor time
// the process has used so far, in microseconds:
//   first paint at: <microseconds since the epoch>
//   processor time: <microseconds>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <sys/resource.h>
#include <sys/time.h>

#include <cstdio>

namespace {

class QuitOnFirstPaint final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("depart") &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      // The paint event is delivered after this filter returns; the loop then ends.
      qApp->removeEventFilter(this);
      QCoreApplication::exit(0);
    }
    return false;
  }
};

long long micros(const timeval& t) { return t.tv_sec * 1000000LL + t.tv_usec; }

void reportFirstPaint() {
  timeval now{};
  gettimeofday(&now, nullptr);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "first paint at: %lld\nprocessor time: %lld\n", micros(now),
               micros(usage.ru_utime) + micros(usage.ru_stime));
}

void installQuitOnFirstPaint() {
  qApp->installEventFilter(new QuitOnFirstPaint(qApp));
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &reportFirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installQuitOnFirstPaint)
