#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reads and writes for the small stored files. A write goes to a temporary
// file in the same folder that is renamed over the old one, so a crash or a full disk
// leaves the old file or the new one, never a mix. A write that fails is logged as a
// warning naming the file; the program carries on.
namespace storedfile {

std::optional<QByteArray> read(const QString& path);
bool write(const QString& path, const QByteArray& bytes);

}  // namespace storedfile
