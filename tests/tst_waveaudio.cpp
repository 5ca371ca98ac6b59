// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/waveaudio.h"
#include "collection/datafolder.h"
#include "core/routines.h"
#include "core/soundplayer.h"
#include "doubles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QtEndian>

#include <cmath>

namespace {

// A RIFF WAVE file of `ms` milliseconds of a 440 Hz tone.
QByteArray toneFile(int ms, int rate, int channels, int bits) {
  const int frames = static_cast<int>(qint64(rate) * ms / 1000);
  const int bytesPerFrame = channels * bits / 8;
  QByteArray pcm;
  pcm.reserve(frames * bytesPerFrame);
  for (int i = 0; i < frames; ++i) {
    const double v = 0.2 * std::sin(2 * M_PI * 440 * i / rate);
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        pcm.append(static_cast<char>(128 + static_cast<int>(v * 127)));
      } else {
        char sample[2];
        qToLittleEndian<qint16>(static_cast<qint16>(v * 32767), sample);
        pcm.append(sample, 2);
      }
    }
  }
  auto u32 = [](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
  };
  auto u16 = [](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
  };
  const QByteArray format = u16(1) + u16(static_cast<quint16>(channels)) + u32(static_cast<quint32>(rate)) +
                            u32(static_cast<quint32>(rate * bytesPerFrame)) + u16(static_cast<quint16>(bytesPerFrame)) +
                            u16(static_cast<quint16>(bits));
  return "RIFF" + u32(static_cast<quint32>(36 + pcm.size())) + "WAVE" + "fmt " + u32(16) + format + "data" +
         u32(static_cast<quint32>(pcm.size())) + pcm;
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

// The sound library as built beside the program.
QString soundLibrary() { return QStringLiteral(FARFELUME_TEST_SOUND_LIBRARY); }

// Whether this process has a file loaded whose name starts with `name` ("libQt6Multimedia").
bool loaded(const QString& name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : maps.readAll().split('\n'))
    if (line.mid(line.lastIndexOf('/') + 1).startsWith(name.toUtf8())) return true;
  return false;
}

// The first sound of a player waits for the first paint (or its time limit): get past it.
bool primed(WaveAudio& audio, const QString& path) {
  audio.open(path);
  audio.play();
  return QTest::qWaitFor([&] { return audio.started(); }, 5000);
}

// Watches "at end" closely from play() on. A busy machine may let the test sleep for a
// while, so what is known is an interval: "at end" turned true after `lastFalse` (taken
// before the last look that said false) and by `firstTrue` (taken after the first look that
// said true), in milliseconds since play().
struct Watched {
  qint64 lastFalse = -1;
  qint64 firstTrue = -1;
};
Watched watchAtEnd(WaveAudio& audio, qint64 limitMs) {
  Watched seen;
  QElapsedTimer clock;
  clock.start();
  audio.play();
  while (clock.elapsed() < limitMs) {
    const qint64 before = clock.elapsed();
    const bool atEnd = audio.atEnd();
    const qint64 after = clock.elapsed();
    if (atEnd) {
      seen.firstTrue = after;
      break;
    }
    seen.lastFalse = before;
    QCoreApplication::processEvents();
    QThread::usleep(500);
  }
  return seen;
}

const char* outputName(WaveAudio::Output output) {
  switch (output) {
    case WaveAudio::Output::Device:
      return "an audio device";
    case WaveAudio::Output::NoDevice:
      return "no audio output";
    case WaveAudio::Output::NoSoundLibrary:
      return "no sound library";
    case WaveAudio::Output::NotLookedFor:
      break;
  }
  return "not looked for";
}

}  // namespace

class TestWaveAudio : public QObject {
  Q_OBJECT

