#include "app/context.h"
#include "app/depart.h"
#include "app/qtplatform.h"
#include "app/screenset.h"
#include "app/waveaudio.h"
#include "app/x11pointer.h"
#include "ui/look.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  look::installFontSubstitutes();

  ScreenDisplayInfo display;
  MessageBoxDialogs dialogs;
  InstalledFonts fonts;
  ClockRandom random;
  WaveAudio audio;
  const std::unique_ptr<PointerService> pointer = makePointerService();
  Context context(Platform{display, dialogs, fonts, audio, *pointer, random},
                  DataFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/datas")));

  ScreenSet screens(context);
  Depart depart(context, screens);
  screens.setStartScreen(&depart);
  if (!depart.load()) return 0;
  depart.showCentred();
  return QApplication::exec();
}
