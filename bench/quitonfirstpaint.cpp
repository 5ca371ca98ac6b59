// Ends the process's event loop right after the first paint of the window named "depart",
// so a whole-process measurement covers exactly "from exec to the start screen on screen".
// It hooks itself in when the application object is created, so the program's own main()
// runs unchanged.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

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

void installQuitOnFirstPaint() { qApp->installEventFilter(new QuitOnFirstPaint(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installQuitOnFirstPaint)
