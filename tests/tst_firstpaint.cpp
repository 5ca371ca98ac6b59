// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/firstpaint.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

class CountingWindow final : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::darkBlue);
    ++paints;
  }
};

}  // namespace

class TestFirstPaint : public QObject {
  Q_OBJECT

 private slots:
  // The work waits for the window's first paint to be done, then runs once, whatever
  // paints follow.
  void runsOnceAfterTheFirstPaint() {
    CountingWindow window;
    window.resize(200, 100);
    QList<int> paintsSeen;
    afterFirstPaint(window, [&] { paintsSeen.append(window.paints); });
    QCoreApplication::processEvents();
    QVERIFY(paintsSeen.isEmpty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(paintsSeen.size(), 1);
    QVERIFY(paintsSeen.first() >= 1);

    window.repaint();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    QCOMPARE(paintsSeen.size(), 1);
  }
};

QTEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
