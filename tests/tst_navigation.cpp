// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/navigation.h"
#include "core/routines.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

// Records what the bar would show and play, and stands in for its timers: a wait ends
// only when the test lets time pass.
class RecordingFeedback final : public NavigationFeedback {
 public:
  // Logs only the moment a border comes on, while `bordered` follows both edges; the name table
  // must list the buttons in the order of NavButton's values, since the enum is cast straight to
  // an index.
  void showPress(NavButton button, bool shown) override {
    static const char* const names[] = {"premier", "precedent", "suivant", "dernier"};
    const QString name = QLatin1String(names[static_cast<int>(button)]);
    if (shown) {
      events.append(QStringLiteral("press ") + name);
      bordered.insert(name);
    } else {
      bordered.remove(name);
    }
  }
  // Only switching the flash on is logged; `flashing` keeps the latest state so a test can check
  // that it ended off.
  void showGoToFlash(bool shown) override {
    if (shown) events.append(QStringLiteral("flash"));
    flashing = shown;
  }
  void clickSound() override { events.append(QStringLiteral("click")); }
  // Nothing fires by itself: the wait is stored with its end time on the fake clock, e.g. a 50 ms
  // wait started at now = 10 ends at 60, and it only ends inside `elapse`.
  void startWait(int wait, int ms) override { waits.append({now + ms, wait}); }
  // Dropping every stored wait means `waitEnded` is never called for them, which is how leaving
  // the screen is seen to cancel pending moves and looks.
  void stopWaits() override { waits.clear(); }

  // Lets `ms` milliseconds pass: the waits due meanwhile end, earliest first.
  void elapse(Navigation& nav, int ms) {
    // Pairs compare by end time first, then by wait number, so simultaneous waits end in a fixed
    // order; e.g. waits (20, b) and (40, a) with 30 ms from 0 end b only and leave now at 30.
    const int until = now + ms;
    for (;;) {
      const auto due = std::min_element(waits.begin(), waits.end());
      if (due == waits.end() || due->first > until) break;
      // The wait is copied and erased before `waitEnded` runs, because that call may start or stop
      // waits and so change the list under the iterator.
      const std::pair<int, int> ended = *due;
      waits.erase(due);
      // The clock is moved to the wait's own end first, so a wait started from `waitEnded` is
      // timed from that moment and may still end within this same call.
      now = ended.first;
      nav.waitEnded(ended.second);
    }
    now = until;
  }

  // The ordered log each test compares with its expected list.
  QStringList events;
  // Names of the buttons whose border is on now; every test expects it empty once all waits are
  // over.
  QSet<QString> bordered;
  bool flashing = false;
  // Fake clock in milliseconds, starting at 0 and moved only by `elapse`.
  int now = 0;
  QList<std::pair<int, int>> waits;  // (end time, wait)
};

// Any other name, "reader" included, falls back to the reader's policy.
NavigationPolicy policyNamed(const QString& name) {
  if (name == u"selections") return navigation::kSelections;
  if (name == u"own") return navigation::kOwnTexts;
  return navigation::kReader;
}

// "left", an empty name and any unknown name all give the left button.
Qt::MouseButton buttonNamed(QStringView name) {
  if (name == u"right") return Qt::RightButton;
  if (name == u"middle") return Qt::MiddleButton;
  return Qt::LeftButton;
}

// Names not in the table give Qt::Key_unknown, which the rows use to check that other keys do
// nothing.
int keyNamed(QStringView name) {
  static const QHash<QString, int> keys{{"Enter", Qt::Key_Return}, {"End", Qt::Key_End},      {"Home", Qt::Key_Home},
                                        {"Left", Qt::Key_Left},    {"Up", Qt::Key_Up},        {"Right", Qt::Key_Right},
                                        {"Down", Qt::Key_Down},    {"PageUp", Qt::Key_PageUp}};
  return keys.value(name.toString(), Qt::Key_unknown);
}

