// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The soak: the start screen, with the test doubles of the platform services, driven through
// many sound-timer ticks, menu hovers with their head animation, and screen openings with
// their return, while the heap in use is written down at regular checkpoints.
//
//   bench_soak [ROUNDS]      (default 100000; one round is one sound-timer tick)
//
// It prints one line per tenth of the run and ends with the growth of the heap between
// the first checkpoint (everything made once is made by then) and the last.

#include "app/qtplatform.h"
#include "app/screenset.h"
#include "core/context.h"
#include "doubles.h"
#include "screens/depart.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

namespace {

long long heapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

long long residentKilobytes() {
  long long pages = 0;
  long long resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}

void moveOver(QWidget* widget, QPointF point) {
  QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

void click(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

// Leaves whatever screen the start screen opened through its `retour` control.
void leaveOpenScreens(QWidget* start) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == start || !window->isVisible()) continue;
    if (auto* retour = window->findChild<QWidget*>(QStringLiteral("retour"))) click(retour);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const long rounds = argc > 1 ? std::atol(argv[1]) : 100000;

  FixedDisplay display;
  RecordingDialogs dialogs;
  FixedFonts fonts;
  RecordingAudio audio;
  audio.soundsLast = true;
  RecordingPointer pointer;
  ClockRandom random;
  RecordingSpeech speech;
  QTemporaryDir datas;  // the screens read and write their files here, not in the user's folder
  Context context(Platform{display, dialogs, fonts, audio, pointer, random, speech}, DataFolder(datas.path()));
  ScreenSet screens(context);
  Depart depart(context, screens);
  screens.setStartScreen(&depart);
  if (!depart.load()) return 1;
  depart.show();
  QCoreApplication::processEvents();

  auto* animation = depart.findChild<QTimer*>(QStringLiteral("timer"));
  QTimer& sounds = context.sons.timer();
  QWidget* help = depart.findChild<QWidget*>(QStringLiteral("bouton_aide"));
  std::array<QWidget*, 10> heads{};
  for (int i = 0; i < 10; ++i)
    heads[std::size_t(i)] = depart.findChild<QWidget*>(QStringLiteral("bouton_farfelume_%1").arg(i));

  long long firstHeap = 0;
  const long checkpoint = std::max(1L, rounds / 10);
  std::printf("%10s %14s %12s\n", "round", "heap in use", "RSS (KB)");
  for (long round = 1; round <= rounds; ++round) {
    QMetaObject::invokeMethod(&sounds, "timeout");
    if (round % 3 == 0) audio.endSound();

    // A visit to one entry: over its head, a few animation frames, then the background.
    const int entry = int(round % 10);
    moveOver(heads[std::size_t(entry)], {10, 10});
    for (int frame = 0; frame < 4; ++frame) QMetaObject::invokeMethod(animation, "timeout");
    moveOver(&depart, {780, 20});

    // Every 50 rounds a screen is opened and left again: the ten menu entries in turn (the
    // search answered, a word found or not), then the help screen.
    if (round % 50 == 0) {
      const int opened = int((round / 50) % 11);
      if (opened == 8) dialogs.answers.push_back(round % 100 ? QStringLiteral("prof") : QStringLiteral("girafe"));
      if (opened < 10)
        depart.open(opened);
      else
        click(help);
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      leaveOpenScreens(&depart);
      context.gathered.clear();
    }
    QCoreApplication::processEvents();

    // What the doubles write down is theirs, not the program's.
    audio.calls.clear();
    audio.played.clear();
    pointer.calls.clear();
    dialogs.messages.clear();
    dialogs.questions.clear();

    if (round % checkpoint == 0) {
      const long long heap = heapInUse();
      if (firstHeap == 0) firstHeap = heap;
      std::printf("%10ld %14lld %12lld\n", round, heap, residentKilobytes());
      std::fflush(stdout);
    }
  }
  std::printf("heap growth from the first checkpoint to the last: %lld bytes\n", heapInUse() - firstHeap);
  depart.finish();
  return 0;
}
