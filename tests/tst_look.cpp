// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestLook : public QObject {
  Q_OBJECT

 private slots:
  // The program's typeface is drawn with the first of its substitutes that is installed,
  // in the order Liberation Sans, Arimo, DejaVu Sans.
  void typefaceTakesTheFirstInstalledSubstitute() {
    look::installFontSubstitutes();
    const QStringList installed = QFontDatabase::families();
    QString expected;
    for (const QString& candidate :
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")}) {
      if (installed.contains(candidate)) {
        expected = candidate;
        break;
      }
    }
    if (expected.isEmpty()) QSKIP("none of the substitutes is installed");
    for (const qreal size : {look::kSmall, look::kMedium, look::kLarge})
      QCOMPARE(QFontInfo(look::font(size, true)).family(), expected);
  }

  // A shown caption breaks its lines on '\n', and the space before ; : ! ? becomes a
  // no-break space, so that a wrapped line never starts with the mark.
  void shownKeepsTheMarksOnTheirWordsLine_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("each mark") << QStringLiteral("a ; b : c ! d ?") << QStringLiteral("a%1; b%1: c%1! d%1?").arg(nbsp);
    QTest::newRow("dialogue") << QStringLiteral("- Il vient ? - Oui.")
                              << QStringLiteral("- Il vient%1? - Oui.").arg(nbsp);
    QTest::newRow("no space, time") << QStringLiteral("Ah! 12:30") << QStringLiteral("Ah! 12:30");
    QTest::newRow("first character") << QStringLiteral(": a") << QStringLiteral(": a");
    QTest::newRow("only the last space") << QStringLiteral("a  ;") << QStringLiteral("a %1;").arg(nbsp);
    QTest::newRow("lone CR") << QStringLiteral("a\rb ?") << QStringLiteral("a\nb%1?").arg(nbsp);
    QTest::newRow("other marks") << QStringLiteral("a , b . c") << QStringLiteral("a , b . c");
  }
  void shownKeepsTheMarksOnTheirWordsLine() {
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    QCOMPARE(look::shown(caption), expected);
  }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