// "down:suivant:right", "click:premier", "key:Up", "goto:  7"; "wait:10" lets 10 ms pass,
// "count:5" makes N 5 (an own text deleted), "cancel" leaves the screen.
void perform(Navigation& nav, RecordingFeedback& feedback, const QString& action) {
  // The kind is what comes before the first colon; the rest keeps any later colons and spaces,
  // e.g. "goto:  7" gives "  7" and "down:suivant:right" gives "suivant:right".
  const QString kind = action.section(u':', 0, 0);
  const QString rest = action.section(u':', 1);
  if (kind == u"wait") {
    feedback.elapse(nav, rest.toInt());
  } else if (kind == u"count") {
    nav.setCount(rest.toInt());
  } else if (kind == u"cancel") {
    nav.cancel();
  } else if (kind == u"goto") {
    nav.goTo(rest);
  } else if (kind == u"key") {
    // The key goes in with an empty text, so only the key code can drive the move.
    nav.keyDown(keyNamed(rest), QString());
  } else if (kind == u"click") {
    // Only `premier` and `dernier` are plain clicks; any other name does nothing.
    if (rest == u"premier") nav.first();
    if (rest == u"dernier") nav.last();
  } else if (kind == u"down") {
    // The button is the third field, e.g. "right" in "suivant:right"; without one the left button
    // is used.
    const Qt::MouseButton button = buttonNamed(rest.section(u':', 1, 1));
    if (rest.startsWith(u"precedent")) nav.previous(button);
    if (rest.startsWith(u"suivant")) nav.next(button);
  }
}

}  // namespace

// Drives Navigation through the recording feedback and its fake clock, with no application object,
// so every wait ends exactly when a test lets time pass.
class TestNavigation : public QObject {
  Q_OBJECT

