#include "collection/storedfile.h"

#include <QFile>
#include <QSaveFile>

namespace storedfile {

std::optional<QByteArray> read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // commit() renames the file even when the disk cut the last write short while the
  // buffer was flushed (a full disk), so the flush is checked before it.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace storedfile
