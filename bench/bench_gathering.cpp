// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The search and the gathering of the start menu, against a floor that only scans
// lower-case copies made beforehand with std::string_view::find.

#include "collection/catalogue.h"
#include "collection/collection.h"
#include "collection/datafolder.h"
#include "core/gathering.h"
#include "core/routines.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

Collection builtInCollection() {
  Collection collection = Collection::builtIn();
  completeAdministration(collection, StringTable::builtIn());
  return collection;
}

const Collection& fullCollection() {
  static const Collection collection = builtInCollection();
  return collection;
}

// The texts `times` over, every copy its own string in memory, as a larger collection
// would be.
Collection scaledCollection(int times) {
  std::array<QStringList, catalogue::kModuleCount> lists;
  for (int m = 0; m < catalogue::kModuleCount; ++m)
    for (int t = 0; t < times; ++t)
      for (const QString& text : fullCollection().texts(m))
        lists[std::size_t(m)].append(QString(text.constData(), text.size()));
  return Collection(std::move(lists));
}

// The floor: lower-case UTF-8 copies made once, then a plain byte search.
std::vector<std::string> loweredCopies(const Collection& collection) {
  std::vector<std::string> lowered;
  for (int m = 0; m < catalogue::kModuleCount; ++m)
    for (const QString& text : collection.texts(m)) lowered.push_back(text.toLower().toStdString());
  return lowered;
}

void floorSearch(const std::vector<std::string>& lowered, std::string_view term, std::vector<int>& found) {
  found.clear();
  for (std::size_t i = 0; i < lowered.size(); ++i)
    if (std::string_view(lowered[i]).find(term) != std::string_view::npos) found.push_back(int(i));
}

// A word no text holds (the whole collection is scanned, nothing is listed), a word
// many texts hold, and a letter nearly every text holds.
constexpr const char* kTerms[] = {"girafe", "prof", "e"};

// The search as the start screen runs it, on the texts it prepared at its first search.
void BM_Search(benchmark::State& state) {
  const QString term = QString::fromUtf8(kTerms[state.range(0)]);
  const gathering::SearchTexts texts(fullCollection());
  qsizetype found = 0;
  for (auto _ : state) {
    const QStringList list = texts.find(term);
    found = list.size();
    benchmark::DoNotOptimize(list.constData());
  }
  state.counters["found"] = double(found);
  state.SetLabel(kTerms[state.range(0)]);
}
BENCHMARK(BM_Search)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SearchFloor(benchmark::State& state) {
  const std::string_view term = kTerms[state.range(0)];
  const std::vector<std::string> lowered = loweredCopies(fullCollection());
  std::vector<int> found;
  found.reserve(lowered.size());
  for (auto _ : state) {
    floorSearch(lowered, term, found);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found"] = double(found.size());
  state.SetLabel(kTerms[state.range(0)]);
}
BENCHMARK(BM_SearchFloor)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The first search of a run, which also prepares the texts.
void BM_FirstSearch(benchmark::State& state) {
  const QString term = QStringLiteral("girafe");
  for (auto _ : state) {
    state.PauseTiming();
    const Collection collection = scaledCollection(1);
    state.ResumeTiming();
    benchmark::DoNotOptimize(gathering::SearchTexts(collection).find(term).size());
  }
}
BENCHMARK(BM_FirstSearch)->Unit(benchmark::kMicrosecond);

// The same search over 1, 10, 30 and 100 times the texts: the cost grows linearly.
void BM_SearchScaled(benchmark::State& state) {
  const Collection collection = scaledCollection(int(state.range(0)));
  const QString term = QStringLiteral("girafe");
  const gathering::SearchTexts texts(collection);
  for (auto _ : state) benchmark::DoNotOptimize(texts.find(term).size());
  state.SetComplexityN(collection.totalCount());
}
BENCHMARK(BM_SearchScaled)
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_SearchFloorScaled(benchmark::State& state) {
  const Collection collection = scaledCollection(int(state.range(0)));
  const std::vector<std::string> lowered = loweredCopies(collection);
  std::vector<int> found;
  for (auto _ : state) {
    floorSearch(lowered, "girafe", found);
    benchmark::DoNotOptimize(found.data());
  }
  state.SetComplexityN(collection.totalCount());
}
BENCHMARK(BM_SearchFloorScaled)
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// Seven marks files as the reader writes them (2N + 4 bytes), with every tenth text marked
// (166 texts in all), or every text marked (the longest list).
void writeMarksFiles(const DataFolder& datas, int every) {
  for (int m = 0; m < catalogue::kModuleCount; ++m) {
    const int count = fullCollection().count(m);
    QByteArray bytes(2 * (count + 2), '\0');
    for (int k = 1; k <= count; ++k)
      if (k % every == 0) qToLittleEndian<qint16>(1, bytes.data() + 2 * k);
    qToLittleEndian<qint16>(qint16(count / 2), bytes.data() + 2 * (count + 1));
    QFile file(datas.marksFile(m));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
  }
}

void BM_GatherMarks(benchmark::State& state) {
  QTemporaryDir dir;
  const DataFolder datas(dir.path());
  writeMarksFiles(datas, int(state.range(0)));
  Routines routines;
  MarksFile::GatherBuffer buffer{};
  qsizetype found = 0;
  for (auto _ : state) {
    const QStringList list = gathering::gatherMarks(fullCollection(), datas, routines, buffer);
    found = list.size();
    benchmark::DoNotOptimize(list.constData());
  }
  state.counters["found"] = double(found);
}
BENCHMARK(BM_GatherMarks)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
