// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/soundoutput.h"

#include <QCoreApplication>
#include <QPluginLoader>

SoundLibrary* loadSoundLibrary(const QString& path) {
  if (path.isEmpty()) return nullptr;
  // The loader is never deleted: the outputs run the library's code until the program ends.
  auto* loader = new QPluginLoader(path, QCoreApplication::instance());
  return qobject_cast<SoundLibrary*>(loader->instance());
}

QString soundLibraryBesideProgram() {
  return QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(FARFELUME_SOUND_LIBRARY_FILE);
}
