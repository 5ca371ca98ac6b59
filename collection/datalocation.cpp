// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/datalocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace datalocation {

// QFileInfo answers for the current user. A path that does not exist reads as not writable.
bool mayWrite(const QString& path) { return QFileInfo(path).isWritable(); }

// The folder itself must exist and be writable.
bool usableInPlace(const QString& installed, const WritableCheck& writable) {
  if (!QFileInfo(installed).isDir() || !writable(installed)) return false;
  const QDir dir(installed);
  for (const QString& name : DataFolder::storedFileNames()) {
    const QString path = dir.filePath(name);
    // A stored file not yet present does not count, since it would be created in the writable
    // folder. One existing read-only file sends every stored file to the per-user folder.
    if (QFileInfo::exists(path) && !writable(path)) return false;
  }
  return true;
}

namespace {

void fillPerUser(const QString& installed, const QString& perUser) {
  // mkpath also succeeds when the folder already exists. On failure nothing is copied, and the
  // program goes on with a folder it cannot write.
  if (!QDir().mkpath(perUser)) {
    qWarning("Cannot create the data folder %s: marks, preferences and own texts will not be kept",
             qUtf8Printable(QDir::toNativeSeparators(perUser)));
    return;
  }
  for (const QString& name : DataFolder::storedFileNames()) {
    const QString from = QDir(installed).filePath(name);
    const QString to = QDir(perUser).filePath(name);
    // A file the user already has is never replaced, and a file missing from the installed folder
    // is simply not copied.
    if (QFileInfo::exists(to) || !QFileInfo::exists(from)) continue;
    // One failed copy is reported and the remaining files are still tried.
    if (!QFile::copy(from, to)) {
      qWarning("Cannot copy %s to %s", qUtf8Printable(QDir::toNativeSeparators(from)),
               qUtf8Printable(QDir::toNativeSeparators(to)));
      continue;
    }
    // The installed files may be read-only; the user's copy must take the next save.
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
  }
}

}  // namespace

DataFolder choose(const QString& installed, const QString& perUser, const WritableCheck& writable) {
  if (usableInPlace(installed, writable)) return DataFolder(installed);
  return DataFolder(perUser, installed);
}

void prepare(const DataFolder& datas) {
  // The per-user case is recognised by the two paths differing. DataFolder(installed) sets both to
  // the same path.
  if (datas.path() != datas.soundsPath()) fillPerUser(datas.soundsPath(), datas.path());
}

DataFolder locate(const QString& installed, const QString& perUser, const WritableCheck& writable) {
  DataFolder datas = choose(installed, perUser, writable);
  prepare(datas);
  return datas;
}

DataFolder forThisProgram() {
  // prepare() is not called here, so the per-user folder may not exist yet when this returns.
  return choose(QCoreApplication::applicationDirPath() + QStringLiteral("/datas"),
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace datalocation
