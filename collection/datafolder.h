#pragma once

#include <QString>

// Where the program keeps its files: the `datas` folder beside the executable.
// The folder is handed in, so tests can point the program at a folder of their own.
class DataFolder {
 public:
  explicit DataFolder(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }
  // Marks of module n (0..6): "n.bin".
  QString marksFile(int module) const { return file(QString::number(module) + QStringLiteral(".bin")); }
  QString preferencesFile() const { return file(QStringLiteral("8.bin")); }
  QString ownTextsFile() const { return file(QStringLiteral("44.bin")); }
  // Sound n (1..42): "n.fmu".
  QString soundFile(int number) const { return file(QString::number(number) + QStringLiteral(".fmu")); }

 private:
  QString file(const QString& name) const { return path_ + u'/' + name; }
  QString path_;
};
