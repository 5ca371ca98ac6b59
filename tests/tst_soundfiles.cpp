// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/wavefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

// The sounds delivered in the datas folder: well-formed 16-bit mono PCM of the right
// lengths, never clipped, starting and ending quietly, clicks a little louder than the
// background sounds.
namespace {

QString soundPath(int n) {
  return qEnvironmentVariable("FARFELUME_SOURCE_DIR") + QStringLiteral("/datas/%1.fmu").arg(n);
}

int peakOf(const WaveFile& wave) {
  const auto* samples = reinterpret_cast<const qint16*>(wave.pcm.constData());
  int peak = 0;
  for (qint64 i = 0; i < wave.frames(); ++i) peak = std::max(peak, std::abs(int(samples[i])));
  return peak;
}

double dbfs(int peak) { return 20.0 * std::log10(std::max(peak, 1) / 32768.0); }

// Loudness as heard: the power of the loudest 50 ms, in dB below full scale.
double loudness(const WaveFile& wave) {
  const auto* samples = reinterpret_cast<const qint16*>(wave.pcm.constData());
  const qint64 window = std::min<qint64>(wave.sampleRate / 20, wave.frames());
  double power = 0;
  for (qint64 i = 0; i < window; ++i) power += double(samples[i]) * samples[i];
  double loudest = power;
  for (qint64 i = window; i < wave.frames(); ++i) {
    power += double(samples[i]) * samples[i] - double(samples[i - window]) * samples[i - window];
    loudest = std::max(loudest, power);
  }
  return 10.0 * std::log10(loudest / double(window) / (32768.0 * 32768.0) + 1e-12);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

class TestSoundFiles : public QObject {
  Q_OBJECT

 private slots:
  void eachSound_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 42; ++n) QTest::newRow(qPrintable(QStringLiteral("%1.fmu").arg(n))) << n;
  }
  // Each file: its format, its length range, its peak at most -1 dBFS, soft ends.
  void eachSound() {
    QFETCH(int, number);
    QString problem;
    const std::optional<WaveFile> wave = WaveFile::load(soundPath(number), &problem);
    QVERIFY2(wave, qPrintable(problem));
    QCOMPARE(wave->format, WaveFile::kPcm);
    QCOMPARE(wave->channels, 1);
    QCOMPARE(wave->bitsPerSample, 16);
    QVERIFY(wave->sampleRate == 22050 || wave->sampleRate == 44100);
    const bool click = number <= 10;
    const qint64 ms = wave->durationMs();
    if (click) QVERIFY2(ms >= 30 && ms <= 200, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    else QVERIFY2(ms >= 1000 && ms <= 5000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    const double peak = dbfs(peakOf(*wave));
    QVERIFY2(peak <= -1.0, qPrintable(QStringLiteral("peak %1 dBFS").arg(peak)));
    const auto* samples = reinterpret_cast<const qint16*>(wave->pcm.constData());
    QVERIFY2(std::abs(int(samples[0])) < 512 && std::abs(int(samples[wave->frames() - 1])) < 512,
             "the sound starts or ends with a crack");
  }

  // The set fits together: the background sounds a little quieter than the clicks, and
  // the whole set under 6 MB.
  void wholeSet() {
    std::vector<double> clicks;
    std::vector<double> backgrounds;
    qint64 bytes = 0;
    for (int n = 1; n <= 42; ++n) {
      const std::optional<WaveFile> wave = WaveFile::load(soundPath(n));
      QVERIFY(wave);
      bytes += QFileInfo(soundPath(n)).size();
      (n <= 10 ? clicks : backgrounds).push_back(loudness(*wave));
    }
    const double gap = median(clicks) - median(backgrounds);
    QVERIFY2(gap >= 2.0 && gap <= 12.0, qPrintable(QStringLiteral("clicks %1 dB above the background").arg(gap)));
    QVERIFY(bytes < 6 * 1024 * 1024);
  }
};

QTEST_APPLESS_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
