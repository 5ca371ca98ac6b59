// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/catalogue.h"
#include "collection/collection.h"
#include "collection/textblob.h"
#include "delivered.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The rules every built-in text follows, checked on the delivered files and on the
// collection as the program loads it. Failures name the module, the text and the rule.
namespace {

// Every text may use only these characters, and each of them must appear in at least one text, so
// a character added here needs a text that uses it.
const QString kAllowed = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !\"$%'()+,-./:;=?"
    "àâçèéêëîïôùûÀÇÉÊ°²");

// One rule per module, checked against the loaded collection.
struct ModuleRule {
  // Exact length of the module's longest text: no text may be longer, and some text must reach it.
  int longest;
  // Every other text of the module must be strictly longer than this one.
  QString shortest;   // the first sample
  QString other;      // the second sample
  // When true, text 1 of the module must be the second sample; when false, the second sample only
  // has to be present somewhere.
  bool otherIsFirst;  // the second sample is text 1
};

// Built once and indexed by module number, so it needs one entry for each module below
// catalogue::kModuleCount.
const std::array<ModuleRule, 7>& rules() {
  static const std::array<ModuleRule, 7> table{{
      {242, QStringLiteral("Le Cuba cultive le cigare."),
       QStringLiteral("La couleuvre mange tout ce qui lui tombe sous la main."), false},
      {304, QStringLiteral("Effacez ce que j'ai dit."),
       QStringLiteral("Mais, Mademoiselle, l'Université aussi a ses règles !"), false},
      {236, QStringLiteral("Le pendu est mort noyé."),
       QStringLiteral("S'est porté volontaire alors qu'il n'avait pas été désigné."), false},
      {188, QStringLiteral("Mon foie a mal au ventre."), QStringLiteral("J'ai toujours été hémophile de la fesse."),
       false},
      {405, QStringLiteral("Me voici avec ma plume."),
       QStringLiteral("Le tiers provisionnel n'est pas une suggestion de payer, mais un commandement."), true},
      {159, QStringLiteral("Les pieds de Damoclès."),
       QStringLiteral("Les enquêteurs pensent qu'il s'est suicidé pour mettre fin à ses jours."), true},
      {326, QStringLiteral("- Etes vous mort ?"),
       QStringLiteral("Un organisme unicellulaire le bat sur les tests de QI."), false},
  }};
  return table;
}

// Prefix for failure messages, with the text numbered from 1 as the loops below count.
QString where(int module, int number) { return QStringLiteral("module %1, text %2: ").arg(module).arg(number); }

// Fills the administration module from the built-in string table after loading the built-in lists,
// so the tests see the same collection the program sees.
Collection loadedCollection() {
  Collection collection = Collection::builtIn();
  completeAdministration(collection, StringTable::builtIn());
  return collection;
}

}  // namespace

class TestTexts : public QObject {
  Q_OBJECT

