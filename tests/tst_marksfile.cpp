// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/marksfile.h"
#include "doubles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMarksFile : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("2.bin"));
    QFile::remove(path_);
  }

  // A module of 5 texts with text 3 marked, left on text 4, is the 14 bytes the other
  // readers of the file expect.
  void savesTheExactLayout() {
    std::vector<qint16> marks(7, 0);
    marks[3] = 1;
    marks[6] = 4;
    QVERIFY(MarksFile(path_).save(marks));
    QCOMPARE(readFile(path_), QByteArray::fromHex("0000000000000100000000000400"));
    QCOMPARE(MarksFile(path_).load(5), marks);
  }

  // Saving over a longer file replaces only its first 2N + 4 bytes.
  void keepsTheTailOfALongerFile() {
    QByteArray old(4002, Qt::Uninitialized);
    for (int i = 0; i < old.size(); ++i) old[i] = char(i * 7 + 3);
    writeFile(path_, old);
    std::vector<qint16> marks{0, 1, 0, 1, -1, 1, 3};
    QVERIFY(MarksFile(path_).save(marks));
    const QByteArray now = readFile(path_);
    QCOMPARE(now.size(), 4002);
    QCOMPARE(now.left(14), QByteArray::fromHex("0000010000000100ffff01000300"));
    QCOMPARE(now.mid(14), old.mid(14));
  }

  // Entries past the end of a short or missing file read as 0; other values stay as read.
  void shortAndMissingFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QList<qint16>>("entries");
    QTest::newRow("missing") << QByteArray() << false << QList<qint16>{0, 0, 0, 0, 0};
    QTest::newRow("empty") << QByteArray() << true << QList<qint16>{0, 0, 0, 0, 0};
    QTest::newRow("odd byte dropped") << QByteArray::fromHex("0000010002") << true << QList<qint16>{0, 1, 0, 0, 0};
    QTest::newRow("values kept") << QByteArray::fromHex("00000200ffff01000200") << true
                                 << QList<qint16>{0, 2, -1, 1, 2};
  }
  void shortAndMissingFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(QList<qint16>, entries);
    if (exists) writeFile(path_, bytes);
    const std::vector<qint16> loaded = MarksFile(path_).load(3);
    QCOMPARE(QList<qint16>(loaded.begin(), loaded.end()), entries);
  }

  // The gathering reads at most 2001 entries and never keeps entries of the file it
  // read before when the next file is shorter.
  void gatheringBufferIsNotLeftOver() {
    QByteArray longFile(5000, char(1));
    writeFile(path_, longFile);
    MarksFile::GatherBuffer buffer{};
    MarksFile(path_).readForGathering(buffer);
    QCOMPARE(buffer[0], qint16(0x0101));
    QCOMPARE(buffer[2000], qint16(0x0101));

    const QString shortPath = dir_.filePath(QStringLiteral("3.bin"));
    writeFile(shortPath, QByteArray::fromHex("00000100"));
    MarksFile(shortPath).readForGathering(buffer);
    QCOMPARE(buffer[1], qint16(1));
    QCOMPARE(buffer[2], qint16(0));
    QCOMPARE(buffer[2000], qint16(0));

    MarksFile(dir_.filePath(QStringLiteral("missing.bin"))).readForGathering(buffer);
    QCOMPARE(buffer[1], qint16(0));
  }

  // A folder that cannot take the file reports the failure and leaves nothing half written.
  void failedSaveIsReported() {
    const QString inMissingFolder = dir_.filePath(QStringLiteral("no/such/folder/1.bin"));
    QVERIFY(!MarksFile(inMissingFolder).save({0, 1, 2}));
    QVERIFY(!QFile::exists(inMissingFolder));
  }

 private:
  QTemporaryDir dir_;
  QString path_;
};

QTEST_APPLESS_MAIN(TestMarksFile)
#include "tst_marksfile.moc"