 private slots:
  // Nothing of the audio libraries is loaded before the first sound starts, after the first
  // paint: then the sound library is opened. (The first test of this process, while no
  // player has started a sound yet.)
  void audioLibrariesWaitForTheFirstSound() {
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("11.fmu"), toneFile(200, 22050, 1, 16));
    const QString library = QFileInfo(soundLibrary()).fileName();
    const QString audioLibraries = QStringLiteral("libQt6Multimedia");
    QVERIFY(!loaded(library));
    QVERIFY(!loaded(audioLibraries));
    WaveAudio audio(soundLibrary());
    audio.open(path);
    audio.play();
    QCoreApplication::processEvents();
    QVERIFY(!loaded(library));
    QVERIFY(!loaded(audioLibraries));
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(audio.started(), 2000);
    QVERIFY(loaded(library));
    QVERIFY(loaded(audioLibraries));
    QVERIFY(audio.output() == WaveAudio::Output::Device || audio.output() == WaveAudio::Output::NoDevice);
  }

  // A real tone plays and the player is at end no sooner than the length written in its
  // header and at most 100 ms after it: through the sound library, with an audio device or
  // without one, and without the sound library (a missing file, or one that is not the
  // sound library), when the player keeps time silently.
  void playsForItsLength_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("library");  // "built", "missing", "not a library", "another plugin"
    for (const char* library : {"built", "missing", "not a library", "another plugin"}) {
      const auto row = [library](const char* sound) -> QTestData& {
        return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(sound), QLatin1String(library))));
      };
      row("300 ms mono 16-bit 22050") << 300 << 22050 << 1 << 16 << QString::fromLatin1(library);
      row("450 ms stereo 16-bit 44100") << 450 << 44100 << 2 << 16 << QString::fromLatin1(library);
      row("200 ms mono 8-bit 11025") << 200 << 11025 << 1 << 8 << QString::fromLatin1(library);
    }
  }
  void playsForItsLength() {
    QFETCH(int, ms);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(QString, library);
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("11.fmu"), toneFile(ms, rate, channels, bits));
    QString libraryPath = soundLibrary();
    if (library == QLatin1String("missing")) libraryPath = dir.filePath(QStringLiteral("farfelume_sound.so"));
    if (library == QLatin1String("not a library"))
      libraryPath = write(dir, QStringLiteral("farfelume_sound.so"),
                          QByteArray("\x7f"
                                     "ELF but nothing more"));
    if (library == QLatin1String("another plugin"))
      libraryPath = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so");
    WaveAudio audio(libraryPath);
    QVERIFY(primed(audio, path));
    qInfo("playing through %s", outputName(audio.output()));
    if (library == QLatin1String("built"))
      QVERIFY(audio.output() == WaveAudio::Output::Device || audio.output() == WaveAudio::Output::NoDevice);
    else
      QCOMPARE(audio.output(), WaveAudio::Output::NoSoundLibrary);

    audio.open(path);
    QCOMPARE(audio.lengthUs(), qint64(ms) * 1000);
    QVERIFY(!audio.atEnd());
    const Watched seen = watchAtEnd(audio, ms + 1000);
    qInfo("at end between %lld and %lld ms after play() for a %d ms sound", seen.lastFalse, seen.firstTrue, ms);
    QVERIFY2(seen.firstTrue >= 0, "never at end");
    QVERIFY2(seen.firstTrue >= ms, "at end before the end of the sound");
    QVERIFY2(seen.lastFalse <= ms + 100, "still not at end 100 ms after the end of the sound");
    QVERIFY(audio.atEnd());

    // Playing again starts from the beginning.
    audio.play();
    QVERIFY(!audio.atEnd());
  }

  // A file that cannot be played leaves the player at end at once, without a word.
  void unplayableFileIsAtEnd_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty name: no file at all
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    static const char garbage[] = "\x00\x01 not a sound, only some bytes \xff\xfe";
    QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1) << true;
    QTest::newRow("cut header") << toneFile(100, 22050, 1, 16).left(30) << true;
    QTest::newRow("24-bit") << toneFile(100, 22050, 1, 24) << true;
    QTest::newRow("6 channels") << toneFile(100, 22050, 6, 16) << true;
    QTest::newRow("2000 Hz") << toneFile(100, 2000, 1, 16) << true;
  }
  void unplayableFileIsAtEnd() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = exists ? write(dir, QStringLiteral("3.fmu"), bytes) : dir.filePath(QStringLiteral("3.fmu"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    WaveAudio audio(soundLibrary());
    audio.open(path);
    QVERIFY(audio.atEnd());
    audio.play();
    QVERIFY(audio.atEnd());
    QTest::qWait(WaveAudio::kFirstStartLimitMs + 50);
    QVERIFY(audio.atEnd());
    QVERIFY(!audio.started());
  }

  // "close" ends the sound at once; the closed player holds nothing and is at end.
  void closeEndsTheSound() {
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("12.fmu"), toneFile(2000, 22050, 1, 16));
    WaveAudio audio(soundLibrary());
    QVERIFY(primed(audio, path));
    QVERIFY(!audio.atEnd());
    audio.close();
    QVERIFY(audio.atEnd());
    QCOMPARE(audio.lengthUs(), qint64(0));
    audio.play();
    QVERIFY(audio.atEnd());
    audio.open(path);
    QVERIFY(!audio.atEnd());
    audio.play();
    QVERIFY(!audio.atEnd());
  }

  // The first sound, asked for before the start screen shows, waits until a window has
  // painted: running the event loop before that does not start it.
  void firstSoundWaitsForThePaint() {
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("13.fmu"), toneFile(300, 22050, 1, 16));
    WaveAudio audio(soundLibrary());
    audio.open(path);
    audio.play();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!audio.started());
    QVERIFY(!audio.atEnd());
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(audio.started(), 2000);
  }

  // With the real player, a background sound that is missing counts as ended, so the timer
  // goes on with the next number.
  void missingBackgroundSoundLetsTheSequenceGoOn() {
    QTemporaryDir dir;
    WaveAudio audio(soundLibrary());
    ScriptedRandom random;
    Routines routines;
    DataFolder datas(dir.path());
    SoundPlayer sons(audio, random, datas, routines);
    routines.numero_son = 20;
    sons.backgroundStep();
    QVERIFY(audio.atEnd());
    random.draws = {0.35};
    sons.tick();
    QCOMPARE(routines.numero_son, qint16(22));
    sons.clickSound();
    QCOMPARE(routines.numero_bruitage, 1);
  }
};

QTEST_MAIN(TestWaveAudio)
#include "tst_waveaudio.moc"
