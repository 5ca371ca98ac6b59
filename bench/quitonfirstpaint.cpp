// Ends the process's event loop right after the first paint of the window named "depart",
// so a whole-process measurement covers exactly "from exec to the start screen on screen".
// It hooks itself in when the application object is created, so the program's own main()
// runs unchanged. At exit it writes the process's processor time to stderr, a figure that
// other work on a shared machine disturbs less than the wall time.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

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

void reportProcessorTime() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long long micros = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
                           usage.ru_stime.tv_usec;
  std::fprintf(stderr, "processor time: %lld us\n", micros);
}

void installQuitOnFirstPaint() {
  qApp->installEventFilter(new QuitOnFirstPaint(qApp));
  std::atexit(reportProcessorTime);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installQuitOnFirstPaint)
