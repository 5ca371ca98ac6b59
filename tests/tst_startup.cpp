// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/context.h"
#include "core/startup.h"
#include "core/textofday.h"
#include "doubles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Fixture : TestPlatform {
  explicit Fixture(QSize size, Collection collection = Collection()) {
    display.size_ = size;
    context = std::make_unique<Context>(platform(), datas(), std::move(collection));
  }
  std::unique_ptr<Context> context;
};

QStringList numbered(const QString& prefix, int count) {
  QStringList list;
  for (int i = 1; i <= count; ++i) list.append(prefix + QString::number(i));
  return list;
}

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  // Below 800 x 600 in either direction the program shows its message and goes no further.
  void displayCheck_data() {
    QTest::addColumn<QSize>("display");
    QTest::addColumn<bool>("proceeds");
    QTest::newRow("800x600") << QSize(800, 600) << true;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
    QTest::newRow("799x600") << QSize(799, 600) << false;
    QTest::newRow("800x599") << QSize(800, 599) << false;
    QTest::newRow("640x480") << QSize(640, 480) << false;
  }
  void displayCheck() {
    QFETCH(QSize, display);
    QFETCH(bool, proceeds);
    Fixture f(display);
    QCOMPARE(startup::run(*f.context, StringTable({QStringLiteral("a")})), proceeds);
    if (proceeds) {
      QVERIFY(f.dialogs.messages.isEmpty());
      return;
    }
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(
        f.dialogs.messages[0].title,
        QStringLiteral("Votre résolution d'écran (%1 X %2) est trop basse").arg(display.width()).arg(display.height()));
    QCOMPARE(f.dialogs.messages[0].prompt,
             QStringLiteral("Merci de configurer votre écran à une résolution MINIMUM de 800 X 600 pour "
                            "profiter pleinement du Devov Farfelume."));
    QCOMPARE(f.context->collection.count(4), 0);
    QVERIFY(f.audio.calls.isEmpty());
  }

  // An installed program whose own folder cannot be written keeps its files in a per-user
  // folder; that folder is made and filled only once the display has passed its check.
  void perUserFolderAfterDisplayCheck_data() {
    QTest::addColumn<QSize>("display");
    QTest::newRow("too small") << QSize(640, 480);
    QTest::newRow("large enough") << QSize(800, 600);
  }
  void perUserFolderAfterDisplayCheck() {
    QFETCH(QSize, display);
    TestPlatform p;
    p.display.size_ = display;
    const QString installed = p.dir.filePath(QStringLiteral("installed"));
    const QString perUser = p.dir.filePath(QStringLiteral("home/farfelume"));
    QVERIFY(QDir().mkpath(installed));
    writeFile(installed + QStringLiteral("/8.bin"), "\"Arial\"\r\n2\r\n");
    Context context(p.platform(), DataFolder(perUser, installed));
    const bool proceeds = startup::run(context, StringTable({QStringLiteral("a")}));
    QCOMPARE(QFileInfo::exists(perUser), proceeds);
    QCOMPARE(readFile(perUser + QStringLiteral("/8.bin")), proceeds ? QByteArray("\"Arial\"\r\n2\r\n") : QByteArray());
  }

  // The start removes what a save interrupted by a kill left beside a stored file, and
  // nothing else.
  void removesLeftoversOfSaves() {
    Fixture f(QSize(1024, 768));
    const QDir datas(f.dir.path());
    writeFile(datas.filePath(QStringLiteral("44.bin")), "Premier\r\n");
    writeFile(datas.filePath(QStringLiteral("44.bin.KqTrwe")), "Premier\r\nDeux\r\n");
    writeFile(datas.filePath(QStringLiteral("44.bin.old")), "Premier\r\n");
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Removed .*44\\.bin\\.KqTrwe, left by a save")));
    QVERIFY(startup::run(*f.context, StringTable({QStringLiteral("a")})));
    QCOMPARE(datas.entryList(QDir::Files), QStringList({QStringLiteral("44.bin"), QStringLiteral("44.bin.old")}));
  }

  // Module 4 receives the string table's entries in order, never more than 426 and never
  // past the end of the table; the shared state takes its start values.
  void completesModuleFour_data() {
    QTest::addColumn<int>("tableSize");
    QTest::addColumn<int>("count");
    QTest::newRow("full") << 426 << 426;
    QTest::newRow("longer table") << 430 << 426;
    QTest::newRow("short table") << 2 << 2;
    QTest::newRow("empty table") << 0 << 0;
  }
  void completesModuleFour() {
    QFETCH(int, tableSize);
    QFETCH(int, count);
    Fixture f(QSize(800, 600));
    QVERIFY(startup::run(*f.context, StringTable(numbered(QStringLiteral("entry "), tableSize))));
    QCOMPARE(f.context->collection.count(4), count);
    if (count > 0) {
      QCOMPARE(f.context->collection.text(4, 0), QStringLiteral("entry 1"));
      QCOMPARE(f.context->collection.text(4, count - 1), QStringLiteral("entry %1").arg(count));
    }
    const Routines& r = f.context->routines;
    QCOMPARE(r.texte_recherche, QStringLiteral("Entrez ici le texte recherché"));
    QCOMPARE(r.module_choisi, qint16(0));
    QVERIFY(r.chemin_selection.isEmpty());
    QCOMPARE(r.nombre_betises, 0);
    QCOMPARE(r.son_coupe, qint16(0));
    QCOMPARE(r.numero_bruitage, 0);
    QCOMPARE(r.sans_bruitage, quint8(0));
    QVERIFY(r.texte_ordinal.isEmpty());
  }

  // The first background sound is 11..42: a start value of 42 and one of 10 both give 11.
  void firstBackgroundSound_data() {
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("file");
    QTest::newRow("start 10") << 0.0 << "11.fmu";
    QTest::newRow("start 42") << 0.9999 << "11.fmu";
    QTest::newRow("start 20") << 10.5 / 33 << "21.fmu";
  }
  void firstBackgroundSound() {
    QFETCH(double, draw);
    QFETCH(QString, file);
    Fixture f(QSize(800, 600));
    f.random.draws = {draw};
    QVERIFY(startup::run(*f.context, StringTable()));
    QCOMPARE(f.audio.played, QStringList{file});
    QVERIFY(f.context->sons.timer().isActive());
  }

  // The text of the day names its module and sits lower the shorter it is.
  void textOfDay_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("breaks");
    QTest::newRow("209") << 209 << 2;
    QTest::newRow("210") << 210 << 1;
    QTest::newRow("329") << 329 << 1;
    QTest::newRow("330") << 330 << 0;
    QTest::newRow("405") << 405 << 0;
  }
  void textOfDay() {
    QFETCH(int, length);
    QFETCH(int, breaks);
    const QString text = QString(length - 1, u'x') + u' ';
    const QString caption = composeTextOfDay(4, text);
    const QString head = QStringLiteral("(choisie aujourd'hui dans le Farfelume Administratif)\r");
    QCOMPARE(caption, head + QString(breaks, u'\r') + text);
  }

  // Each module and each text of it can be picked, the first and the last included.
  void textOfDayPick() {
    std::array<QStringList, 7> lists;
    for (int m = 0; m < 7; ++m) lists[std::size_t(m)] = numbered(QString::number(m) + u':', 3 + m);
    Collection collection(lists);
    ScriptedRandom random;
    random.draws = {0.0, 0.0, 0.9999, 0.9999, 3.5 / 7, 0.5};
    DayPick first = pickTextOfDay(collection, random);
    QCOMPARE(first.module, 0);
    QCOMPARE(first.number, 1);
    DayPick last = pickTextOfDay(collection, random);
    QCOMPARE(last.module, 6);
    QCOMPARE(last.number, 9);
    DayPick middle = pickTextOfDay(collection, random);
    QCOMPARE(middle.module, 3);
    QCOMPARE(middle.number, 4);
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
