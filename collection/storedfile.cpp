// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/storedfile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace storedfile {

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

int openFile(const QByteArray& path, int flags) {
  int fd = -1;
  do {
    fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Each file skipped is named in the log when it is first skipped for a reason, not at
// every visit of the screen that reads it; a file read again is forgotten.
QHash<QString, Problem>& reported() {
  static QHash<QString, Problem> files;
  return files;
}

Contents skipped(const QString& path, Problem problem, const QString& why) {
  Problem& last = reported()[path];
  if (last != problem) {
    last = problem;
    qWarning("Not reading %s: %s", qUtf8Printable(shownPath(path)), qUtf8Printable(why));
  }
  return {{}, problem};
}

Contents readBytes(const QString& path, QByteArray bytes) {
  reported().remove(path);
  return {std::move(bytes), Problem::None};
}

// The reason a file of this kind is no stored file, or none when it is a regular file.
std::optional<std::pair<Problem, QString>> kindProblem(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return std::pair{Problem::Folder, QStringLiteral("it is a folder")};
  if (S_ISFIFO(info.st_mode)) return std::pair{Problem::NotAFile, QStringLiteral("it is a named pipe, not a file")};
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
    return std::pair{Problem::NotAFile, QStringLiteral("it is a device, not a file")};
  return std::pair{Problem::NotAFile, QStringLiteral("it is not a regular file")};
}

QString tooLarge(qint64 size, qint64 limit) {
  return QStringLiteral("it holds %1 bytes, more than the %2 such a file can hold").arg(size).arg(limit);
}

Problem writeProblem(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file may not grow any more: to the user, the disk is full
      return Problem::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS:
      return Problem::WriteProtected;
    case EISDIR:
      return Problem::Folder;
    default:
      return Problem::WriteFailed;
  }
}

bool refused(const QString& path, Problem problem, const QString& why, Problem* out) {
  qWarning("Cannot save %s: %s", qUtf8Printable(shownPath(path)), qUtf8Printable(why));
  if (out) *out = problem;
  return false;
}

// What must hold before a file is replaced: whatever has its name is a regular file that
// the program can read and write, and the new bytes could be read back.
bool mayReplace(const QString& path, qsizetype size, qint64 limit, Problem* out) {
  if (size > limit)
    return refused(path, Problem::WouldBeTooLarge,
                   QStringLiteral("%1 bytes are more than the %2 such a file can hold").arg(size).arg(limit), out);
  const QByteArray native = nativePath(path);
  struct stat info {};
  if (::stat(native.constData(), &info) != 0) return true;  // nothing there yet
  if (const auto kind = kindProblem(info)) return refused(path, kind->first, kind->second, out);
  if (info.st_size > limit) return refused(path, Problem::TooLarge, tooLarge(info.st_size, limit), out);
  for (const auto& [flags, problem, what] :
       {std::tuple{O_RDONLY, Problem::Unreadable, "read"}, std::tuple{O_WRONLY, Problem::WriteProtected, "written"}}) {
    const int fd = openFile(native, flags);
    if (fd < 0) {
      const int error = errno;
      return refused(
          path, error == EACCES || error == EPERM ? problem : writeProblem(error),
          QStringLiteral("it cannot be %1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(error))),
          out);
    }
    ::close(fd);
  }
  return true;
}

}  // namespace

Contents read(const QString& path, qint64 limit) {
  const QByteArray native = nativePath(path);
  // The kind of file is known before it is opened: opening a pipe or a device can wait
  // or have effects of its own.
  struct stat info {};
  if (::stat(native.constData(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return readBytes(path, {});
    return skipped(path, Problem::Unreadable,
                   QStringLiteral("it cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
  }
  if (const auto kind = kindProblem(info)) return skipped(path, kind->first, kind->second);
  if (info.st_size > limit) return skipped(path, Problem::TooLarge, tooLarge(info.st_size, limit));

  // Opened without waiting, and looked at again once open, in case something else took
  // the file's name in between.
  const int fd = openFile(native, O_RDONLY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return readBytes(path, {});
    return skipped(path, Problem::Unreadable,
                   QStringLiteral("it cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return skipped(path, Problem::NotAFile, QStringLiteral("it is not a regular file"));
  }
  // One byte past the limit tells a file that grew since it was looked at.
  QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, limit) + 1), Qt::Uninitialized);
  qsizetype got = 0;
  int error = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
    if (n > 0) {
      got += n;
      if (got == bytes.size() && got <= limit) bytes.resize(qsizetype(limit) + 1);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
      break;
    }
  }
  ::close(fd);
  if (error != 0)
    return skipped(path, Problem::Unreadable,
                   QStringLiteral("it cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
  if (got > limit) return skipped(path, Problem::TooLarge, tooLarge(got, limit));
  bytes.truncate(got);
  return readBytes(path, std::move(bytes));
}

bool write(const QString& path, const QByteArray& bytes, qint64 limit, Problem* problem) {
  if (problem) *problem = Problem::None;
  if (!mayReplace(path, bytes.size(), limit, problem)) return false;
  const auto failed = [&](int error, const QSaveFile& file) {
    return refused(path, writeProblem(error), file.errorString(), problem);
  };
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed(errno, file);
  // commit() renames the file even when the disk cut the last write short while the
  // buffer was flushed (a full disk), so the flush is checked before it.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const int error = errno;
    file.cancelWriting();
    return failed(error, file);
  }
  if (!file.commit()) return failed(errno, file);
  return true;
}

bool isLeftoverOf(const QString& candidate, const QString& fileName) {
  constexpr qsizetype kLetters = 6;
  if (candidate.size() != fileName.size() + 1 + kLetters || !candidate.startsWith(fileName) ||
      candidate[fileName.size()] != u'.')
    return false;
  for (const QChar c : QStringView(candidate).last(kLetters))
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
  return true;
}

QStringList removeLeftovers(const QString& folder, const QStringList& fileNames) {
  QStringList removed;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    const bool ours = std::any_of(fileNames.begin(), fileNames.end(),
                                  [&](const QString& fileName) { return isLeftoverOf(name, fileName); });
    if (!ours) continue;
    const QString path = dir.filePath(name);
    struct stat info {};
    if (::lstat(nativePath(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (QFile::remove(path)) removed.append(name);
  }
  return removed;
}

}  // namespace storedfile