 private slots:
  // Every move of the bar on the three screens: what moves, what flashes, what sounds,
  // and what stays untouched at the ends of the list.
  void moves_data() {
    // The policy is chosen by `policyNamed`; count is N and start the position before the first
    // action.
    QTest::addColumn<QString>("policy");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("silence");  // sans_bruitage afterwards

    // Actions are separated by ";", the events expected by ", ".
    const auto row = [](const char* name, const char* policy, int count, int start, const char* actions, int position,
                        const char* events, int silence = 0) {
      // An empty event string must give an empty list, because splitting "" yields one empty item
      // that would never match an empty log.
      const QString expected = QLatin1String(events);
      QTest::newRow(name) << QString::fromLatin1(policy) << count << start << QString::fromUtf8(actions).split(u';')
                          << position << (expected.isEmpty() ? QStringList() : expected.split(QStringLiteral(", ")))
                          << silence;
    };

    // With a single text nothing can move: every move and a go-to to 1 leave the position at 1
    // with no event at all, not even a click.
    for (const char* screen : {"reader", "selections"}) {
      for (const char* action : {"click:premier", "click:dernier", "down:precedent:left", "down:precedent:right",
                                 "down:suivant:left", "down:suivant:right", "down:precedent:middle",
                                 "down:suivant:middle", "key:Home", "key:End", "key:Up", "key:Down", "goto:1"}) {
        QTest::addRow("%s N=1 %s", screen, action)
            << screen << 1 << 1 << QStringList{action} << 1 << QStringList() << 0;
      }
      // A Left on text 1 moves nothing, yet it still leaves sans_bruitage at 1.
      QTest::addRow("%s N=1 Left keeps silence asked", screen)
          << screen << 1 << 1 << QStringList{"key:Left"} << 1 << QStringList() << 1;
    }

    // Ten back from 11 reaches 1 and moves; from 10 it would reach 0, so the press and click
    // happen without a move.
    row("reader right on precedent at 11", "reader", 30, 11, "down:precedent:right", 1,
        "display 1, press precedent, click");
    row("reader right on precedent at 10", "reader", 30, 10, "down:precedent:right", 10, "press precedent, click");
    row("reader middle on precedent", "reader", 30, 15, "down:precedent:middle", 15, "press precedent, click");
    // On the reader, ten forward from 20 reaches N = 30 and moves, while from 21 it would reach 31
    // and nothing shows or sounds at all.
    row("reader right on suivant at N-10", "reader", 30, 20, "down:suivant:right", 30,
        "press suivant, click, display 30");
    row("reader right on suivant at N-9", "reader", 30, 21, "down:suivant:right", 21, "");
    row("reader middle on suivant", "reader", 30, 15, "down:suivant:middle", 15, "");
    // Up and Down move by ten like the right button; backward moves display before the press,
    // forward ones after it.
    row("reader Up on 15", "reader", 30, 15, "key:Up", 5, "display 5, press precedent, click");
    row("reader Down on 15", "reader", 30, 15, "key:Down", 25, "press suivant, click, display 25");
    // Left and Right move by one without the click.
    row("reader Left on 15 is silent", "reader", 30, 15, "key:Left", 14, "display 14, press precedent");
    row("reader Right on 15 is silent", "reader", 30, 15, "key:Right", 16, "press suivant, display 16");
    // Left on text 1 cannot move, but the next move, a click on suivant, still comes without its
    // click.
    row("Left on 1 then suivant is silent", "reader", 30, 1, "key:Left;down:suivant:left", 2,
        "press suivant, display 2");
    // The silence lasts one move only: dernier moves silently, then premier clicks again.
    row("Left on 1 silences the selections screen too", "selections", 30, 1, "key:Left;click:dernier;click:premier", 1,
        "press dernier, display 30, press premier, click, display 1");
    row("Home on 1, End on N", "reader", 30, 1, "key:Home;click:dernier;key:End", 30,
        "press dernier, click, display 30");
    row("other keys do nothing", "reader", 30, 15, "key:PageUp", 15, "");

    // Ignored: zero, empty, non-numeric, negative, past N, the current position 15, values that
    // round to 0 or 31, a lone point and a minus sign parted from its digits.
    for (const char* typed : {"0", "", "abc", "-3", "31", "15", "0.4", "30.6", ".", "- 7"})
      QTest::addRow("reader go-to \"%s\" is ignored", typed)
          << "reader" << 30 << 15 << QStringList{QStringLiteral("goto:") + typed} << 15 << QStringList() << 0;
    // Accepted: leading blanks, trailing letters, a plus sign, leading zeros and decimals that
    // round to 7, as 6.5001 does.
    for (const char* typed : {"  7", "7abc", "\t7", "7.", "+7", "7.4", "6.5001", "0007"})
      QTest::addRow("reader go-to \"%s\" shows 7", typed)
          << "reader" << 30 << 15 << QStringList{QStringLiteral("goto:") + typed} << 7
          << QStringList{"flash", "display 7", "click"} << 0;
    // Halves round to even: 7.5 gives 8 and 2.5 gives 2, while 0.6 rounds up to text 1.
    row("reader go-to 7.5 rounds to even", "reader", 30, 15, "goto:7.5", 8, "flash, display 8, click");
    row("reader go-to 2.5 rounds to even", "reader", 30, 15, "goto:2.5", 2, "flash, display 2, click");
    row("reader go-to 0.6 is text 1", "reader", 30, 15, "goto:0.6", 1, "flash, display 1, click");
    // Enter after Left on text 1 shows nothing and leaves the silence asked by Left in place.
    row("go-to keeps silence asked", "reader", 30, 1, "key:Left;key:Enter", 1, "", 1);

    // On the selections screen a backward jump displays after the click, where the reader displays
    // before the press.
    row("selections right on precedent at 10", "selections", 30, 10, "down:precedent:right", 10,
        "press precedent, click");
    row("selections right on precedent at 11", "selections", 30, 11, "down:precedent:right", 1,
        "press precedent, click, display 1");
    // Unlike the reader at N-9, a right click on suivant at N-5 still presses and clicks here.
    row("selections right on suivant at N-5", "selections", 30, 25, "down:suivant:right", 25, "press suivant, click");
    row("selections right on suivant at N-10", "selections", 30, 20, "down:suivant:right", 30,
        "press suivant, click, display 30");
    row("selections middle on suivant", "selections", 30, 15, "down:suivant:middle", 15, "press suivant, click");
    row("selections Left on 15", "selections", 30, 15, "key:Left", 14, "press precedent, display 14");
    // Here the click comes before the flash; on the reader the flash comes first.
    row("selections go-to sounds first", "selections", 30, 15, "goto:7", 7, "click, flash, display 7");
    row("own texts go-to rounds", "own", 30, 15, "goto:2.5", 2, "click, flash, display 2");
    // 30.5 rounds to even 30, which is within N, so the go-to is kept.
    row("own texts go-to past N after rounding", "own", 30, 15, "goto:30.5", 30, "click, flash, display 30");
  }
  void moves() {
    QFETCH(QString, policy);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(QStringList, actions);
    QFETCH(int, position);
    QFETCH(QStringList, events);
    QFETCH(int, silence);

    Routines routines;
    RecordingFeedback feedback;
    Navigation nav(policyNamed(policy), routines, feedback);
    // Logs the position at the moment the bar asks for a display, so the log shows where each move
    // landed.
    nav.setDisplay([&] { feedback.events.append(QStringLiteral("display %1").arg(nav.position())); });
    nav.setCount(count);
    nav.setPosition(start);
    // Each action is over before the next one comes.
    for (const QString& action : actions) {
      perform(nav, feedback, action);
      // Each action gets kGoToFlashMs to finish, so the rows rely on no wait of a single action
      // lasting longer.
      feedback.elapse(nav, navigation::kGoToFlashMs);
    }
    QCOMPARE(nav.position(), position);
    QCOMPARE(feedback.events, events);
    QCOMPARE(int(routines.sans_bruitage), silence);
    // After all waits nothing may be pending, bordered or flashing.
    QVERIFY(!nav.busy());
    QVERIFY(feedback.bordered.isEmpty());
    QVERIFY(!feedback.flashing);
  }

