// The floor of the start-up benchmark: what any Qt Widgets program pays to put one
// 800 x 600 window with one 800 x 600 picture on screen, then quit the same way.

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

class PictureWindow final : public QWidget {
 public:
  PictureWindow() {
    setObjectName(QStringLiteral("depart"));
    setFixedSize(800, 600);
    picture_ = QPixmap(QStringLiteral(":/bench/baseline.png"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  PictureWindow window;
  window.show();
  return QApplication::exec();
}
