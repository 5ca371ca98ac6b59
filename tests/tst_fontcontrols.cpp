// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/context.h"
#include "doubles.h"
#include "screens/fontcontrols.h"
#include "ui/layout.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class TestFontControls : public QObject {
  Q_OBJECT

 private slots:
  // The cursor wraps at both ends of the list, and a cursor stored past the end of a
  // shorter list never names a font outside it.
  void cursorSteps_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("next");
    QTest::newRow("first") << 0 << 5 << 4 << 1;
    QTest::newRow("middle") << 2 << 5 << 1 << 3;
    QTest::newRow("last") << 4 << 5 << 3 << 0;
    QTest::newRow("one font") << 0 << 1 << 0 << 0;
    QTest::newRow("at the end of a shorter list") << 5 << 5 << 4 << 0;
    QTest::newRow("far past the end") << 300 << 5 << 4 << 0;
    QTest::newRow("largest stored cursor") << 32767 << 5 << 4 << 0;
    QTest::newRow("no font at all") << 0 << 0 << 0 << 0;
  }
  void cursorSteps() {
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, previous);
    QFETCH(int, next);
    QCOMPARE(fontchoice::previousIndex(index, count), previous);
    QCOMPARE(fontchoice::nextIndex(index, count), next);
  }

  // Each control steps as its caption says, the list is asked again at every step, every
  // step sounds, and the text always comes in 12 points bold while `nom_fonte` keeps its
  // own font.
  void controls() {
    TestPlatform test;
    test.fonts.names = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    FixedFonts& fonts = test.fonts;
    RecordingAudio& audio = test.audio;
    Context context(test.platform(), test.datas(), Collection());
    QWidget host;
    QLabel text(&host);
    FontControls controls(host, context, text, layout::Form::of(QStringLiteral("affichage")));
    auto* nom_fonte = host.findChild<QLabel*>(QStringLiteral("nom_fonte"));
    const QFont ownFont = nom_fonte->font();

    controls.apply({QStringLiteral("Beta"), 7});  // stored while more fonts were installed
    QCOMPARE(nom_fonte->text(), QStringLiteral("Beta"));
    QVERIFY(audio.played.isEmpty());

    const QList<std::tuple<const char*, const char*, int>> steps{
        {"label_fonte_moins", "Gamma", 2}, {"fonte_moins", "Beta", 1},        {"fonte_plus", "Gamma", 2},
        {"Label_fonte_plus", "Alpha", 0},  {"fonte_moins", "Gamma", 2},       {"fonte_normale", "MS Sans Serif", 0},
        {"fonte_plus", "Beta", 1},         {"nom_fonte", "MS Sans Serif", 0}, {"label_fonte_moins", "Gamma", 2},
    };
    for (const auto& [control, name, index] : steps) {
      QTest::mouseClick(host.findChild<QWidget*>(QLatin1String(control)), Qt::LeftButton);
      QCOMPARE(nom_fonte->text(), QLatin1String(name));
      QCOMPARE(text.font().family(), QLatin1String(name));
      QCOMPARE(int(controls.indice_fonte()), index);
      QCOMPARE(text.font().pointSizeF(), 12.0);
      QVERIFY(text.font().bold());
      QVERIFY(!text.font().italic());
      QCOMPARE(nom_fonte->font(), ownFont);
    }
    QCOMPARE(audio.played.size(), steps.size());

    fonts.names = {QStringLiteral("Delta"), QStringLiteral("Epsilon")};
    QTest::mouseClick(host.findChild<QWidget*>(QStringLiteral("fonte_plus")), Qt::LeftButton);
    QCOMPARE(nom_fonte->text(), QStringLiteral("Delta"));
    QCOMPARE(controls.preferences(), (DisplayPreferences{QStringLiteral("Delta"), 0}));
  }
};

QTEST_MAIN(TestFontControls)
#include "tst_fontcontrols.moc"
