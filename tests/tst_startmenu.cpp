// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startmenu.h"

#include <QTest>

namespace {

// Turns every View call into one line of log, so a test can compare the exact order of the menu's
// calls with an expected list.
class RecordingView final : public StartMenu::View {
 public:
  void showComment(int entry) override { log << QStringLiteral("comment %1").arg(entry); }
  void hideComments() override { log << QStringLiteral("hide"); }
  void showHeadFrame(int entry, int frame) override { log << QStringLiteral("head %1:%2").arg(entry).arg(frame); }
  void startAnimation() override { log << QStringLiteral("start"); }
  void stopAnimation() override { log << QStringLiteral("stop"); }
  QStringList log;
};

}  // namespace

class TestStartMenu : public QObject {
  Q_OBJECT

 private slots:
  // The menu reacts once per visit, as a sequence of pointer events shows.
  void pointerEvents_data() {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");
    // Before any rest the menu ignores hovering, so hovering an entry at start logs nothing.
    QTest::newRow("busy at start: an entry does nothing") << QStringList{"3"} << QStringList{};
    // A rest logs hide, stop and frame 1 of the last hovered head, which is head 0 before any
    // hover; the hover that follows logs its comment and starts the animation.
    QTest::newRow("background, then entry")
        << QStringList{"bg", "3"} << QStringList{"hide", "stop", "head 0:1", "comment 3", "start"};
    // A hover that comes straight after another hover, with no rest between, adds nothing.
    QTest::newRow("fast move to another entry does not react")
        << QStringList{"bg", "3", "5"} << QStringList{"hide", "stop", "head 0:1", "comment 3", "start"};
    QTest::newRow("background brings the head back to rest")
        << QStringList{"bg", "3", "bg"}
        << QStringList{"hide", "stop", "head 0:1", "comment 3", "start", "hide", "stop", "head 3:1"};
    QTest::newRow("second background move does nothing")
        << QStringList{"bg", "3", "bg", "bg"}
        << QStringList{"hide", "stop", "head 0:1", "comment 3", "start", "hide", "stop", "head 3:1"};
    QTest::newRow("next visit") << QStringList{"bg", "3", "bg", "8"}
                                << QStringList{"hide", "stop", "head 0:1", "comment 3", "start",
                                               "hide", "stop", "head 3:1", "comment 8", "start"};
  }
  // The event "bg" stands for a rest; any other event is an entry number for hover.
  void pointerEvents() {
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);
    RecordingView view;
    StartMenu menu(view);
    for (const QString& e : events) {
      if (e == QLatin1String("bg"))
        menu.rest();
      else
        menu.hover(e.toInt());
    }
    QCOMPARE(view.log, log);
  }

  // 36 ticks show frames 1..35 and then frame 1 again, on the hovered head only.
  void animationCycles() {
    RecordingView view;
    StartMenu menu(view);
    menu.rest();
    menu.hover(3);
    view.log.clear();
    // Each tick logs one frame of head 3. Entries 0 to 34 are frames 1 to 35, entry 35 wraps back
    // to frame 1 and entry 36 shows frame 2.
    for (int t = 0; t < 37; ++t) menu.nextFrame();
    QCOMPARE(view.log.size(), 37);
    QCOMPARE(view.log[0], QStringLiteral("head 3:1"));
    QCOMPARE(view.log[34], QStringLiteral("head 3:35"));
    QCOMPARE(view.log[35], QStringLiteral("head 3:1"));
    QCOMPARE(view.log[36], QStringLiteral("head 3:2"));
    // Resting puts the hovered head back at frame 1.
    menu.rest();
    QCOMPARE(view.log.last(), QStringLiteral("head 3:1"));
    menu.hover(4);
    // A new visit starts its frame count from 1 again, whatever frame the previous head had
    // reached.
    QCOMPARE(menu.nextFrameNumber(), 1);
  }
};

QTEST_APPLESS_MAIN(TestStartMenu)
#include "tst_startmenu.moc"
