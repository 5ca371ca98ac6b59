// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/readermodel.h"
#include "core/savereport.h"
#include "doubles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestReaderModel : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("3.bin"));
    QFile::remove(path_);
    QDir(dir_.path()).rmdir(QStringLiteral("3.bin"));
  }

  // The reader opens on the position its file kept when that names a text of 1..N, on the
  // first text otherwise, and on none in an empty module.
  void startPosition_data() {
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::newRow("kept") << 4 << 5 << 4;
    QTest::newRow("last text") << 5 << 5 << 5;
    QTest::newRow("first text") << 1 << 5 << 1;
    QTest::newRow("never saved") << 0 << 5 << 1;
    QTest::newRow("past N (another number of texts)") << 6 << 5 << 1;
    QTest::newRow("negative") << -1 << 5 << 1;
    QTest::newRow("empty module") << 0 << 0 << 0;
    QTest::newRow("empty module, position kept") << 3 << 0 << 0;
  }
  void startPosition() {
    QFETCH(int, saved);
    QFETCH(int, count);
    QFETCH(int, start);
    QCOMPARE(ReaderModel::startPosition(saved, count), start);
  }

  // Load reads N + 2 entries and starts where the file says; a missing file is all zero.
  void load() {
    ReaderModel model;
    QCOMPARE(model.load(path_, 5), 1);
    QCOMPARE(model.marks(), std::vector<qint16>(7, 0));

    writeFile(path_, QByteArray::fromHex("0000 0000 0100 0200 0000 0000 0300 0900"));
    QCOMPARE(model.load(path_, 5), 3);
    QCOMPARE(model.marks(), (std::vector<qint16>{0, 0, 1, 2, 0, 0, 3}));
    QVERIFY(model.isMarked(2));
    QVERIFY(!model.isMarked(3));  // only 1 marks
    QVERIFY(!model.isMarked(7));  // past the entries
  }

  // Marks change in memory only; leaving writes them with the position, over the start of
  // the file, keeping what a longer file holds past them.
  void marksReachTheFileWhenLeft() {
    writeFile(path_, QByteArray::fromHex("0000 0100 0000 0000 0000 0000 0200 7777"));
    ReaderModel model;
    QCOMPARE(model.load(path_, 5), 2);
    model.setMarked(1, false);
    model.setMarked(4, true);
    model.setMarked(99, true);  // past the entries: nothing
    QCOMPARE(readFile(path_), QByteArray::fromHex("0000 0100 0000 0000 0000 0000 0200 7777"));
    SaveReport report(dir_.path());
    model.save(5, report);
    QVERIFY(report.isEmpty());
    QCOMPARE(readFile(path_), QByteArray::fromHex("0000 0000 0000 0000 0100 0000 0500 7777"));
  }

  // A file that could not be read on entry is never written over: the reader worked
  // without what it holds. Leaving tells that the marks were not kept.
  void anUnreadableFileIsNeverWrittenOver() {
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("3.bin")));
    ReaderModel model;
    QCOMPARE(model.load(path_, 5), 1);
    QCOMPARE(model.readProblem(), storedfile::Problem::Folder);
    model.setMarked(2, true);
    SaveReport report(dir_.path());
    model.save(2, report);
    QVERIFY(QFileInfo(path_).isDir());
    QVERIFY(!report.isEmpty());
  }

  // A model that never loaded writes nothing and has nothing to tell.
  void nothingWrittenBeforeALoad() {
    ReaderModel model;
    SaveReport report(dir_.path());
    model.save(3, report);
    QVERIFY(report.isEmpty());
    QVERIFY(!QFile::exists(path_));
  }

 private:
  QTemporaryDir dir_;
  QString path_;
};

QTEST_APPLESS_MAIN(TestReaderModel)
#include "tst_readermodel.moc"
