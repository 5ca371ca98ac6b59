#include "collection/catalogue.h"
#include "delivered.h"
#include "collection/collection.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

// The rules every built-in text follows, checked on the delivered files and on the
// collection as the program loads it. Failures name the module, the text and the rule.
namespace {

const QString kAllowed = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !\"$%'()+,-./:;=?"
    "àâçèéêëîïôùûÀÇÉÊ°²");

struct ModuleRule {
  int longest;
  QString shortest;   // the first sample
  QString other;      // the second sample
  bool otherIsFirst;  // the second sample is text 1
};

const std::array<ModuleRule, 7>& rules() {
  static const std::array<ModuleRule, 7> table{{
      {242, QStringLiteral("Le Cuba cultive le cigare."),
       QStringLiteral("La couleuvre mange tout ce qui lui tombe sous la main."), false},
      {304, QStringLiteral("Effacez ce que j'ai dit."),
       QStringLiteral("Mais, Mademoiselle, l'Université aussi a ses règles !"), false},
      {236, QStringLiteral("Le pendu est mort noyé."),
       QStringLiteral("S'est porté volontaire alors qu'il n'avait pas été désigné."), false},
      {188, QStringLiteral("Mon foie a mal au ventre."), QStringLiteral("J'ai toujours été hémophile de la fesse."), false},
      {405, QStringLiteral("Me voici avec ma plume."),
       QStringLiteral("Le tiers provisionnel n'est pas une suggestion de payer, mais un commandement."), true},
      {159, QStringLiteral("Les pieds de Damoclès."),
       QStringLiteral("Les enquêteurs pensent qu'il s'est suicidé pour mettre fin à ses jours."), true},
      {326, QStringLiteral("- Etes vous mort ?"),
       QStringLiteral("Un organisme unicellulaire le bat sur les tests de QI."), false},
  }};
  return table;
}

QString where(int module, int number) { return QStringLiteral("module %1, text %2: ").arg(module).arg(number); }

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
      const QString path = qEnvironmentVariable("FARFELUME_SOURCE_DIR") + QStringLiteral("/collection/texts/%1.json").arg(m);
      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
      const QByteArray bytes = file.readAll();
      QJsonParseError error{};
      const QJsonArray array = QJsonDocument::fromJson(bytes, &error).array();
      QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(path + QStringLiteral(": ") + error.errorString()));
      QCOMPARE(bytes.count('\n'), array.size() + 2);
      QStringList texts;
      for (const QJsonValue& v : array) {
        QVERIFY2(v.isString(), qPrintable(path + QStringLiteral(": an entry is not a string")));
        texts.append(v.toString());
      }
      QCOMPARE(collection.texts(m), texts);
    }
  }

  // Counts per module and in all; module 4 holds the string table's entries in order.
  void counts() {
    const Collection collection = loadedCollection();
    int builtInLists = 0;
    for (int m = 0; m < catalogue::kModuleCount; ++m) {
      QVERIFY2(collection.count(m) == delivered::textCount(m),
               qPrintable(QStringLiteral("module %1 holds %2 texts, not %3").arg(m).arg(collection.count(m)).arg(delivered::textCount(m))));
      if (m != catalogue::kAdministrationModule) builtInLists += collection.count(m);
    }
    QCOMPARE(builtInLists, 1228);
    QCOMPARE(collection.totalCount(), 1654);
    const StringTable table = StringTable::builtIn();
    QCOMPARE(table.size(), StringTable::kEntries);
    QCOMPARE(collection.text(4, 0), table.entry(1));
    QCOMPARE(collection.text(4, 425), table.entry(426));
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
          QVERIFY2(kAllowed.contains(c), qPrintable(where(m, k) + QStringLiteral("character U+%1 is not allowed").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
          used.insert(c);
        }
        QVERIFY2(t.size() >= 18 && t.size() <= 405, qPrintable(where(m, k) + QStringLiteral("length %1 outside 18..405").arg(t.size())));
        QVERIFY2(t.size() <= rules()[std::size_t(m)].longest, qPrintable(where(m, k) + QStringLiteral("longer than the module's longest")));
        QVERIFY2(!t.startsWith(u' '), qPrintable(where(m, k) + QStringLiteral("starts with a space")));
        QVERIFY2(!t.endsWith(QStringLiteral("   ")), qPrintable(where(m, k) + QStringLiteral("ends with more than two spaces")));
        if (t.endsWith(u' ')) ++endingInSpaces;
      }
    }
    QVERIFY2(endingInSpaces >= 2 && endingInSpaces <= 6, qPrintable(QStringLiteral("%1 texts end in spaces").arg(endingInSpaces)));
    for (QChar c : kAllowed) QVERIFY2(used.contains(c), qPrintable(QStringLiteral("character '%1' is never used").arg(c)));
  }

  // Samples in place, the first sample the shortest text, the longest of its exact length.
  void samplesAndExtremes() {
    const Collection collection = loadedCollection();
    for (int m = 0; m < catalogue::kModuleCount; ++m) {
      const ModuleRule& rule = rules()[std::size_t(m)];
      const QStringList& texts = collection.texts(m);
      QVERIFY2(texts.contains(rule.shortest), qPrintable(QStringLiteral("module %1: first sample missing").arg(m)));
      QVERIFY2(texts.contains(rule.other), qPrintable(QStringLiteral("module %1: second sample missing").arg(m)));
      if (rule.otherIsFirst) QVERIFY2(texts.first() == rule.other, qPrintable(QStringLiteral("module %1: text 1 is not the second sample").arg(m)));
      int longest = 0;
      for (int k = 1; k <= texts.size(); ++k) {
        const QString& t = texts[k - 1];
        longest = std::max<int>(longest, t.size());
        if (t != rule.shortest)
          QVERIFY2(t.size() > rule.shortest.size(), qPrintable(where(m, k) + QStringLiteral("not longer than the shortest sample")));
      }
      QVERIFY2(longest == rule.longest, qPrintable(QStringLiteral("module %1: longest text is %2, not %3").arg(m).arg(longest).arg(rule.longest)));
    }
  }

  // No text stands twice, except texts 15 and 39 of module 2, which are the same.
  void duplicates() {
    const Collection collection = loadedCollection();
    QHash<QString, QString> seen;
    for (int m = 0; m < catalogue::kModuleCount; ++m) {
      for (int k = 1; k <= collection.count(m); ++k) {
        const QString& t = collection.text(m, k - 1);
        const QString here = where(m, k);
        if (m == 2 && k == 39) {
          QCOMPARE(t, collection.text(2, 14));
          continue;
        }
        QVERIFY2(!seen.contains(t), qPrintable(here + QStringLiteral("same as ") + seen.value(t)));
        seen.insert(t, here);
      }
    }
  }
};

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
