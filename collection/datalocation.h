// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/datafolder.h"

#include <QString>
#include <QStringList>

#include <functional>

// Which data folder the program uses. A copy run from its own folder (built, or unpacked
// by the user) keeps its files beside the executable, as it always has. Installed for the
// whole machine, that folder belongs to the system and the user cannot write there: the
// marks, preferences and own texts then live in a per-user folder, filled on the first
// start with the installed files it lacks, and the sounds are read from the installed
// folder. In that case nothing is ever written beside the executable.
namespace datalocation {

// Whether the program may write at a path (a folder or a file). The real check asks the
// system about the current user; tests hand in their own.
using WritableCheck = std::function<bool(const QString& path)>;
bool mayWrite(const QString& path);

// True when the stored files (DataFolder::storedFileNames(); the sounds are never copied)
// can stay in `installed`: the folder can be written, and so can each stored file already
// in it.
bool usableInPlace(const QString& installed, const WritableCheck& writable = mayWrite);

// The data folder for a program whose datas folder is `installed`: that folder itself when
// it is usable in place; otherwise `perUser` for the stored files, with the sounds read
// from `installed`. Only looks at the folders: nothing is made, read or written.
DataFolder choose(const QString& installed, const QString& perUser, const WritableCheck& writable = mayWrite);

// Makes a per-user folder ready: creates it if needed and gives it a copy of each stored
// file of the installed folder that it lacks (files already there are the user's and are
// kept). Does nothing for a folder that keeps everything together.
void prepare(const DataFolder& datas);

// choose() then prepare().
DataFolder locate(const QString& installed, const QString& perUser, const WritableCheck& writable = mayWrite);

// The program's own, chosen but not yet prepared: the datas folder beside the executable,
// and the standard per-user data folder of the application.
DataFolder forThisProgram();

}  // namespace datalocation
