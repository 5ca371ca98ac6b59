// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/wavefile.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Feeds hand-built RIFF WAVE bytes to WaveFile::parse and WaveFile::load and checks what comes
// back: the format fields and PCM bytes for well-formed files, a refusal with a non-empty problem
// text for bad ones, and durations in microseconds and milliseconds. The helpers stack up. The hex
// strings give the "fmt " bodies and samples, chunk() wraps each body with its id and size, and
// riff() puts the chunks behind the outer header. Each test slot pairs with a _data slot whose
// rows it fetches by column name.
QByteArray hex(const char* digits) { return QByteArray::fromHex(digits); }

// A chunk: its four-letter id, its size, its body and the pad byte an odd size needs.
QByteArray chunk(const char* id, const QByteArray& body) {
  // The id is copied as exactly four bytes, so ids like "fmt " keep their trailing space.
  QByteArray bytes(id, 4);
  const quint32 size = static_cast<quint32>(body.size());
  // Writes the size little-endian, lowest byte first, as RIFF requires.
  for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>((size >> shift) & 0xFF));
  bytes.append(body);
  // An odd body such as "abc" gets one zero pad byte, so that chunk totals 4 + 4 + 3 + 1 = 12
  // bytes and the next chunk starts on an even offset.
  if (body.size() % 2 != 0) bytes.append('\0');
  return bytes;
}

// The outer size field is left at zero, and the rows that expect success are built with it this
// way.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + hex("00000000") + "WAVE" + chunks; }

// "fmt " bodies: tag, channels, rate, bytes per second, block size, bits.
const QByteArray kMono16At22050 =
    hex("0100"
        "0100"
        "22560000"
        "44ac0000"
        "0200"
        "1000");
const QByteArray kStereo8At11025 =
    hex("0100"
        "0200"
        "112b0000"
        "22560000"
        "0200"
        "0800");
const QByteArray kFloat32 =
    hex("0300"
        "0100"
        "44ac0000"
        "10b10200"
        "0400"
        "2000");
const QByteArray kMp3 =
    hex("5500"
        "0100"
        "44ac0000"
        "803e0000"
        "0100"
        "0000");
const QByteArray kPcm24 =
    hex("0100"
        "0100"
        "44ac0000"
        "cc090200"
        "0300"
        "1800");
const QByteArray kBadBlock =
    hex("0100"
        "0200"
        "22560000"
        "44ac0000"
        "0200"
        "1000");
const QByteArray kNoChannels =
    hex("0100"
        "0000"
        "22560000"
        "44ac0000"
        "0000"
        "1000");
// WAVE_FORMAT_EXTENSIBLE, 16 bits, mono; the sub-format GUID starts with the real tag.
const QByteArray kExtensiblePcm =
    hex("feff"
        "0100"
        "22560000"
        "44ac0000"
        "0200"
        "1000"
        "1600"
        "1000"
        "04000000"
        "01000000"
        "00001000"
        "800000aa00389b71");
const QByteArray kExtensibleFloat =
    hex("feff"
        "0100"
        "22560000"
        "88580100"
        "0400"
        "2000"
        "1600"
        "2000"
        "04000000"
        "03000000"
        "00001000"
        "800000aa00389b71");
// Four 16-bit mono frames.
const QByteArray kFourFrames =
    hex("0100"
        "ff7f"
        "0080"
        "0000");

}  // namespace

class TestWaveFile : public QObject {
  Q_OBJECT

 private slots:
  // A well-formed file gives its format and the samples of its data chunk, wherever the
  // chunks are and whatever other chunks come with them.
  void reads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("pcm");

