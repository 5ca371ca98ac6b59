// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup.h"

#include "collection/datalocation.h"
#include "collection/storedfile.h"
#include "core/context.h"

#include <QDir>

namespace startup {

bool displayIsLargeEnough(QSize display) {
  // Both sides must reach the minimum: 1024 × 576 fails on its height alone.
  return display.width() >= kMinimumDisplay.width() && display.height() >= kMinimumDisplay.height();
}

QString displayTooSmallTitle(QSize display) {
  // For example, a 640 × 480 display gives "Votre résolution d'écran (640 X 480) est trop basse".
  return QStringLiteral("Votre résolution d'écran (") + QString::number(display.width()) + QStringLiteral(" X ") +
         QString::number(display.height()) + QStringLiteral(") est trop basse");
}

QString displayTooSmallPrompt() {
  return QStringLiteral(
      "Merci de configurer votre écran à une résolution MINIMUM de 800 X 600 pour profiter "
      "pleinement du Devov Farfelume.");
}

void removeLeftovers(const DataFolder& datas) {
  // Each name that storedfile::removeLeftovers reports as removed is logged with its full path in
  // native separators.
  for (const QString& name : storedfile::removeLeftovers(datas.path(), DataFolder::storedFileNames()))
    qInfo("Removed %s, left by a save that was interrupted",
          qUtf8Printable(QDir::toNativeSeparators(QDir(datas.path()).filePath(name))));
}

bool run(Context& context, const StringTable& table) {
  const QSize display = context.platform.display.size();
  if (!displayIsLargeEnough(display)) {
    // The message has no parent window because no screen exists yet. Returning false skips every
    // later step, so the data folder is never touched.
    context.platform.dialogs.message(nullptr, displayTooSmallTitle(display), displayTooSmallPrompt());
    return false;
  }
  // Nothing of the data folder is made or touched before the display has passed.
  datalocation::prepare(context.datas);
  removeLeftovers(context.datas);
  completeAdministration(context.collection, table);
  // The first background sound starts here and writes numero_son in the shared Routines.
  context.sons.start();
  // The search dialog's default answer is copied from the UTF-16 constant.
  context.routines.texte_recherche = QString::fromUtf16(Routines::kDefaultSearch);
  context.routines.nombre_betises = 0;
  return true;
}

}  // namespace startup
