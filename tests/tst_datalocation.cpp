// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/datalocation.h"
#include "collection/owntextsfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Whether a folder can be written is asked through an injected check: the tests run as
// root in CI, and root may write into any folder whatever its permissions say. The real
// check is exercised by the installed-package test, which runs the program as an
// unprivileged user.

namespace {

using Files = std::map<QString, QByteArray>;

void writeFiles(const QString& folder, const Files& files) {
  QDir().mkpath(folder);
  for (const auto& [name, bytes] : files) {
    QFile f(QDir(folder).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
}

Files readFiles(const QString& folder) {
  Files files;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files)) {
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::ReadOnly)) files[name] = f.readAll();
  }
  return files;
}

// As the package installs it: preferences, own texts, one marks file and two sounds.
const Files kInstalled{
    {QStringLiteral("8.bin"), QByteArray("\"Arial\"\r\n3\r\n")},
    {QStringLiteral("44.bin"), QByteArray("Ici commencent vos propres b\xEAtises\r\n")},
    {QStringLiteral("3.bin"), QByteArray::fromHex("000001000000")},
    {QStringLiteral("1.fmu"), QByteArray("RIFF-click")},
    {QStringLiteral("7.fmu"), QByteArray("RIFF-sound")},
};

}  // namespace

class TestDataLocation : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    installed_ = dir_->filePath(QStringLiteral("lib/farfelume/datas"));
    perUser_ = dir_->filePath(QStringLiteral("home/.local/share/farfelume"));
    writeFiles(installed_, kInstalled);
  }

  // The files stay beside the executable when the folder and its stored files can be
  // written; otherwise they go to the per-user folder, which receives a copy of the
  // installed stored files but not the sounds, and the installed folder is left as it was.
  void chosenFolder_data() {
    QTest::addColumn<QStringList>("unwritable");  // "" is the datas folder itself
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("everything writable") << QStringList{} << true;
    QTest::newRow("a sound is read-only") << QStringList{QStringLiteral("7.fmu")} << true;
    QTest::newRow("installed folder") << QStringList{QString()} << false;
    QTest::newRow("own texts file") << QStringList{QStringLiteral("44.bin")} << false;
    QTest::newRow("a marks file") << QStringList{QStringLiteral("3.bin")} << false;
    QTest::newRow("preferences file") << QStringList{QStringLiteral("8.bin")} << false;
  }
  void chosenFolder() {
    QFETCH(QStringList, unwritable);
    QFETCH(bool, inPlace);
    QStringList blocked;
    for (const QString& name : unwritable) blocked.append(name.isEmpty() ? installed_ : installed_ + u'/' + name);
    const auto writable = [&](const QString& path) { return !blocked.contains(path); };

    const DataFolder datas = datalocation::locate(installed_, perUser_, writable);

    QCOMPARE(datas.soundFile(7), installed_ + QStringLiteral("/7.fmu"));
    QCOMPARE(readFiles(installed_), kInstalled);
    if (inPlace) {
      QCOMPARE(datas.path(), installed_);
      QCOMPARE(datas.ownTextsFile(), installed_ + QStringLiteral("/44.bin"));
      QVERIFY(!QFileInfo::exists(perUser_));
      return;
    }
    QCOMPARE(datas.path(), perUser_);
    QCOMPARE(datas.marksFile(3), perUser_ + QStringLiteral("/3.bin"));
    QCOMPARE(datas.preferencesFile(), perUser_ + QStringLiteral("/8.bin"));
    QCOMPARE(datas.ownTextsFile(), perUser_ + QStringLiteral("/44.bin"));
    const Files copied{{QStringLiteral("3.bin"), kInstalled.at(QStringLiteral("3.bin"))},
                       {QStringLiteral("8.bin"), kInstalled.at(QStringLiteral("8.bin"))},
                       {QStringLiteral("44.bin"), kInstalled.at(QStringLiteral("44.bin"))}};
    QCOMPARE(readFiles(perUser_), copied);
  }

  // On a later start only the files missing from the per-user folder are copied: the
  // user's own texts and marks are never replaced by the installed ones.
  void userFilesAreKept() {
    const Files mine{{QStringLiteral("44.bin"), QByteArray("Ma b\xEAtise\r\n")},
                     {QStringLiteral("0.bin"), QByteArray::fromHex("00000100")}};
    writeFiles(perUser_, mine);
    const auto readOnly = [](const QString&) { return false; };

    const DataFolder datas = datalocation::locate(installed_, perUser_, readOnly);

    QCOMPARE(datas.path(), perUser_);
    Files expected = mine;
    expected[QStringLiteral("3.bin")] = kInstalled.at(QStringLiteral("3.bin"));
    expected[QStringLiteral("8.bin")] = kInstalled.at(QStringLiteral("8.bin"));
    QCOMPARE(readFiles(perUser_), expected);
  }

  // Installed files are often read-only; their per-user copies must take the next save.
  void copiesCanBeSaved() {
    const QString own = installed_ + QStringLiteral("/44.bin");
    QVERIFY(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const DataFolder datas = datalocation::locate(installed_, perUser_, [](const QString&) { return false; });
    QVERIFY(QFile::permissions(datas.ownTextsFile()) & QFileDevice::WriteOwner);
    QVERIFY(OwnTextsFile(datas.ownTextsFile()).save({QStringLiteral("Une autre")}));
  }

  // A save that fails is not silent: a warning names the file.
  void failedSaveIsReported() {
    const QString path = dir_->filePath(QStringLiteral("nowhere/44.bin"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot save .*nowhere/44\\.bin")));
    QVERIFY(!OwnTextsFile(path).save({QStringLiteral("Perdue ?")}));
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString installed_;
  QString perUser_;
};

QTEST_GUILESS_MAIN(TestDataLocation)
#include "tst_datalocation.moc"
