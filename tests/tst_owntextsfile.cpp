// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/owntextsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestOwnTextsFile : public QObject {
  Q_OBJECT

 private slots:
  // Lines end at CR LF; a last line without it still counts, a final break adds nothing,
  // an empty line is an empty text; the bytes are Windows-1252.
  void parse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("two lines") << QByteArray("un\r\ndeux\r\n") << QStringList{"un", "deux"};
    QTest::newRow("last line open") << QByteArray("un\r\ndeux") << QStringList{"un", "deux"};
    QTest::newRow("empty line kept") << QByteArray("un\r\n\r\ntrois\r\n") << QStringList{"un", "", "trois"};
    QTest::newRow("spaces kept") << QByteArray("  un  \r\n") << QStringList{"  un  "};
    QTest::newRow("lone line feeds") << QByteArray("un\ndeux\n") << QStringList{"un", "deux"};
    QTest::newRow("lone carriage return") << QByteArray("un\rdeux") << QStringList{"un", "deux"};
    QTest::newRow("windows-1252") << QByteArray(
                                         "b\xeatise \x9c"
                                         "uf \x80\r\n")
                                  << QStringList{"bêtise œuf €"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
  }
  void parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QCOMPARE(OwnTextsFile::parse(bytes), texts);
  }

  // Loading then saving rewrites the same bytes when every line ended with CR LF, and
  // adds the break to a last line that had none.
  void roundTrip_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("unchanged") << QByteArray("un\r\n\r\ntr\xe8s  \r\n") << QByteArray("un\r\n\r\ntr\xe8s  \r\n");
    QTest::newRow("last break added") << QByteArray("un\r\ndeux") << QByteArray("un\r\ndeux\r\n");
    QTest::newRow("every high byte") << [] {
      QByteArray b;
      for (int c = 0x80; c <= 0xFF; ++c) b += char(c);
      return b + "\r\n";
    }() << QByteArray();
  }
  void roundTrip() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    if (after.isEmpty()) after = before;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("44.bin"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();
    OwnTextsFile file(path);
    QVERIFY(file.save(file.load()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), after);
  }

  // A missing or empty file still gives the permanent first text.
  void missingOrEmptyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("44.bin"));
    QCOMPARE(OwnTextsFile(path).load(), QStringList{OwnTextsFile::permanentFirstText()});
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(OwnTextsFile(path).load(), QStringList{OwnTextsFile::permanentFirstText()});
  }

  // The delivered file holds the permanent first text, as one CR LF line.
  void deliveredFile() {
    const QString path = qEnvironmentVariable("FARFELUME_SOURCE_DIR") + QStringLiteral("/datas/44.bin");
    QFile f(path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(OwnTextsFile::parse(bytes), QStringList{OwnTextsFile::permanentFirstText()});
  }
};

QTEST_APPLESS_MAIN(TestOwnTextsFile)
#include "tst_owntextsfile.moc"
