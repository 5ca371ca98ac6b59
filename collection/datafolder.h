// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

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
  QString marksFile(int module) const { return file(QString::number(module) + QStringLiteral(".bin")); }
  QString preferencesFile() const { return file(QStringLiteral("8.bin")); }
  QString ownTextsFile() const { return file(QStringLiteral("44.bin")); }
  // Sound n (1..42): "n.fmu".
  QString soundFile(int number) const {
    return sounds_ + u'/' + QString::number(number) + QStringLiteral(".fmu");
  }

 private:
  QString file(const QString& name) const { return path_ + u'/' + name; }
  QString path_;
  QString sounds_;
};
