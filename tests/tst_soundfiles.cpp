// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/wavefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

// The sounds delivered in the datas folder, against the rules of tools/sounds/rules.json
// that the sound generator's checker reads too: the canonical header of 16-bit mono PCM,
// the right lengths, never clipped, starting and ending quietly, clicks a little louder
// than the background sounds, the whole set small.
namespace {

// Builds a path under the folder named by FARFELUME_SOURCE_DIR, so every file this test reads is
// taken from the source tree and not from the build folder.
QString sourceFile(const QString& path) { return qEnvironmentVariable("FARFELUME_SOURCE_DIR") + u'/' + path; }
// Sound n is datas/n.fmu, numbered from 1; the clicks come first and the background sounds follow,
// up to background.last.
QString soundPath(int n) { return sourceFile(QStringLiteral("datas/%1.fmu").arg(n)); }

// Read afresh on each call; an unreadable or unparsable file gives an empty object, and then every
// lookup below yields 0. initTestCase stops the run in that case.
QJsonObject rules() {
  QFile file(sourceFile(QStringLiteral("tools/sounds/rules.json")));
  return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Sounds 1 through clicks.last are clicks; every later number up to background.last is a
// background sound.
bool isClick(const QJsonObject& rules, int n) { return n <= rules[u"clicks"][u"last"].toInt(); }

// Treats the PCM bytes as 16-bit samples, one per frame, which holds only because the header check
// has already required 16-bit mono.
const qint16* samplesOf(const WaveFile& wave) { return reinterpret_cast<const qint16*>(wave.pcm.constData()); }

// A level of 32768 gives 0 dBFS and 16384 about -6.02. Level 0 is raised to 1 so the logarithm
// stays finite, giving about -90.3 dBFS.
double dbfs(int level) { return 20.0 * std::log10(std::max(level, 1) / 32768.0); }

// Widening to int before std::abs lets a sample of -32768 count as 32768 instead of overflowing.
int peakOf(const WaveFile& wave) {
  int peak = 0;
  for (qint64 i = 0; i < wave.frames(); ++i) peak = std::max(peak, std::abs(int(samplesOf(wave)[i])));
  return peak;
}

// Loudness as heard: the power of the loudest 50 ms, in dB below full scale.
double loudness(const WaveFile& wave) {
  const qint16* samples = samplesOf(wave);
  // Samples per 50 ms: at 22050 Hz that is 1102. A sound shorter than that uses its whole length
  // as the window.
  const qint64 window = std::min<qint64>(wave.sampleRate / 20, wave.frames());
  double power = 0;
  for (qint64 i = 0; i < window; ++i) power += double(samples[i]) * samples[i];
  double loudest = power;
  for (qint64 i = window; i < wave.frames(); ++i) {
    // Sliding sum: the square of the entering sample is added and the square of the sample leaving
    // the window is taken away, so power always covers exactly the last window samples.
    power += double(samples[i]) * samples[i] - double(samples[i - window]) * samples[i - window];
    loudest = std::max(loudest, power);
  }
  // Mean power over full scale squared, so a constant full-scale signal gives 0 dB. The 1e-12
  // keeps silence finite at -120 dB.
  return 10.0 * std::log10(loudest / double(window) / (32768.0 * 32768.0) + 1e-12);
}

// Sorts a copy. With an even count it takes the upper middle value: for four values, index 2, the
// third smallest.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// What differs from the canonical 44-byte header of a file of these bytes.
QStringList headerFaults(const QByteArray& bytes, const QJsonObject& rules) {
  // Returning here keeps the fixed offsets below from reading past the end of the bytes.
  if (bytes.size() < 44) return {QStringLiteral("shorter than a header")};
  const auto u16 = [&](int at) { return int(qFromLittleEndian<quint16>(bytes.constData() + at)); };
  const auto u32 = [&](int at) { return qint64(qFromLittleEndian<quint32>(bytes.constData() + at)); };
  const int channels = rules[u"channels"].toInt();
  const int rate = rules[u"sampleRate"].toInt();
  // Bytes per frame: mono 16-bit gives 2, so the byte rate at 22050 Hz must be 44100.
  const int frameBytes = channels * rules[u"bitsPerSample"].toInt() / 8;
  // Each entry holds a name, the value in the file and the expected value. Because RIFF size must
  // be everything after byte 8 and data size everything after byte 44, a file with extra chunks or
  // trailing bytes fails.
  const QList<std::tuple<QString, qint64, qint64>> fields{
      {QStringLiteral("RIFF size"), u32(4), bytes.size() - 8},
      {QStringLiteral("fmt size"), u32(16), 16},
      {QStringLiteral("format"), u16(20), rules[u"format"].toInt()},
      {QStringLiteral("channels"), u16(22), channels},
      {QStringLiteral("sample rate"), u32(24), rate},
      {QStringLiteral("byte rate"), u32(28), qint64(rate) * frameBytes},
      {QStringLiteral("block align"), u16(32), frameBytes},
      {QStringLiteral("bits"), u16(34), rules[u"bitsPerSample"].toInt()},
      {QStringLiteral("data size"), u32(40), bytes.size() - 44},
  };
  QStringList faults;
  // The chunk tags are checked apart from the numbers, and every mismatch is collected, so a
  // single message lists them all.
  if (bytes.first(4) != "RIFF" || bytes.sliced(8, 8) != "WAVEfmt " || bytes.sliced(36, 4) != "data")
    faults.append(QStringLiteral("not RIFF, WAVE, \"fmt \" and \"data\" at 36"));
  for (const auto& [name, got, expected] : fields)
    if (got != expected) faults.append(QStringLiteral("%1 is %2, not %3").arg(name).arg(got).arg(expected));
  return faults;
}

}  // namespace

class TestSoundFiles : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(!rules().isEmpty(), "tools/sounds/rules.json cannot be read"); }

  void eachSound_data() {
    QTest::addColumn<int>("number");
    // One row per file, clicks included, from 1 to background.last.
    const int last = rules()[u"background"][u"last"].toInt();
    for (int n = 1; n <= last; ++n) QTest::newRow(qPrintable(QStringLiteral("%1.fmu").arg(n))) << n;
  }
  // Each file: its header, as the program reads it too; its length range; its peak; soft
  // ends.
  void eachSound() {
    QFETCH(int, number);
    const QJsonObject r = rules();
    QFile file(soundPath(number));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The byte-level header check runs before WaveFile::parse, so a failure names the exact field
    // that differs.
    const QStringList faults = headerFaults(bytes, r);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QString problem;
    const std::optional<WaveFile> wave = WaveFile::parse(bytes, &problem);
    QVERIFY2(wave, qPrintable(problem));

    // Length limits come from the clicks or the background section of the rules, depending on the
    // sound's number.
    const QJsonObject kind = r[isClick(r, number) ? u"clicks" : u"background"].toObject();
    const qint64 ms = wave->durationMs();
    QVERIFY2(ms >= kind[u"minMs"].toInt() && ms <= kind[u"maxMs"].toInt(), qPrintable(QStringLiteral("%1 ms").arg(ms)));
    const double peak = dbfs(peakOf(*wave));
    QVERIFY2(peak <= r[u"maxPeakDb"].toDouble(), qPrintable(QStringLiteral("peak %1 dBFS").arg(peak)));
    const qint16* samples = samplesOf(*wave);
    // The louder of the first and the last sample decides, so a sound passes only when both ends
    // are quiet.
    const double edge = dbfs(std::max(std::abs(int(samples[0])), std::abs(int(samples[wave->frames() - 1]))));
    QVERIFY2(edge <= r[u"maxEdgeDb"].toDouble(),
             qPrintable(QStringLiteral("the sound starts or ends with a crack (%1 dBFS)").arg(edge)));
  }

  // The set fits together: the background sounds a little quieter than the clicks, and
  // the whole set small.
  void wholeSet() {
    const QJsonObject r = rules();
    std::vector<double> clicks;
    std::vector<double> backgrounds;
    qint64 bytes = 0;
    for (int n = 1; n <= r[u"background"][u"last"].toInt(); ++n) {
      const std::optional<WaveFile> wave = WaveFile::load(soundPath(n));
      QVERIFY(wave);
      // Counts whole file sizes, headers included, against maxTotalBytes.
      bytes += QFileInfo(soundPath(n)).size();
      (isClick(r, n) ? clicks : backgrounds).push_back(loudness(*wave));
    }
    // The medians keep a single odd sound from moving the gap. The gap must fall inside the
    // two-element range in clicksAboveBackgroundDb.
    const double gap = median(clicks) - median(backgrounds);
    const QJsonArray range = r[u"clicksAboveBackgroundDb"].toArray();
    QVERIFY2(gap >= range[0].toDouble() && gap <= range[1].toDouble(),
             qPrintable(QStringLiteral("clicks %1 dB above the background").arg(gap)));
    QVERIFY2(bytes < r[u"maxTotalBytes"].toInteger(), qPrintable(QStringLiteral("%1 bytes").arg(bytes)));
  }
};

// Runs without an application object; only files and JSON are used.
QTEST_APPLESS_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
