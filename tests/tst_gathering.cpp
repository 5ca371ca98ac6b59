// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/collection.h"
#include "collection/datafolder.h"
#include "core/gathering.h"
#include "core/routines.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

Collection smallCollection() {
  std::array<QStringList, 7> lists;
  for (int m = 0; m < 7; ++m)
    for (int k = 1; k <= 6; ++k) lists[std::size_t(m)].append(QStringLiteral("m%1 t%2").arg(m).arg(k));
  lists[1][2] = QStringLiteral("Le PROFESSEUR a dit : la phrase magique.");
  lists[5][0] = QStringLiteral("On cherche la phrase magique partout, la phrase magique !");
  lists[3][1] = QStringLiteral("Une élève ÉLÉGANTE et un Eleve sans accent.");
  lists[6][4] = QStringLiteral("Texte qui finit par deux espaces  ");
  return Collection(lists);
}

void writeMarks(const QString& path, const QList<qint16>& entries) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  for (qint16 e : entries) {
    const char bytes[2] = {char(e & 0xFF), char((e >> 8) & 0xFF)};
    f.write(bytes, 2);
  }
}

}  // namespace

class TestGathering : public QObject {
  Q_OBJECT

 private slots:
  // Marked texts come tagged with their module digit, by module then by number; only 1
  // marks; entry 0 and the saved position are not texts; a short file lends nothing from
  // the file read before it.
  void gatherMarks() {
    QTemporaryDir dir;
    DataFolder datas(dir.path());
    writeMarks(datas.marksFile(0), {0, 1, 0, 0, 0, 0, 0, 1});         // text 1; saved position 1
    writeMarks(datas.marksFile(1), {1, 0, 2, -1, 0, 1, 1, 1, 1, 1});  // entry 0, values 2 and -1 ignored
    writeMarks(datas.marksFile(2), {0, 0, 0, 0, 0, 1});               // text 5
    writeMarks(datas.marksFile(3), {0});                              // short after a long one
    Routines routines;
    MarksFile::GatherBuffer buffer{};
    buffer.fill(1);
    const QStringList gathered = gathering::gatherMarks(smallCollection(), datas, routines, buffer);
    QCOMPARE(gathered, (QStringList{"0m0 t1", "1m1 t5", "1m1 t6", "2m2 t5"}));
    QCOMPARE(routines.chemin_selection, datas.marksFile(6));
  }

  // The answer is trimmed of spaces only and lower-cased, accented capitals included.
  void searchTerm_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("term");
    QTest::newRow("spaces around") << "  Girafe  "
                                   << "girafe";
    QTest::newRow("capitals") << "PROF"
                              << "prof";
    QTest::newRow("accented capital") << "ÉLÉGANTE"
                                      << "élégante";
    QTest::newRow("inner spaces kept") << " la  phrase "
                                       << "la  phrase";
    QTest::newRow("tab kept") << "\tmot"
                              << "\tmot";
    QTest::newRow("default") << "Entrez ici le texte recherché"
                             << "entrez ici le texte recherché";
    QTest::newRow("spaces only") << "    "
                                 << "";
    QTest::newRow("cancelled") << ""
                               << "";
  }
  void searchTerm() {
    QFETCH(QString, answer);
    QFETCH(QString, term);
    QCOMPARE(gathering::searchTerm(answer).value_or(QString()), term);
  }

  // The search ignores case but not accents, lists a text once, and keeps module order.
  void search_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("case ignored") << "prof" << QStringList{"1Le PROFESSEUR a dit : la phrase magique."};
    QTest::newRow("module 1 before 5, once each")
        << "la phrase magique"
        << QStringList{"1Le PROFESSEUR a dit : la phrase magique.",
                       "5On cherche la phrase magique partout, la phrase magique !"};
    QTest::newRow("accents kept: eleve") << "eleve" << QStringList{"3Une élève ÉLÉGANTE et un Eleve sans accent."};
    QTest::newRow("É matches é") << "élégante" << QStringList{"3Une élève ÉLÉGANTE et un Eleve sans accent."};
    QTest::newRow("trailing spaces searched") << "espaces  " << QStringList{"6Texte qui finit par deux espaces  "};
    QTest::newRow("nothing") << "girafe" << QStringList{};
  }
  void search() {
    QFETCH(QString, term);
    QFETCH(QStringList, found);
    QCOMPARE(gathering::SearchTexts(smallCollection()).find(term), found);
  }

  // The scanned form of every unit of the Basic Multilingual Plane, and of a few pairs and
  // multi-unit lower cases, is exactly the lower-case form that QString gives.
  void loweredFormOfEveryUnit() {
    const auto lowered = [](const QString& text) {
      std::string bytes;
      gathering::SearchTexts::appendLowered(text, bytes);
      return bytes;
    };
    const auto units = [](const QString& text) {
      std::string bytes;
      gathering::SearchTexts::appendUnits(text, bytes);
      return bytes;
    };
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
      const QString text{QChar(char16_t(u))};
      if (lowered(text) != units(text.toLower()))
        QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0'))));
    }
    for (const QString& text :
         {QStringLiteral("\U00010400 DESERET"), QStringLiteral("İSTANBUL"), QStringLiteral("ÉCOLE \U0001F600 ŒUF Ÿ"),
          QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")})
      QCOMPARE(lowered(text), units(text.toLower()));
  }

  // The search finds exactly the texts whose lower-case form contains the term unit for
  // unit, also where characters share their first bytes or a term holds half a pair.
  void searchAgreesWithLowerCaseContains() {
    std::array<QStringList, 7> lists;
    lists[0] = {QStringLiteral("Prix : 5 €"), QStringLiteral("Guillemet ‚bas‚"), QStringLiteral("ŒUF et œuf")};
    lists[2] = {QStringLiteral("Smile \U0001F600 !"), QStringLiteral("ŸEUX"), QStringLiteral("İstanbul")};
    lists[6] = {QStringLiteral("élève"), QStringLiteral("eleve"), QString()};
    const Collection collection(lists);
    const gathering::SearchTexts texts(collection);
    const QStringList terms{QStringLiteral("€"),    QStringLiteral("‚"),          QStringLiteral("œuf"),
                            QStringLiteral("ÿeux"), QStringLiteral("\U0001F600"), QString(QChar(0xDE00)),
                            QString(QChar(0xD83D)), QStringLiteral("i\u0307"),    QStringLiteral("i"),
                            QStringLiteral("ève"),  QStringLiteral("e"),          QStringLiteral("\u00e8"),
                            QStringLiteral(" !")};
    for (const QString& term : terms) {
      QStringList expected;
      for (int m = 0; m < 7; ++m)
        for (const QString& text : lists[std::size_t(m)])
          if (text.toLower().contains(term)) expected.append(QString::number(m) + text);
      QCOMPARE(texts.find(term), expected);
    }
  }

  // The no-match message breaks its lines with single CRs; the last line starts with a space.
  void messages() {
    QCOMPARE(gathering::noMatchPrompt(QStringLiteral("girafe")),
             QStringLiteral("Le texte\r'girafe'\r est introuvable !"));
    QCOMPARE(gathering::noSelectionTitle(), QStringLiteral("Aucune sélection"));
  }
};

QTEST_APPLESS_MAIN(TestGathering)
#include "tst_gathering.moc"
