#include "collection/storedfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace storedfile {

namespace {

// A save that fails loses the user's data: say which file, and carry on.
bool failed(const QString& path, const QSaveFile& file) {
  qWarning("Cannot save %s: %s", qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(file.errorString()));
  return false;
}

}  // namespace

std::optional<QByteArray> read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed(path, file);
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return failed(path, file);
  }
  return file.commit() || failed(path, file);
}

}  // namespace storedfile