  // A press or key that comes during a wait is handled at once, with its own feedback;
  // each move is applied when its own wait ends, checked against the bounds again then,
  // so the position never leaves 1..N. A move that finds the position already where it
  // leads shows nothing. Leaving the screen drops whatever is still waiting.
  void pressDuringAWait_data() {
    QTest::addColumn<QString>("policy");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("events");

    const auto row = [](const char* name, const char* policy, int start, const char* actions, int position,
                        const char* events) {
      const QString expected = QLatin1String(events);
      QTest::newRow(name) << QString::fromLatin1(policy) << start << QString::fromUtf8(actions).split(u';') << position
                          << (expected.isEmpty() ? QStringList() : expected.split(QStringLiteral(", ")));
    };
    // The presses are 10 ms apart, inside the first press's wait: both borders show at once and
    // the two moves land in order, 4 then 5.
    row("two quick presses on suivant move two texts", "reader", 3, "down:suivant:left;wait:10;down:suivant:left", 5,
        "press suivant, press suivant, click, display 4, click, display 5");
    // The second step is checked when its own wait ends, finds N reached and so clicks without a
    // display.
    row("the second press on suivant finds N reached", "reader", 29, "down:suivant:left;wait:10;down:suivant:left", 30,
        "press suivant, press suivant, click, display 30, click");
    row("End during next", "reader", 29, "down:suivant:left;wait:10;key:End", 30,
        "press suivant, press dernier, click, display 30, click");
    row("ten forward twice", "reader", 20, "down:suivant:right;wait:5;down:suivant:right", 30,
        "press suivant, press suivant, click, display 30, click");
    row("selections: Home during previous", "selections", 2, "down:precedent:left;wait:10;key:Home", 1,
        "press precedent, press premier, click, display 1, click");
    row("selections: ten back twice", "selections", 15, "down:precedent:right;wait:10;key:Up", 5,
        "press precedent, press precedent, click, display 5, click");
    row("own texts: next during next at N-1", "own", 29, "down:suivant:left;wait:10;key:Right", 30,
        "press suivant, press suivant, click, display 30");
    // The press's wait ends before the flash's, so 16 shows first and the go-to then lands on 7.
    row("a press during the flash moves first, the go-to after", "reader", 15, "goto:7;wait:50;down:suivant:left", 7,
        "flash, press suivant, click, display 16, display 7, click");
    // The second go-to finds the position already at 7 and shows nothing more.
    row("the same go-to twice shows its text once", "selections", 15, "goto:7;wait:50;goto:7", 7,
        "click, flash, click, flash, display 7");
    // N drops to 20 before the flash ends, so the go-to to 30 is dropped without a display.
    row("a go-to past a deletion is dropped", "own", 15, "goto:30;wait:50;count:20", 15, "click, flash");
    row("a step past a deletion is dropped", "own", 29, "down:suivant:left;wait:5;count:29", 29,
        "press suivant, click");
    // The silence an arrow key asks for belongs to its own press effect.
    row("Left then a click on suivant", "reader", 15, "key:Left;wait:5;down:suivant:left", 15,
        "display 14, press precedent, press suivant, click, display 15");
    row("a click on suivant then Left", "reader", 15, "down:suivant:left;wait:5;key:Left", 15,
        "press suivant, display 14, press precedent, click, display 15");
    // Leaving within the press's wait drops the move, the click and the display.
    row("leaving during a press effect", "reader", 15, "down:suivant:left;wait:10;cancel", 15, "press suivant");
    row("leaving during the flash", "own", 15, "goto:3;wait:100;cancel", 15, "click, flash");
    row("leaving during both", "selections", 15, "goto:3;wait:100;down:precedent:right;wait:10;cancel", 15,
        "click, flash, press precedent");
  }
  void pressDuringAWait() {
    QFETCH(QString, policy);
    QFETCH(int, start);
    QFETCH(QStringList, actions);
    QFETCH(int, position);
    QFETCH(QStringList, events);

    Routines routines;
    RecordingFeedback feedback;
    Navigation nav(policyNamed(policy), routines, feedback);
    // Every display also checks that the position lies within 1..N at that moment.
    nav.setDisplay([&] {
      feedback.events.append(QStringLiteral("display %1").arg(nav.position()));
      QVERIFY(nav.position() >= 1 && nav.position() <= nav.count());
    });
    nav.setCount(30);
    nav.setPosition(start);
    // Actions follow one another with no time between them except their own "wait" steps; the
    // final 1000 ms lets every wait end.
    for (const QString& action : actions) perform(nav, feedback, action);
    feedback.elapse(nav, 1000);
    QCOMPARE(nav.position(), position);
    QCOMPARE(feedback.events, events);
    QVERIFY(!nav.busy());
    QVERIFY(feedback.bordered.isEmpty());
    QVERIFY(!feedback.flashing);
  }

