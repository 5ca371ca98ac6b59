// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file reads and writes for the files the program keeps in its data folder.
//
// A read takes a regular file only, of at most the size its kind of file can have, and
// never waits on it: a named pipe, a device (a link to /dev/zero), a folder or an
// oversized file reads as no bytes, like a missing file, except that the caller learns
// why. Each file skipped is named once in the log with the reason.
//
// A write goes to a temporary file in the same folder that is renamed over the old one,
// so a crash or a full disk leaves the old file or the new one, never a mix. It never
// replaces something it could not read back: a folder, a pipe, a device, a file the
// program may not read, or bytes past the size limit of the file's kind.
namespace storedfile {

// Why a file was not read or not written, in the terms a user can act on.
enum class Problem {
  None,
  Folder,           // a folder has the file's name
  NotAFile,         // a named pipe, a device or a socket has the file's name
  TooLarge,         // more bytes than a file of its kind can hold
  WouldBeTooLarge,  // what was to be written would make it so
  Unreadable,       // the system refuses to let the program read it
  NoRoom,           // the disk, or the user's share of it, is full
  WriteProtected,   // the file, its folder or the disk refuses writing
  WriteFailed,      // the disk refused the write for another reason
};

struct Contents {
  QByteArray bytes;
  Problem problem = Problem::None;  // None also for a missing file
};

Contents read(const QString& path, qint64 limit);
// False when the file was left as it was; `problem` then says why.
bool write(const QString& path, const QByteArray& bytes, qint64 limit, Problem* problem = nullptr);

// A temporary file that a save interrupted before its rename leaves beside the file it
// was saving: the file's name, a dot and six letters ("44.bin.KqTrwe").
bool isLeftoverOf(const QString& candidate, const QString& fileName);
// Removes the leftovers of the files `fileNames` from `folder`: regular files whose names
// match exactly, nothing else. Gives the names removed.
QStringList removeLeftovers(const QString& folder, const QStringList& fileNames);

}  // namespace storedfile
