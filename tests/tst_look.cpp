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
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
