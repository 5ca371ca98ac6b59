// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/desktopspeech.h"
#include "app/qtplatform.h"
#include "app/screenset.h"
#include "app/waveaudio.h"
#include "app/x11pointer.h"
#include "collection/datalocation.h"
#include "core/context.h"
#include "screens/depart.h"
#include "ui/accessibility.h"
#include "ui/firstpaint.h"
#include "ui/look.h"

#include <QApplication>

namespace program {

int run(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The per-user data folder and the menu entry are found by these names.
  QCoreApplication::setApplicationName(QStringLiteral("farfelume"));
  QGuiApplication::setDesktopFileName(QStringLiteral("fr.devov.Farfelume"));
  look::installFontSubstitutes();
  installToolkitTranslations(application);
  accessibility::install();

  ScreenDisplayInfo display;
  MessageBoxDialogs dialogs;
  InstalledFonts fonts;
  ClockRandom random;
  WaveAudio audio;
  const std::unique_ptr<PointerService> pointer = makePointerService();
  // Reaches the speech service only when a text is first read aloud.
  DesktopSpeech speech;
  Context context(Platform{display, dialogs, fonts, audio, *pointer, random, speech}, datalocation::forThisProgram());

  ScreenSet screens(context);
  Depart depart(context, screens);
  screens.setStartScreen(&depart);
  // A display too small: the program ends once its message is closed, the only window.
  if (!depart.load()) return QApplication::exec();
  depart.showCentred();
  // The program icon of the title bar, the same picture the menu entry shows. Its four
  // sizes are decoded once the start screen is on screen; before, they delayed it by a
  // tenth.
  afterFirstPaint(depart, [] { QApplication::setWindowIcon(look::programIcon()); });
  return QApplication::exec();
}

}  // namespace program
