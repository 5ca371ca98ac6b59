// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/gatheredentry.h"

#include <QTest>

class TestGatheredEntry : public QObject {
  Q_OBJECT

 private slots:
  // The text, module digit not counted, sits after two, one or no line breaks.
  void thresholds_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("breaks");
    QTest::newRow("229") << 229 << 2;
    QTest::newRow("230") << 230 << 1;
    QTest::newRow("329") << 329 << 1;
    QTest::newRow("330") << 330 << 0;
  }
  void thresholds() {
    QFETCH(int, length);
    QFETCH(int, breaks);
    const QString text = QString(length, u'a');
    QCOMPARE(GatheredEntry::of(u'3' + text).caption, QString(breaks, u'\r') + text);
  }

  // The digit names the module under "Bêtise extraite du"; any other character none.
  void moduleLine_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("4") << "4Un texte" << QStringLiteral("Bêtise extraite du\rFarfelume de l'Administration");
    QTest::newRow("0, no accent") << "0Un texte" << QStringLiteral("Bêtise extraite du\rFarfelume des Eleves");
    QTest::newRow("7") << "7Un texte" << QString();
    QTest::newRow("letter") << "xUn texte" << QString();
  }
  void moduleLine() {
    QFETCH(QString, entry);
    QFETCH(QString, line);
    QCOMPARE(GatheredEntry::of(entry).moduleLine.value_or(QString()), line);
    QCOMPARE(GatheredEntry::of(entry).caption, QStringLiteral("\r\rUn texte"));
  }
};

QTEST_APPLESS_MAIN(TestGatheredEntry)
#include "tst_gatheredentry.moc"
