// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up benchmark: what any Qt Widgets program pays to put one
// 800 x 600 window with one 800 x 600 picture on screen, then quit the same way.
// Built a second time with FLOOR_WITH_TEXT, it also draws one line of text, which shows
// what the toolkit's font machinery alone adds to the floor.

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
#ifdef FLOOR_WITH_TEXT
    painter.drawText(QRect(0, 470, 800, 30), Qt::AlignCenter, QStringLiteral("La Bêtise du Jour"));
#endif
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