  // A border or a flash stays on until the last wait that asked for it is over.
  void looksLastUntilTheLastWait() {
    Routines routines;
    RecordingFeedback feedback;
    Navigation nav(navigation::kSelections, routines, feedback);
    nav.setCount(30);
    nav.setPosition(15);
    // Clock at 0; the first press effect ends somewhere between 20 and 30 ms, as the checks below
    // show.
    nav.next(Qt::LeftButton);
    feedback.elapse(nav, 20);
    nav.next(Qt::LeftButton);
    feedback.elapse(nav, 10);  // the first press effect is over
    // At 30 ms the first move has landed, but the second press keeps the border on until its own
    // wait ends at 50 ms.
    QCOMPARE(nav.position(), 16);
    QVERIFY(feedback.bordered.contains(QStringLiteral("suivant")));
    feedback.elapse(nav, 20);
    QCOMPARE(nav.position(), 17);
    QVERIFY(feedback.bordered.isEmpty());

    // The flash of a go-to lasts between 150 and 210 ms, as the checks below show: the first ends
    // by 260 ms while the second keeps flashing.
    nav.goTo(QStringLiteral("3"));
    feedback.elapse(nav, 150);
    nav.goTo(QStringLiteral("5"));
    feedback.elapse(nav, 60);  // the first flash is over
    QCOMPARE(nav.position(), 3);
    QVERIFY(feedback.flashing);
    feedback.elapse(nav, 150);
    QCOMPARE(nav.position(), 5);
    QVERIFY(!feedback.flashing);
  }

  // The caption names the position with its ordinal; below 1 the ordinal last composed
  // is used again, and an emptied one leaves the caption starting with " bêtise".
  void caption() {
    Routines routines;
    RecordingFeedback feedback;
    Navigation nav(navigation::kReader, routines, feedback);
    nav.setCount(273);
    nav.setPosition(1);
    // Text 1 gets its own ordinal with no leading space; other positions start with a space.
    QCOMPARE(nav.caption(), QStringLiteral("1ère bêtise sur 273"));
    nav.setPosition(5);
    QCOMPARE(nav.caption(), QStringLiteral(" 5ème bêtise sur 273"));
    // Below 1 the ordinal held in routines.texte_ordinal is reused, so clearing it is seen in the
    // next caption.
    nav.setPosition(0);
    QCOMPARE(nav.caption(), QStringLiteral(" 5ème bêtise sur 273"));
    routines.texte_ordinal.clear();
    QCOMPARE(nav.caption(), QStringLiteral(" bêtise sur 273"));
  }
};

QTEST_APPLESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
