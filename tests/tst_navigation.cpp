#include "core/routines.h"
#include "core/navigation.h"

#include <QTest>

namespace {

// Records what the bar would show and play; can run one more operation inside the next
// press effect, as a press dispatched during the 25 ms wait does.
class RecordingFeedback final : public NavigationFeedback {
 public:
  void showPress(NavButton button) override {
    static const char* const names[] = {"premier", "precedent", "suivant", "dernier"};
    events.append(QStringLiteral("press ") + QLatin1String(names[static_cast<int>(button)]));
    if (duringNextPress) {
      auto nested = std::move(duringNextPress);
      duringNextPress = nullptr;
      nested();
    }
  }
  void flashGoTo() override { events.append(QStringLiteral("flash")); }
  void clickSound() override { events.append(QStringLiteral("click")); }

  QStringList events;
  std::function<void()> duringNextPress;
};

NavigationPolicy policyNamed(const QString& name) {
  if (name == u"selections") return navigation::kSelections;
  if (name == u"own") return navigation::kOwnTexts;
  return navigation::kReader;
}

Qt::MouseButton buttonNamed(QStringView name) {
  if (name == u"right") return Qt::RightButton;
  if (name == u"middle") return Qt::MiddleButton;
  return Qt::LeftButton;
}

int keyNamed(QStringView name) {
  static const QHash<QString, int> keys{{"Enter", Qt::Key_Return}, {"End", Qt::Key_End},   {"Home", Qt::Key_Home},
                                        {"Left", Qt::Key_Left},    {"Up", Qt::Key_Up},     {"Right", Qt::Key_Right},
                                        {"Down", Qt::Key_Down},    {"PageUp", Qt::Key_PageUp}};
  return keys.value(name.toString(), Qt::Key_unknown);
}

// "down:suivant:right", "click:premier", "key:Up", "goto:  7".
void perform(Navigation& nav, const QString& action) {
  const QString kind = action.section(u':', 0, 0);
  const QString rest = action.section(u':', 1);
  if (kind == u"goto") {
    nav.goTo(rest);
  } else if (kind == u"key") {
    nav.keyDown(keyNamed(rest), QString());
  } else if (kind == u"click") {
    if (rest == u"premier") nav.first();
    if (rest == u"dernier") nav.last();
  } else if (kind == u"down") {
    const Qt::MouseButton button = buttonNamed(rest.section(u':', 1, 1));
    if (rest.startsWith(u"precedent")) nav.previous(button);
    if (rest.startsWith(u"suivant")) nav.next(button);
  }
}

}  // namespace

class TestNavigation : public QObject {
  Q_OBJECT

 private slots:
  // Every move of the bar on the three screens: what moves, what flashes, what sounds,
  // and what stays untouched at the ends of the list.
  void moves_data() {
    QTest::addColumn<QString>("policy");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("silence");  // sans_bruitage afterwards

    // Actions are separated by ";", the events expected by ", ".
    const auto row = [](const char* name, const char* policy, int count, int start, const char* actions,
                        int position, const char* events, int silence = 0) {
      const QString expected = QLatin1String(events);
      QTest::newRow(name) << QString::fromLatin1(policy) << count << start
                          << QString::fromUtf8(actions).split(u';')
                          << position << (expected.isEmpty() ? QStringList() : expected.split(QStringLiteral(", ")))
                          << silence;
    };

    for (const char* screen : {"reader", "selections"}) {
      for (const char* action : {"click:premier", "click:dernier", "down:precedent:left", "down:precedent:right",
                                 "down:suivant:left", "down:suivant:right", "down:precedent:middle",
                                 "down:suivant:middle", "key:Home", "key:End", "key:Up", "key:Down", "goto:1"}) {
        QTest::addRow("%s N=1 %s", screen, action)
            << screen << 1 << 1 << QStringList{action} << 1 << QStringList() << 0;
      }
      QTest::addRow("%s N=1 Left keeps silence asked", screen)
          << screen << 1 << 1 << QStringList{"key:Left"} << 1 << QStringList() << 1;
    }

    row("reader right on precedent at 11", "reader", 30, 11, "down:precedent:right", 1,
        "display 1, press precedent, click");
    row("reader right on precedent at 10", "reader", 30, 10, "down:precedent:right", 10, "press precedent, click");
    row("reader middle on precedent", "reader", 30, 15, "down:precedent:middle", 15, "press precedent, click");
    row("reader right on suivant at N-10", "reader", 30, 20, "down:suivant:right", 30,
        "press suivant, click, display 30");
    row("reader right on suivant at N-9", "reader", 30, 21, "down:suivant:right", 21, "");
    row("reader middle on suivant", "reader", 30, 15, "down:suivant:middle", 15, "");
    row("reader Up on 15", "reader", 30, 15, "key:Up", 5, "display 5, press precedent, click");
    row("reader Down on 15", "reader", 30, 15, "key:Down", 25, "press suivant, click, display 25");
    row("reader Left on 15 is silent", "reader", 30, 15, "key:Left", 14, "display 14, press precedent");
    row("reader Right on 15 is silent", "reader", 30, 15, "key:Right", 16, "press suivant, display 16");
    row("Left on 1 then suivant is silent", "reader", 30, 1, "key:Left;down:suivant:left", 2,
        "press suivant, display 2");
    row("Left on 1 silences the selections screen too", "selections", 30, 1, "key:Left;click:dernier;click:premier",
        1, "press dernier, display 30, press premier, click, display 1");
    row("Home on 1, End on N", "reader", 30, 1, "key:Home;click:dernier;key:End", 30,
        "press dernier, click, display 30");
    row("other keys do nothing", "reader", 30, 15, "key:PageUp", 15, "");

    for (const char* typed : {"0", "", "abc", "-3", "31", "15", "0.4", "30.6", ".", "- 7"})
      QTest::addRow("reader go-to \"%s\" is ignored", typed)
          << "reader" << 30 << 15 << QStringList{QStringLiteral("goto:") + typed} << 15 << QStringList() << 0;
    for (const char* typed : {"  7", "7abc", "\t7", "7.", "+7", "7.4", "6.5001", "0007"})
      QTest::addRow("reader go-to \"%s\" shows 7", typed)
          << "reader" << 30 << 15 << QStringList{QStringLiteral("goto:") + typed} << 7
          << QStringList{"flash", "display 7", "click"} << 0;
    row("reader go-to 7.5 rounds to even", "reader", 30, 15, "goto:7.5", 8, "flash, display 8, click");
    row("reader go-to 2.5 rounds to even", "reader", 30, 15, "goto:2.5", 2, "flash, display 2, click");
    row("reader go-to 0.6 is text 1", "reader", 30, 15, "goto:0.6", 1, "flash, display 1, click");
    row("go-to keeps silence asked", "reader", 30, 1, "key:Left;key:Enter", 1, "", 1);

    row("selections right on precedent at 10", "selections", 30, 10, "down:precedent:right", 10,
        "press precedent, click");
    row("selections right on precedent at 11", "selections", 30, 11, "down:precedent:right", 1,
        "press precedent, click, display 1");
    row("selections right on suivant at N-5", "selections", 30, 25, "down:suivant:right", 25, "press suivant, click");
    row("selections right on suivant at N-10", "selections", 30, 20, "down:suivant:right", 30,
        "press suivant, click, display 30");
    row("selections middle on suivant", "selections", 30, 15, "down:suivant:middle", 15, "press suivant, click");
    row("selections Left on 15", "selections", 30, 15, "key:Left", 14, "press precedent, display 14");
    row("selections go-to sounds first", "selections", 30, 15, "goto:7", 7, "click, flash, display 7");
    row("own texts go-to rounds", "own", 30, 15, "goto:2.5", 2, "click, flash, display 2");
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
    nav.setDisplay([&] { feedback.events.append(QStringLiteral("display %1").arg(nav.position())); });
    nav.setCount(count);
    nav.setPosition(start);
    for (const QString& action : actions) perform(nav, action);
    QCOMPARE(nav.position(), position);
    QCOMPARE(feedback.events, events);
    QCOMPARE(int(routines.sans_bruitage), silence);
  }

