// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/catalogue.h"

#include <QString>
#include <QStringList>

// Where the program keeps its files: the `datas` folder beside the executable. Installed
// for the whole machine, the stored files (marks, preferences, own texts) may live in a
// per-user copy while the sounds are still read from the installed folder; a folder
// built from one path keeps everything together.
// The folders are handed in, so tests can point the program at folders of their own.
class DataFolder {
 public:
  explicit DataFolder(QString path) : path_(path), sounds_(std::move(path)) {}
  DataFolder(QString path, QString sounds) : path_(std::move(path)), sounds_(std::move(sounds)) {}

  // The folder of the stored files.
  const QString& path() const { return path_; }
  // The folder of the sounds.
  const QString& soundsPath() const { return sounds_; }
  // Marks of module n (0..6): "n.bin".
  QString marksFile(int module) const { return file(marksFileName(module)); }
  QString preferencesFile() const { return file(preferencesFileName()); }
  QString ownTextsFile() const { return file(ownTextsFileName()); }
  // The names of the stored files, the only files the program writes: the marks 0.bin to
  // 6.bin, the preferences 8.bin and the own texts 44.bin.
  static QString marksFileName(int module) { return QString::number(module) + QStringLiteral(".bin"); }
  static QString preferencesFileName() { return QStringLiteral("8.bin"); }
  static QString ownTextsFileName() { return QStringLiteral("44.bin"); }
  static QStringList storedFileNames() {
    QStringList names;
    for (int module = 0; module < catalogue::kModuleCount; ++module) names.append(marksFileName(module));
    return names << preferencesFileName() << ownTextsFileName();
  }

  // Sound n (1..42): "n.fmu".
  QString soundFile(int number) const { return sounds_ + u'/' + QString::number(number) + QStringLiteral(".fmu"); }

 private:
  QString file(const QString& name) const { return path_ + u'/' + name; }
  QString path_;
  QString sounds_;
};
