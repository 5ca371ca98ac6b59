// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/catalogue.h"
#include "delivered.h"

#include <QTest>

// Checks the catalogue's fixed wording and its digit mapping for the menu modules, plus the total
// number of delivered texts. Each data function fills a table whose rows run one at a time through
// the test of the same name, read with QFETCH. The titles rows give, for each listed module, the
// title, the day phrase and the "extracted from" name. The digits rows pair a menu character with
// the module it names, using -1 for none. The comments test has no table.
class TestCatalogue : public QObject {
  Q_OBJECT

 private slots:
  // The three names of a module differ where the wording says so, accents included.
  void titles_data() {
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("dayPhrase");
    QTest::addColumn<QString>("extractedFrom");
    // The third column drops the accent of "Elèves", while the title and the day phrase keep it.
    QTest::newRow("pupils") << 0 << "Le Farfelume des Elèves"
                            << "le Farfelume des Elèves"
                            << "Farfelume des Eleves";
    QTest::newRow("uniform") << 2 << "Le Farfelume de l'Uniforme"
                             << "le Farfelume de l'Uniforme"
                             << "Farfelume de l'Uniforme";
    // Only the day phrase turns to the singular, "en Blouse Blanche".
    QTest::newRow("medical") << 3 << "Le Farfelume des Blouses Blanches"
                             << "le Farfelume en Blouse Blanche"
                             << "Farfelume des Blouses Blanches";
    QTest::newRow("administration") << 4 << "Le Farfelume de l'Administration"
                                    << "le Farfelume Administratif"
                                    << "Farfelume de l'Administration";
    QTest::newRow("press") << 5 << "Le Farfelume de la Presse"
                           << "le Farfelume de la Presse"
                           << "Farfelume de la Presse";
    QTest::newRow("misc") << 6 << "Le Farfelume Divers"
                          << "le Farfelume Divers"
                          << "Farfelume Divers";
  }
  void titles() {
    QFETCH(int, module);
    QFETCH(QString, title);
    QFETCH(QString, dayPhrase);
    QFETCH(QString, extractedFrom);
    QCOMPARE(catalogue::moduleTitle(module), title);
    QCOMPARE(catalogue::dayPhrase(module), dayPhrase);
    QCOMPARE(catalogue::extractedFromTitle(module), extractedFrom);
  }

  // Module digits name modules 0..6 only; the other menu entries and non-digits name none.
  void digits_data() {
    QTest::addColumn<QChar>("digit");
    QTest::addColumn<int>("module");
    // '0' plus m gives the characters '0' to '6'; for example, m = 3 gives '3' in the row named
    // "3".
    for (int m = 0; m < 7; ++m) QTest::newRow(qPrintable(QString::number(m))) << QChar(u'0' + m) << m;
    QTest::newRow("7") << QChar(u'7') << -1;
    QTest::newRow("8") << QChar(u'8') << -1;
    QTest::newRow("9") << QChar(u'9') << -1;
    QTest::newRow("slash") << QChar(u'/') << -1;
    QTest::newRow("letter") << QChar(u'a') << -1;
  }
  void digits() {
    QFETCH(QChar, digit);
    QFETCH(int, module);
    // value_or(-1) turns an empty result into -1, so the rows that name no module compare equal.
    QCOMPARE(catalogue::moduleOfDigit(digit).value_or(-1), module);
    // The reverse mapping is checked only for real modules, so each digit and module must
    // round-trip.
    if (module >= 0) QCOMPARE(catalogue::moduleDigit(module), digit);
  }

  // Two-line comments are joined by one CR and nothing else; entry 3 is one line.
  void comments() {
    const QString first = catalogue::menuComment(0);
    // 117 characters with the one CR at index 64 means a 64-character first line and a
    // 52-character second line.
    QCOMPARE(first.size(), 117);
    QCOMPARE(first.indexOf(u'\r'), 64);
    QCOMPARE(first.count(u'\r'), 1);
    QVERIFY(!first.contains(u'\n'));
    QVERIFY(!catalogue::menuComment(3).contains(u'\r'));
    QCOMPARE(catalogue::menuComment(7),
             QStringLiteral("Les bêtises que vous avez sélectionnées dans les différents farfelumes."));
    QCOMPARE(catalogue::menuComment(9),
             QStringLiteral("Vous pouvez ajouter ou effacer vos propres textes dans ce module."));
    int total = 0;
    for (int m = 0; m < 7; ++m) total += delivered::textCount(m);
    QCOMPARE(total, 1654);
  }
};

// No application object is created, since these checks use no widgets or event loop.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