    QTest::newRow("plain") << riff(chunk("fmt ", kMono16At22050) + chunk("data", kFourFrames)) << 1 << 22050 << 16
                           << kFourFrames;
    // The trailing \0 in "abc\0" is dropped by QByteArray's const char* append, so the LIST body
    // is 15 bytes and also carries a pad byte.
    QTest::newRow("extra chunks before data")
        << riff(chunk("LIST", "INFOISFT" + hex("04000000") + "abc\0") + chunk("fmt ", kMono16At22050) +
                chunk("fact", hex("04000000")) + chunk("data", kFourFrames))
        << 1 << 22050 << 16 << kFourFrames;
    // The parse has to step over the pad byte after the three-byte junk body to find the data
    // chunk.
    QTest::newRow("odd chunk and its pad byte")
        << riff(chunk("fmt ", kMono16At22050) + chunk("junk", "abc") + chunk("data", kFourFrames)) << 1 << 22050 << 16
        << kFourFrames;
    // Data ahead of fmt checks that chunk order does not matter.
    QTest::newRow("data before fmt") << riff(chunk("data", kFourFrames) + chunk("fmt ", kMono16At22050)) << 1 << 22050
                                     << 16 << kFourFrames;
    QTest::newRow("8-bit stereo") << riff(chunk("fmt ", kStereo8At11025) + chunk("data", hex("80807f81"))) << 2 << 11025
                                  << 8 << hex("80807f81");
    QTest::newRow("extensible PCM") << riff(chunk("fmt ", kExtensiblePcm) + chunk("data", kFourFrames)) << 1 << 22050
                                    << 16 << kFourFrames;
    // A file cut in its samples keeps what is there; a half frame is dropped.
    QTest::newRow("truncated data") << riff(chunk("fmt ", kMono16At22050)) + "data" +
                                           hex("64000000"
                                               "0100ff7f00")
                                    << 1 << 22050 << 16 << hex("0100ff7f");
    // An empty data chunk still parses, giving empty PCM rather than a refusal.
    QTest::newRow("empty data") << riff(chunk("fmt ", kMono16At22050) + chunk("data", {})) << 1 << 22050 << 16
                                << QByteArray();
  }
  void reads() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(QByteArray, pcm);
    QString problem;
    const std::optional<WaveFile> wave = WaveFile::parse(bytes, &problem);
    // On failure the parser's own problem text becomes the test message.
    QVERIFY2(wave.has_value(), qPrintable(problem));
    QCOMPARE(wave->channels, channels);
    QCOMPARE(wave->sampleRate, rate);
    QCOMPARE(wave->bitsPerSample, bits);
    QCOMPARE(wave->pcm, pcm);
  }

  // Anything but integer PCM of 8 or 16 bits in a complete RIFF WAVE header is refused.
  void refuses_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray data = chunk("data", kFourFrames);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("ID3\x03 this is no wave file at all");
    QTest::newRow("RIFF but not WAVE") << "RIFF" + hex("00000000") + "AVI " + chunk("fmt ", kMono16At22050) + data;
    // The explicit length of 10 keeps the embedded zero bytes, which would otherwise end the
    // literal.
    QTest::newRow("header cut in RIFF") << QByteArray("RIFF\x24\x00\x00\x00WA", 10);
    // The fmt header promises a body longer than the ten bytes that follow, so the file ends
    // inside it.
    QTest::newRow("header cut in fmt") << riff(QByteArray("fmt ") + hex("10000000") + kMono16At22050.left(10));
    // Here the chunk is complete but its body holds only 14 bytes.
    QTest::newRow("fmt too short") << riff(chunk("fmt ", kMono16At22050.left(14)) + data);
    QTest::newRow("no fmt") << riff(data);
    QTest::newRow("no data") << riff(chunk("fmt ", kMono16At22050));
    QTest::newRow("float") << riff(chunk("fmt ", kFloat32) + data);
    QTest::newRow("mp3") << riff(chunk("fmt ", kMp3) + data);
    QTest::newRow("24-bit") << riff(chunk("fmt ", kPcm24) + data);
    QTest::newRow("extensible float") << riff(chunk("fmt ", kExtensibleFloat) + data);
    // The row names give the reason for each refusal in these last rows, a block size and a
    // channel count that the parser rejects.
    QTest::newRow("block size") << riff(chunk("fmt ", kBadBlock) + data);
    QTest::newRow("no channels") << riff(chunk("fmt ", kNoChannels) + data);
  }
  void refuses() {
    QFETCH(QByteArray, bytes);
    QString problem;
    QVERIFY(!WaveFile::parse(bytes, &problem).has_value());
    // Every refusal must also explain itself through the problem out-parameter.
    QVERIFY(!problem.isEmpty());
  }

  // The length comes from the rate and the whole frames of the data.
  void duration_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<qint64>("us");
    QTest::newRow("1 s mono 16-bit 22050") << kMono16At22050 << 44100 << qint64(1000000);
    QTest::newRow("0.2 s stereo 8-bit 11025") << kStereo8At11025 << 4410 << qint64(200000);
    // With two-byte frames, 4411 bytes hold 2205 whole frames and a stray byte; 2205 frames at
    // 11025 Hz is 200000 us, so the stray byte adds nothing.
    QTest::newRow("odd byte of a half frame") << kStereo8At11025 << 4411 << qint64(200000);
    // 8 bytes are 4 frames and 4 / 22050 s is about 181.4 us, so the length is truncated to whole
    // microseconds.
    QTest::newRow("4 frames at 22050") << kMono16At22050 << 8 << qint64(181);
    QTest::newRow("nothing") << kMono16At22050 << 0 << qint64(0);
  }
  void duration() {
    QFETCH(QByteArray, format);
    QFETCH(int, dataBytes);
    QFETCH(qint64, us);
    // The data bytes are all 0x10 because only their count matters to the length.
    const std::optional<WaveFile> wave =
        WaveFile::parse(riff(chunk("fmt ", format) + chunk("data", QByteArray(dataBytes, '\x10'))));
    QVERIFY(wave.has_value());
    QCOMPARE(wave->durationUs(), us);
    // Milliseconds follow from microseconds by integer division, so the 181 us row gives 0 ms.
    QCOMPARE(wave->durationMs(), us / 1000);
  }

  // Files are read whole from disk; one that is missing reads as a failure.
  void loadsFiles() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("7.fmu"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(riff(chunk("fmt ", kMono16At22050) + chunk("data", kFourFrames)));
    file.close();
    const std::optional<WaveFile> wave = WaveFile::load(path);
    QVERIFY(wave.has_value());
    QCOMPARE(wave->pcm, kFourFrames);

    QString problem;
    // 8.fmu is never written, so this load has no file to read.
    QVERIFY(!WaveFile::load(dir.filePath(QStringLiteral("8.fmu")), &problem).has_value());
    QVERIFY(!problem.isEmpty());
  }
};

// Parsing needs no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