  // A press handled during the press effect of another moves first; the interrupted
  // move is checked again when it is applied, so the position stays within 1..N.
  void pressDuringPressEffect_data() {
    QTest::addColumn<QString>("policy");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("displays");

    const auto row = [](const char* name, const char* policy, int start, const char* outer, const char* inner,
                        int position, int displays) {
      QTest::newRow(name) << QString::fromLatin1(policy) << start << QString::fromLatin1(outer)
                          << QString::fromLatin1(inner) << position << displays;
    };
    row("two quick presses on suivant", "reader", 3, "down:suivant:left", "down:suivant:left", 5, 2);
    row("second press reaches N first", "reader", 29, "down:suivant:left", "down:suivant:left", 30, 1);
    row("End during next", "reader", 29, "down:suivant:left", "key:End", 30, 1);
    row("ten forward twice", "reader", 20, "down:suivant:right", "down:suivant:right", 30, 1);
    row("selections: Home during previous", "selections", 2, "down:precedent:left", "key:Home", 1, 1);
    row("selections: ten back twice", "selections", 15, "down:precedent:right", "key:Up", 5, 1);
    row("own texts: next during next at N-1", "own", 29, "down:suivant:left", "key:Right", 30, 1);
  }
  void pressDuringPressEffect() {
    QFETCH(QString, policy);
    QFETCH(int, start);
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    QFETCH(int, position);
    QFETCH(int, displays);

    Routines routines;
    RecordingFeedback feedback;
    Navigation nav(policyNamed(policy), routines, feedback);
    int shown = 0;
    nav.setDisplay([&] {
      ++shown;
      QVERIFY(nav.position() >= 1 && nav.position() <= 30);
    });
    nav.setCount(30);
    nav.setPosition(start);
    feedback.duringNextPress = [&] { perform(nav, inner); };
    perform(nav, outer);
    QCOMPARE(nav.position(), position);
    QCOMPARE(shown, displays);
  }

  // The caption names the position with its ordinal; below 1 the ordinal last composed
  // is used again, and an emptied one leaves the caption starting with " bêtise".
  void caption() {
    Routines routines;
    RecordingFeedback feedback;
    Navigation nav(navigation::kReader, routines, feedback);
    nav.setCount(273);
    nav.setPosition(1);
    QCOMPARE(nav.caption(), QStringLiteral("1ère bêtise sur 273"));
    nav.setPosition(5);
    QCOMPARE(nav.caption(), QStringLiteral(" 5ème bêtise sur 273"));
    nav.setPosition(0);
    QCOMPARE(nav.caption(), QStringLiteral(" 5ème bêtise sur 273"));
    routines.texte_ordinal.clear();
    QCOMPARE(nav.caption(), QStringLiteral(" bêtise sur 273"));
  }
};

QTEST_APPLESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
