// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qtplatform.h"
#include "app/x11pointer.h"
#include "collection/datafolder.h"
#include "core/routines.h"
#include "core/soundplayer.h"
#include "doubles.h"
#include "ui/clicklabel.h"
#include "ui/screensteps.h"

#include <QEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// A secondary screen that writes its hiding into the journal the doubles share. It has no
// frame, so its client area starts where it is placed.
class Screen : public QWidget {
 public:
  Screen(QSize client, QPoint at, QStringList& journal) : QWidget(nullptr, Qt::FramelessWindowHint), journal_(journal) {
    setFixedSize(client);
    move(at);
  }

 protected:
  void hideEvent(QHideEvent* event) override {
    journal_.append(QStringLiteral("hide"));
    QWidget::hideEvent(event);
  }

 private:
  QStringList& journal_;
};

struct Fixture {
  Fixture() : sons(audio, random, datas, routines) {
    pointer.journal = &journal;
    audio.journal = &journal;
  }
  QStringList journal;
  RecordingPointer pointer;
  RecordingAudio audio;
  ScriptedRandom random;
  DataFolder datas{QStringLiteral("/d")};
  Routines routines;
  SoundPlayer sons;
};

}  // namespace

class TestScreenSteps : public QObject {
  Q_OBJECT

 private slots:
  // Off X11 (here the offscreen platform) the pointer is held with the toolkit's own grab,
  // on the window, so a click still reaches the control under the pointer.
  void fallsBackToTheToolkitGrab() {
    const std::unique_ptr<PointerService> service = makePointerService();
    QVERIFY(dynamic_cast<DesktopPointer*>(service.get()) != nullptr);
    QWidget screen;
    screen.resize(200, 100);
    ClickLabel* button = look::hotZone(&screen, QStringLiteral("bouton"), {100, 50, 40, 30});
    QSignalSpy clicks(button, &ClickLabel::clicked);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    service->confine(&screen);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, QPoint(110, 60));
    QCOMPARE(clicks.count(), 1);
    service->release();
  }

  // The centre is the client point (w / 2, h / 2), a half going to the even neighbour.
  void clientCentre_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("800x600") << QSize(800, 600) << QPoint(400, 300);
    QTest::newRow("614x399") << QSize(614, 399) << QPoint(307, 200);
    QTest::newRow("615x397") << QSize(615, 397) << QPoint(308, 198);
    QTest::newRow("1x3") << QSize(1, 3) << QPoint(0, 2);
  }
  void clientCentre() {
    QFETCH(QSize, client);
    QFETCH(QPoint, centre);
    QCOMPARE(screensteps::clientCentre(client), centre);
  }

  // Entering a screen moves the pointer to its centre in screen coordinates, then confines it.
  void entry_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("800x600 at 112,84") << QSize(800, 600) << QPoint(112, 84) << QStringList{"move 512,384", "confine"};
    QTest::newRow("614x399 at 205,184") << QSize(614, 399) << QPoint(205, 184)
                                        << QStringList{"move 512,384", "confine"};
    QTest::newRow("614x399 at 0,0") << QSize(614, 399) << QPoint(0, 0) << QStringList{"move 307,200", "confine"};
  }
  void entry() {
    QFETCH(QSize, client);
    QFETCH(QPoint, at);
    QFETCH(QStringList, calls);
    Fixture f;
    Screen screen(client, at, f.journal);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(screen.mapToGlobal(QPoint(0, 0)), at);
    screensteps::enter(screen, f.pointer);
    QCOMPARE(f.journal, calls);
    QVERIFY(f.pointer.confined);
  }

  // Leaving releases the pointer, hides the screen, puts the pointer at 400, 400 and plays
  // the click sound, in that order; during a background sound the click stays silent.
  void exit_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("soundPlaying");
    QTest::addColumn<QStringList>("journal");
    const QStringList click{"release", "hide", "move 400,400", "close", "open 1.fmu", "play 1.fmu"};
    QTest::newRow("800x600") << QSize(800, 600) << false << click;
    QTest::newRow("614x399") << QSize(614, 399) << false << click;
    QTest::newRow("614x399 during a sound")
        << QSize(614, 399) << true << QStringList{"release", "hide", "move 400,400"};
  }
  void exit() {
    QFETCH(QSize, client);
    QFETCH(bool, soundPlaying);
    QFETCH(QStringList, journal);
    Fixture f;
    Screen screen(client, QPoint(93, 71), f.journal);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screensteps::enter(screen, f.pointer);
    if (soundPlaying) {
      f.audio.soundsLast = true;
      f.sons.backgroundStep();
    }
    f.journal.clear();
    screensteps::leave(screen, f.pointer, f.sons);
    QCOMPARE(f.journal, journal);
    QVERIFY(!screen.isVisible());
    QVERIFY(!f.pointer.confined);
    QCOMPARE(f.routines.numero_bruitage, soundPlaying ? 0 : 1);
  }
};

QTEST_MAIN(TestScreenSteps)
#include "tst_screensteps.moc"