 private slots:
  // The delivered files are JSON arrays of strings, one string a line, and the program
  // loads exactly what they hold, module 4 through its string table.
  void filesMatchTheLoadedCollection() {
    const Collection collection = loadedCollection();
    for (int m = 0; m < catalogue::kModuleCount; ++m) {
      const QString path =
          qEnvironmentVariable("FARFELUME_SOURCE_DIR") + QStringLiteral("/collection/texts/%1.json").arg(m);
      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
      const QByteArray bytes = file.readAll();
      // fromJson fills this in, and the check below reports the parser's message together with the
      // file's path.
      QJsonParseError error{};
      const QJsonArray array = QJsonDocument::fromJson(bytes, &error).array();
      QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(path + QStringLiteral(": ") + error.errorString()));
      // One string per line between a line holding "[" and a line holding "]": a file of 3 texts
      // has 5 newlines, including the one at its end.
      QCOMPARE(bytes.count('\n'), array.size() + 2);
      QStringList texts;
      for (const QJsonValue& v : array) {
        QVERIFY2(v.isString(), qPrintable(path + QStringLiteral(": an entry is not a string")));
        texts.append(v.toString());
      }
      // Compares whole lists, so the order and the count must match as well as the texts.
      QCOMPARE(collection.texts(m), texts);
    }
  }

  // Counts per module and in all; module 4 holds the string table's entries in order.
  void counts() {
    const Collection collection = loadedCollection();
    int builtInLists = 0;
    for (int m = 0; m < catalogue::kModuleCount; ++m) {
      QVERIFY2(collection.count(m) == delivered::textCount(m),
               qPrintable(QStringLiteral("module %1 holds %2 texts, not %3")
                              .arg(m)
                              .arg(collection.count(m))
                              .arg(delivered::textCount(m))));
      // Counts every module except the administration one, which is filled from the string table.
      if (m != catalogue::kAdministrationModule) builtInLists += collection.count(m);
    }
    // The built-in lists hold 1228 texts; adding the string table's 426 entries gives the total of
    // 1654.
    QCOMPARE(builtInLists, 1228);
    QCOMPARE(collection.totalCount(), 1654);
    const StringTable table = StringTable::builtIn();
    QCOMPARE(table.size(), StringTable::kEntries);
    // String-table entries are numbered from 1 and collection texts from 0, so entry 1 is text
    // index 0 and entry 426 is index 425.
    QCOMPARE(collection.text(4, 0), table.entry(1));
    QCOMPARE(collection.text(4, 425), table.entry(426));
    // Text index 93 of module 4 reaches 405, the upper bound checked for every text and the
    // longest value in module 4's rule.
    QCOMPARE(collection.text(4, 93).size(), 405);
  }

  // One line of the allowed characters, 18 to 405 long, never starting with a space.
  void charactersAndLengths() {
    const Collection collection = loadedCollection();
    QSet<QChar> used;
    int endingInSpaces = 0;
    for (int m = 0; m < catalogue::kModuleCount; ++m) {
      for (int k = 1; k <= collection.count(m); ++k) {
        const QString& t = collection.text(m, k - 1);
        for (QChar c : t) {
          QVERIFY2(
              kAllowed.contains(c),
              qPrintable(where(m, k) +
                         QStringLiteral("character U+%1 is not allowed").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
          used.insert(c);
        }
        // The 18..405 range holds for every module; the next check applies the module's own
        // tighter limit.
        QVERIFY2(t.size() >= 18 && t.size() <= 405,
                 qPrintable(where(m, k) + QStringLiteral("length %1 outside 18..405").arg(t.size())));
        QVERIFY2(t.size() <= rules()[std::size_t(m)].longest,
                 qPrintable(where(m, k) + QStringLiteral("longer than the module's longest")));
        QVERIFY2(!t.startsWith(u' '), qPrintable(where(m, k) + QStringLiteral("starts with a space")));
        // One or two trailing spaces are allowed; three or more fail.
        QVERIFY2(!t.endsWith(QStringLiteral("   ")),
                 qPrintable(where(m, k) + QStringLiteral("ends with more than two spaces")));
        if (t.endsWith(u' ')) ++endingInSpaces;
      }
    }
    // Across the whole collection, between 2 and 6 texts may end in a space.
    QVERIFY2(endingInSpaces >= 2 && endingInSpaces <= 6,
             qPrintable(QStringLiteral("%1 texts end in spaces").arg(endingInSpaces)));
    for (QChar c : kAllowed)
      QVERIFY2(used.contains(c), qPrintable(QStringLiteral("character '%1' is never used").arg(c)));
  }

  // Samples in place, the first sample the shortest text, the longest of its exact length.
  void samplesAndExtremes() {
    const Collection collection = loadedCollection();
    for (int m = 0; m < catalogue::kModuleCount; ++m) {
      const ModuleRule& rule = rules()[std::size_t(m)];
      const QStringList& texts = collection.texts(m);
      QVERIFY2(texts.contains(rule.shortest), qPrintable(QStringLiteral("module %1: first sample missing").arg(m)));
      QVERIFY2(texts.contains(rule.other), qPrintable(QStringLiteral("module %1: second sample missing").arg(m)));
      // Only modules whose rule sets otherIsFirst fix the position of the second sample.
      if (rule.otherIsFirst)
        QVERIFY2(texts.first() == rule.other,
                 qPrintable(QStringLiteral("module %1: text 1 is not the second sample").arg(m)));
      int longest = 0;
      for (int k = 1; k <= texts.size(); ++k) {
        const QString& t = texts[k - 1];
        longest = std::max<int>(longest, t.size());
        // Only a text equal to the shortest sample is exempt, so any other text of the same length
        // fails.
        if (t != rule.shortest)
          QVERIFY2(t.size() > rule.shortest.size(),
                   qPrintable(where(m, k) + QStringLiteral("not longer than the shortest sample")));
      }
      QVERIFY2(
          longest == rule.longest,
          qPrintable(QStringLiteral("module %1: longest text is %2, not %3").arg(m).arg(longest).arg(rule.longest)));
    }
  }

  // No text stands twice, except texts 15 and 39 of module 2, which are the same.
  void duplicates() {
    const Collection collection = loadedCollection();
    // Maps each text to where it was first seen. The map is shared across modules, so the same
    // text in two modules also fails.
    QHash<QString, QString> seen;
    for (int m = 0; m < catalogue::kModuleCount; ++m) {
      for (int k = 1; k <= collection.count(m); ++k) {
        const QString& t = collection.text(m, k - 1);
        const QString here = where(m, k);
        // Text 39 of module 2 must equal text 15, found at index 14. Continuing skips both the
        // duplicate check and the insertion for it.
        if (m == 2 && k == 39) {
          QCOMPARE(t, collection.text(2, 14));
          continue;
        }
        QVERIFY2(!seen.contains(t), qPrintable(here + QStringLiteral("same as ") + seen.value(t)));
        seen.insert(t, here);
      }
    }
  }

  // The program carries the texts as one block made at build time, whose strings point
  // into it: it keeps any lists exactly, empty ones, empty texts and characters beyond
  // 16 bits included.
  void blockKeepsTheLists_data() {
    QTest::addColumn<QList<QStringList>>("lists");
    QTest::newRow("no list") << QList<QStringList>{};
    QTest::newRow("one empty list") << QList<QStringList>{{}};
    QTest::newRow("empty lists around texts")
        << QList<QStringList>{{}, {QStringLiteral("Un."), QStringLiteral("Deux.")}, {}, {QStringLiteral("Trois.")}, {}};
    QTest::newRow("empty text, quotes, line break, beyond 16 bits")
        << QList<QStringList>{{QString(), QStringLiteral("\"Guillemets\" et \\"), QStringLiteral("A\nB"),
                               QStringLiteral("Rire \U0001F600 !")}};
  }
  void blockKeepsTheLists() {
    QFETCH(QList<QStringList>, lists);
    const QByteArray block = textblob::make(lists);
    QCOMPARE(textblob::listCount(block), lists.size());
    for (qsizetype i = 0; i < lists.size(); ++i) QCOMPARE(textblob::list(block, int(i)), lists[i]);
    // Out-of-range indexes give an empty list, both one past the last list and -1.
    QVERIFY(textblob::list(block, int(lists.size())).isEmpty());
    QVERIFY(textblob::list(block, -1).isEmpty());
  }

  // A block that is cut short, foreign, or whose tables point outside it holds nothing.
  void damagedBlockHoldsNothing() {
    const QByteArray block = textblob::make({{QStringLiteral("Premier texte.")}, {QStringLiteral("Second.")}});
    QCOMPARE(textblob::listCount(block), 2);
    QCOMPARE(textblob::listCount(block.left(block.size() - 1)), 0);
    // The block cut down to its first 16 bytes.
    QCOMPARE(textblob::listCount(block.left(16)), 0);
    QByteArray foreign = block;
    // Changing the second byte makes the block look as if textblob::make had not made it, and then
    // it must hold no lists.
    foreign[1] = 'X';
    QCOMPARE(textblob::listCount(foreign), 0);
    QByteArray pastTheEnd = block;
    const quint32 tooFar = 1000;
    // The offset follows the block's layout, so a change to that layout means changing this offset
    // too.
    std::memcpy(pastTheEnd.data() + 16 + 3 * 4 + 2 * 4, &tooFar, 4);  // where the second text ends
    QCOMPARE(textblob::listCount(pastTheEnd), 0);
    // Even the list whose own text was not changed reads as empty, because the whole block is
    // rejected.
    QVERIFY(textblob::list(pastTheEnd, 1).isEmpty());
  }

  // The build makes the block from the JSON files whatever texts they hold, read as JSON
  // reads them (escapes included), and stops with the file's name when one is not an array
  // of strings.
  void blockMadeFromJson() {
    QTemporaryDir dir;
    // Writes bytes under the temporary folder and returns the path even when the write fails; the
    // tool run then fails on that file.
    const auto file = [&dir](const QString& name, const QByteArray& bytes) {
      const QString path = dir.filePath(name);
      QFile f(path);
      if (f.open(QIODevice::WriteOnly)) f.write(bytes);
      return path;
    };
    // Runs the prepare tool with "texts", the output path and the input files. It succeeds only if
    // the tool finishes within 30 s, exits normally and returns 0. Its standard error is kept when
    // asked for.
    const auto prepare = [&dir](const QStringList& inputs, QString* errors = nullptr) {
      QProcess tool;
      tool.start(QStringLiteral(FARFELUME_TEST_PREPARE),
                 QStringList{QStringLiteral("texts"), dir.filePath(QStringLiteral("texts.bin"))} + inputs);
      const bool ok = tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
      if (errors) *errors = QString::fromLocal8Bit(tool.readAllStandardError());
      return ok;
    };
    const QString first = file(QStringLiteral("0.json"),
                               "[\n\"\\\"Oui\\\", dit-il \\u00e0 l'\\u00e9l\u00e8ve\\ud83d\\ude00.\",\n\"\"\n]\n");
    // An empty array still counts as a list, so the block holds two lists and the second one is
    // empty.
    const QString empty = file(QStringLiteral("1.json"), "[]");
    QVERIFY(prepare({first, empty}));
    QFile made(dir.filePath(QStringLiteral("texts.bin")));
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray block = made.readAll();
    QCOMPARE(textblob::listCount(block), 2);
    QCOMPARE(textblob::list(block, 0),
             QStringList({QStringLiteral("\"Oui\", dit-il à l'élève\U0001F600."), QString()}));
    QVERIFY(textblob::list(block, 1).isEmpty());

    // An unfinished array, an object and an array holding a number. Each one is written to 2.json
    // in turn, overwriting the last.
    for (const QByteArray& wrong :
         {QByteArray("[\"pas fini\""), QByteArray("{\"a\": \"b\"}"), QByteArray("[\"un\", 2]")}) {
      const QString bad = file(QStringLiteral("2.json"), wrong);
      QString errors;
      QVERIFY2(!prepare({first, bad}, &errors), wrong.constData());
      // The tool's message must name the bad file's path.
      QVERIFY2(errors.contains(bad), qPrintable(errors));
    }
    QString errors;
    // 3.json is never written, so a missing input must also stop the tool, with its name in the
    // message.
    QVERIFY(!prepare({first, dir.filePath(QStringLiteral("3.json"))}, &errors));
    QVERIFY2(errors.contains(QStringLiteral("3.json")), qPrintable(errors));
  }
};

// Runs without an application object; starting the tool needs only QProcess.
QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
