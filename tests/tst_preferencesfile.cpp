// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/preferencesfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPreferencesFile : public QObject {
  Q_OBJECT

 private slots:
  // The readable typeface is stored as exactly these 20 bytes.
  void readableTypefaceBytes() {
    // Twenty bytes: the quoted name is 15, its CR LF is 2, the digit "0" is 1 and the last CR LF
    // is 2.
    QCOMPARE(PreferencesFile::format(DisplayPreferences{}), QByteArray("\"MS Sans Serif\"\r\n0\r\n"));
    QCOMPARE(PreferencesFile::format(DisplayPreferences{}).size(), 20);
  }

  // What the file holds gives this typeface and cursor; damaged files give the readable one.
  void parse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("index");
    const QString readable = QStringLiteral("MS Sans Serif");
    QTest::newRow("two lines") << QByteArray("\"Liberation Serif\"\r\n12\r\n") << "Liberation Serif" << 12;
    // The cursor may follow the name after a comma instead of a line break.
    QTest::newRow("one line, comma") << QByteArray("\"Liberation Serif\",12\r\n") << "Liberation Serif" << 12;
    // Blanks before each field are skipped, and a missing final break is accepted.
    QTest::newRow("blanks before fields") << QByteArray("  \"Liberation Serif\" ,  12") << "Liberation Serif" << 12;
    // A comma between quotes belongs to the name and does not split the fields.
    QTest::newRow("comma inside quotes") << QByteArray("\"A, B\"\r\n3\r\n") << "A, B" << 3;
    QTest::newRow("unix line ends") << QByteArray("\"DejaVu Sans\"\n4\n") << "DejaVu Sans" << 4;
    QTest::newRow("unquoted name") << QByteArray("DejaVu Sans\r\n4\r\n") << "DejaVu Sans" << 4;
    // Each high byte decodes to one accented letter.
    QTest::newRow("accented name") << QByteArray("\"Fonte \xe9l\xe9gante\"\r\n1\r\n") << "Fonte élégante" << 1;
    // 32767 is the largest cursor accepted; 40000 and anything larger fall back.
    QTest::newRow("largest cursor") << QByteArray("\"X\"\r\n32767\r\n") << "X" << 32767;
    QTest::newRow("empty file") << QByteArray() << readable << 0;
    // A missing cursor makes the whole file count as damaged: even the valid name gives way to the
    // readable typeface.
    QTest::newRow("no cursor") << QByteArray("\"Liberation Serif\"\r\n") << readable << 0;
    QTest::newRow("empty name") << QByteArray("\"\"\r\n5\r\n") << readable << 0;
    QTest::newRow("negative cursor") << QByteArray("\"X\"\r\n-3\r\n") << readable << 0;
    QTest::newRow("too large cursor") << QByteArray("\"X\"\r\n40000\r\n") << readable << 0;
    QTest::newRow("huge cursor") << QByteArray("\"X\"\r\n99999999999999999999\r\n") << readable << 0;
    QTest::newRow("garbage cursor") << QByteArray("\"X\"\r\nabc\r\n") << readable << 0;
    QTest::newRow("unclosed quote") << QByteArray("\"X\r\n5\r\n") << readable << 0;
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x01\x02", 4) << readable << 0;
  }
  // Writes the bytes to a temporary file and reads it through PreferencesFile, so the parsing is
  // tested along with the file access.
  void parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, font);
    QFETCH(int, index);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("8.bin"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const DisplayPreferences read = PreferencesFile(path).read();
    QCOMPARE(read.fontName, font);
    QCOMPARE(int(read.fontIndex), index);
  }

  // Writing replaces the whole file; reading it back gives the same preferences, and a
  // missing file gives the readable typeface.
  void roundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("8.bin"));
    // Before anything is written, the missing file gives the default preferences.
    QCOMPARE(PreferencesFile(path).read(), DisplayPreferences{});
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Filling the file with 500 bytes first shows that write truncates: only the 22 bytes of the
    // new preferences remain.
    f.write(QByteArray(500, 'x'));
    f.close();
    const DisplayPreferences chosen{QStringLiteral("Liberation Mono"), 7};
    QVERIFY(PreferencesFile(path).write(chosen));
    QCOMPARE(PreferencesFile(path).read(), chosen);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\"Liberation Mono\"\r\n7\r\n"));
  }
};

QTEST_APPLESS_MAIN(TestPreferencesFile)
#include "tst_preferencesfile.moc"
