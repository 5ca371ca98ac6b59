// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display step of the three reading screens (one move, without the press effect's
// wait), alone and with the paint it causes, and the reader's entry sequence, files
// included, from the start menu's opening until the text is shown and painted. The
// screens are the program's own, on the start screen, with the test doubles of the
// platform services, under the offscreen platform.

#include "app/screenset.h"
#include "collection/owntextsfile.h"
#include "core/context.h"
#include "core/gathering.h"
#include "doubles.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/ajout.h"
#include "screens/depart.h"
#include "screens/navigationbar.h"
#include "screens/selections.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The program on its start screen, with a marks file for every module (every seventh
// text marked, the position saved on text 12), the preferences and 40 own texts.
class Program {
 public:
  Program() {
    for (int m = 0; m < 7; ++m) {
      const int count = context.collection.count(m);
      QByteArray bytes(2 * (count + 2), '\0');
      for (int k = 7; k <= count; k += 7) qToLittleEndian<qint16>(1, bytes.data() + 2 * k);
      qToLittleEndian<qint16>(12, bytes.data() + 2 * (count + 1));
      write(context.datas.marksFile(m), bytes);
    }
    write(context.datas.preferencesFile(), "\"Liberation Serif\"\r\n3\r\n");
    QByteArray own;
    for (int i = 1; i <= 40; ++i)
      own += "Ma b\xeatise num\xe9ro " + QByteArray::number(i) + ", " + QByteArray(i * 5, 'x') + ".\r\n";
    write(context.datas.ownTextsFile(), own);

    screens.setStartScreen(&depart);
    if (!depart.load()) std::abort();
    depart.show();
    settle();
  }

  // Dispatches what is pending, paints included.
  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // Waits until `done` holds, dispatching events. A screen shown again is not always
  // reported active by the offscreen platform, so callers wait for what its entry
  // sequence does instead.
  template <typename Done>
  static void until(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!done()) std::abort();
  }

  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
  }

  QTemporaryDir datas;
  FixedDisplay display;
  RecordingDialogs dialogs;
  FixedFonts fonts{
      {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans")}};
  RecordingAudio audio;
  RecordingPointer pointer;
  ScriptedRandom random;
  RecordingSpeech speech;
  Context context{Platform{display, dialogs, fonts, audio, pointer, random, speech}, DataFolder(datas.path())};
  ScreenSet screens{context};
  Depart depart{context, screens};
};

Program& program() {
  static Program* p = new Program;  // lives until the process ends, as the program's screens do
  return *p;
}

// Moves through the list, texts of every length in turn; `paint` also dispatches the
// repaint that the move asks for.
void moveThrough(benchmark::State& state, NavigationBar& bar, bool paint) {
  Navigation& navigation = bar.navigation();
  const int count = navigation.count();
  if (count < 2) std::abort();
  int step = 0;
  for (auto _ : state) {
    step = (step + 37) % count;
    navigation.moveTo(step + 1);
    if (paint) Program::settle();
  }
  state.counters["texts"] = count;
}

Affichage& openReader(int module) {
  Program& p = program();
  Affichage& reader = p.screens.affichage();
  reader.navigationBar().reset(0, 0);
  p.depart.open(module);
  Program::until([&] { return reader.navigationBar().count() == p.context.collection.count(module); });
  Program::settle();
  return reader;
}

void BM_ReaderDisplayStep(benchmark::State& state) {
  Affichage& reader = openReader(4);
  moveThrough(state, reader.navigationBar(), state.range(0) != 0);
  reader.retour();
}
BENCHMARK(BM_ReaderDisplayStep)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SelectionsDisplayStep(benchmark::State& state) {
  Program& p = program();
  p.dialogs.answers.push_back(QStringLiteral("e"));  // nearly every text
  Selections& selections = p.screens.selections();
  selections.navigationBar().reset(0, 0);
  p.depart.open(8);
  Program::until([&] { return selections.navigationBar().count() > 1; });
  Program::settle();
  moveThrough(state, selections.navigationBar(), state.range(0) != 0);
  selections.retour();
}
BENCHMARK(BM_SelectionsDisplayStep)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OwnTextsDisplayStep(benchmark::State& state) {
  Program& p = program();
  Ajout& ajout = p.screens.ajout();
  ajout.navigationBar().reset(0, 0);
  p.depart.open(9);
  Program::until([&] { return ajout.navigationBar().count() > 1; });
  Program::settle();
  moveThrough(state, ajout.navigationBar(), state.range(0) != 0);
  ajout.retour();
}
BENCHMARK(BM_OwnTextsDisplayStep)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The reader opened from the start menu on a module: the entry sequence reads the marks
// file and the preferences and shows the saved text; timed until it is painted. The reader
// is left between two openings without its leaving sequence, so no file is written.
void BM_ReaderEntry(benchmark::State& state) {
  Program& p = program();
  const int module = int(state.range(0));
  Affichage& reader = openReader(module);
  for (auto _ : state) {
    state.PauseTiming();
    reader.hide();
    p.depart.activateWindow();
    Program::settle();
    state.ResumeTiming();
    openReader(module);
  }
  state.counters["texts"] = p.context.collection.count(module);
  reader.hide();
  Program::settle();
}
BENCHMARK(BM_ReaderEntry)->ArgName("module")->Arg(4)->Arg(0)->Unit(benchmark::kMicrosecond);

// The first opening of the reader in a run, which also builds the screen and decodes its
// pictures.
void BM_ReaderFirstOpening(benchmark::State& state) {
  Program& p = program();
  for (auto _ : state) {
    state.PauseTiming();
    QPixmapCache::clear();
    auto aide = std::make_unique<Aide>(p.context, &p.depart);
    state.ResumeTiming();
    auto reader = std::make_unique<Affichage>(p.context, p.context.gathered, *aide, &p.depart);
    reader->open(4);
    Program::until([&] { return reader->navigationBar().count() == p.context.collection.count(4); });
    Program::settle();
    state.PauseTiming();
    reader.reset();
    aide.reset();
    Program::settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReaderFirstOpening)->Iterations(20)->Unit(benchmark::kMicrosecond);

// One own text shown and painted, from the text before it: as short as a sentence, as
// long as the own texts file can hold, with a space every eight characters or none at all.
// The screen is hidden between two runs without its leaving sequence, so nothing is written.
void BM_OwnTextShown(benchmark::State& state) {
  Program& p = program();
  const qsizetype length = state.range(0);
  QByteArray text(length, 'x');
  if (state.range(1) != 0)
    for (qsizetype i = 7; i < length; i += 8) text[i] = ' ';
  const QByteArray own = readFile(p.context.datas.ownTextsFile());
  Program::write(p.context.datas.ownTextsFile(), "Premier\r\n" + text + "\r\n");
  Ajout& ajout = p.screens.ajout();
  ajout.navigationBar().reset(0, 0);
  p.depart.open(9);
  Program::until([&] { return ajout.navigationBar().count() == 2; });
  Program::settle();
  Navigation& navigation = ajout.navigationBar().navigation();
  for (auto _ : state) {
    navigation.moveTo(2);
    Program::settle();
    state.PauseTiming();
    navigation.moveTo(1);
    Program::settle();
    state.ResumeTiming();
  }
  state.counters["characters"] = double(length);
  ajout.hide();
  Program::settle();
  Program::write(p.context.datas.ownTextsFile(), own);
}
// The longest text fills the file with the first line and two line ends.
BENCHMARK(BM_OwnTextShown)
    ->ArgNames({"characters", "spaces"})
    ->ArgsProduct({{200, 100000, 1 << 20, OwnTextsFile::kSizeLimit - 11}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
