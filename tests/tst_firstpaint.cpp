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

  // Waiting for any window: the work runs once after the first paint of whichever window
  // paints, or at the time limit when none does, and never once its owner is gone.
  void anyWindowOrTheLimit() {
    QObject owner;
    int painted = 0;
    afterAnyFirstPaint(owner, 60000, [&] { ++painted; });
    CountingWindow window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(painted, 1);
    window.repaint();
    QTest::qWait(20);
    QCOMPARE(painted, 1);

    window.hide();
    int timedOut = 0;
    afterAnyFirstPaint(owner, 30, [&] { ++timedOut; });
    QCoreApplication::processEvents();
    QCOMPARE(timedOut, 0);
    QTRY_COMPARE(timedOut, 1);

    int orphaned = 0;
    {
      QObject shortLived;
      afterAnyFirstPaint(shortLived, 10, [&] { ++orphaned; });
    }
    QTest::qWait(50);
    QCOMPARE(orphaned, 0);
  }
};

QTEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
