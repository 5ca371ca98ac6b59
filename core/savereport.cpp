// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/savereport.h"

#include "core/platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

// This is the first half of each reported line, saying what was lost. The empty return after the
// switch covers a value outside the enum.
QString lost(SaveReport::What what) {
  switch (what) {
    case SaveReport::What::Marks:
      return QStringLiteral("Vos marques et la bêtise où vous en étiez n'ont pas pu être enregistrées");
    case SaveReport::What::Typeface:
      return QStringLiteral("Votre choix de police n'a pas pu être enregistré");
    case SaveReport::What::OwnTexts:
      return QStringLiteral("Vos propres bêtises n'ont pas pu être enregistrées");
  }
  return {};
}

}  // namespace

void SaveReport::save(What what, const QString& path, storedfile::Problem whenRead,
                      const std::function<bool(storedfile::Problem*)>& save) {
  // Starting from the problem met on entry means the save callable is never run for a file that
  // could not be read.
  storedfile::Problem problem = whenRead;
  // A save that fails without naming a problem is counted as WriteFailed. A save that returns true
  // but still sets a problem keeps that problem and is noted too.
  if (problem == storedfile::Problem::None && !save(&problem) && problem == storedfile::Problem::None)
    problem = storedfile::Problem::WriteFailed;
  note(what, path, problem);
}

void SaveReport::note(What what, const QString& path, storedfile::Problem problem) {
  if (problem == storedfile::Problem::None) return;
  // Each line reads "<what was lost> : <reason>." and names only the file. The folder is given
  // once, at the end of the prompt.
  lines_.append(lost(what) + QStringLiteral(" : ") + reason(problem, QFileInfo(path).fileName()) + u'.');
}

QString SaveReport::title() { return QStringLiteral("Enregistrement impossible"); }

QString SaveReport::prompt() const {
  // The lines are joined by line breaks, then a blank line and the folder in the platform's own
  // separators. For example, two losses give two lines, then the folder sentence.
  return lines_.join(u'\n') +
         QStringLiteral("\n\nVos fichiers n'ont pas été modifiés ; ils se trouvent dans le dossier ") +
         QDir::toNativeSeparators(folder_) + u'.';
}

void SaveReport::tell(Dialogs& dialogs, QWidget* screen) const {
  // An empty report shows no dialog, so a screen left without losses stays silent.
  if (!isEmpty()) dialogs.message(screen, title(), prompt());
}

QString SaveReport::reason(storedfile::Problem problem, const QString& fileName) {
  using storedfile::Problem;
  switch (problem) {
    case Problem::None:
      return {};
    case Problem::Folder:
      // Only the file name, as note passes it, is set in the sentence; NoRoom below names no file
      // at all.
      return QStringLiteral("un dossier porte le nom du fichier %1").arg(fileName);
    case Problem::NotAFile:
      return QStringLiteral("%1 n'est pas un fichier ordinaire").arg(fileName);
    case Problem::TooLarge:
      return QStringLiteral("le fichier %1 est trop gros pour être lu").arg(fileName);
    case Problem::WouldBeTooLarge:
      return QStringLiteral("le fichier %1 deviendrait trop gros").arg(fileName);
    case Problem::Unreadable:
      return QStringLiteral("le fichier %1 ne peut pas être lu").arg(fileName);
    case Problem::NoRoom:
      return QStringLiteral("le disque est plein");
    case Problem::WriteProtected:
      return QStringLiteral("le fichier %1 ou son dossier est protégé contre l'écriture").arg(fileName);
    case Problem::WriteFailed:
      return QStringLiteral("le disque a refusé d'écrire le fichier %1").arg(fileName);
  }
  return {};
}
