// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a careless user or script can put where the program keeps its files, and the
// limits under which the tests watch the program meet it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hostile {

inline bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

inline bool makeLink(const QString& target, const QString& path) {
  return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

inline bool setMode(const QString& path, mode_t mode) {
  return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// While it lives, the calling thread is held to the permissions of files like any other
// user, even when the tests run as root: a file of mode 200 cannot be read, one of mode 444
// cannot be written. Only the effective set is lowered, so the destructor can restore it.
class FilePermissionsHold {
 public:
  FilePermissionsHold() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~FilePermissionsHold() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
  }
  FilePermissionsHold(const FilePermissionsHold&) = delete;
  FilePermissionsHold& operator=(const FilePermissionsHold&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as
// on a full disk, whoever runs the test, root included.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*previousHandler_)(int) = nullptr;
};

// How a child ended: in time or not, and what it wrote.
struct ChildOutcome {
  bool exited = false;  // ended by itself, not by a signal (the alarm, or an abort)
  int status = -1;      // its exit code when it exited, the signal otherwise
  QByteArray output;    // what `body` returned
};

// Runs `body` in a child process that may take `seconds` and allocate `memory` bytes more
// than it starts with (the address space it starts with is counted first, which keeps the
// limit right under the sanitizers, whose reservations are huge). A body that waits for
// ever is ended by the alarm; one that allocates past the limit fails its allocation.
// Only the child's own work counts: nothing runs in it but `body`, then _exit.
inline ChildOutcome runInChild(const std::function<QByteArray()>& body, unsigned seconds, rlim_t memory) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    ::close(channel[0]);
    alarm(seconds);
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    const rlimit limit{rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + memory,
                       rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + memory};
    setrlimit(RLIMIT_AS, &limit);
    const QByteArray output = body();
    for (qsizetype at = 0; at < output.size();) {
      const ssize_t n = ::write(channel[1], output.constData() + at, std::size_t(output.size() - at));
      if (n <= 0) break;
      at += n;
    }
    _exit(0);
  }
  ::close(channel[1]);
  ChildOutcome outcome;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) outcome.output.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  return outcome;
}

}  // namespace hostile
