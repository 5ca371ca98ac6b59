// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// farfelume-art: draws every picture of Le Devov Farfelume.
//
//   farfelume-art ASSET_DIR [--icons ICON_DIR] [--only NAME ...]
//   farfelume-art --preview ASSET_DIR [OUT_DIR]
//
// ASSET_DIR is normally ui/assets; the program icons go to ui/icons beside it
// unless --icons says otherwise. --only redraws the pictures whose names start
// with one of the given prefixes. --preview composes each screen from the saved
// pictures with its controls and sample texts, for checking by eye.
#include "scenery.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <utility>

using namespace art;

static int usage() {
  std::fprintf(stderr,
               "usage: farfelume-art ASSET_DIR [--icons ICON_DIR] [--only NAME ...]\n"
               "       farfelume-art --preview ASSET_DIR [OUT_DIR]\n");
  return 2;
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) return usage();
  if (!loadFonts()) return 1;

  if (args[0] == QLatin1String("--preview")) {
    if (args.size() < 2) return usage();
    const QString out = args.size() > 2 ? args[2] : QStringLiteral("/tmp/art-preview");
    return writePreviews(args[1], out) ? 0 : 1;
  }

  const QString assetDir = args[0];
  QString iconDir = QDir(assetDir).absoluteFilePath(QStringLiteral("../icons"));
  QStringList only;
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--icons") && i + 1 < args.size())
      iconDir = args[++i];
    else if (args[i] == QLatin1String("--only"))
      continue;
    else if (args[i].startsWith(QLatin1String("--")))
      return usage();
    else
      only << args[i];
  }
  QDir().mkpath(assetDir);
  QDir().mkpath(iconDir);

  QList<Asset> all;
  all << backgroundAssets() << letteringAssets() << plateAssets() << headAssets() << iconAssets();
  auto wanted = [&](const QString& name) {
    if (only.isEmpty()) return true;
    for (const QString& o : only)
      if (name.startsWith(o)) return true;
    return false;
  };
  for (const Asset& a : all) {
    if (!wanted(a.name)) continue;
    std::printf("%-22s %4d x %-4d\n", qPrintable(a.name), a.size.width(), a.size.height());
    std::fflush(stdout);
    saveAsset(a, assetDir);
  }
  if (wanted(QStringLiteral("farfelume")) || wanted(QStringLiteral("icone_programme"))) {
    if (!writeProgramIcons(iconDir, assetDir)) return 1;
    std::printf("program icon           svg, 48, 64, 128, 256 and icone_programme\n");
  }
  if (only.isEmpty()) {
    // The licences of the faces drawn into the pictures travel with them:
    // Dancing Script for all lettering, DejaVu Serif for the icons' letters.
    const std::pair<const char*, const char*> licences[] = {
        {"/usr/share/doc/fonts-dancingscript/copyright", "DancingScript.copyright"},
        {"/usr/share/doc/fonts-dejavu-core/copyright", "DejaVu.copyright"},
    };
    for (const auto& [from, to] : licences) {
      const QString target = QDir(assetDir).filePath(QString::fromLatin1(to));
      QFile::remove(target);
      if (!QFile::copy(QString::fromLatin1(from), target)) std::fprintf(stderr, "could not copy %s\n", from);
    }
  }
  return 0;
}
