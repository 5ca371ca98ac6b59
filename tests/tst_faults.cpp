// The stored files under a failing disk, a program killed while saving, and files of
// every shape a disk can hold.

#include "collection/marksfile.h"
#include "collection/owntextsfile.h"
#include "collection/preferencesfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Gives the file these bytes without emptying it first, which some file systems make slow.
bool rewrite(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::ReadWrite) && f.write(bytes) == bytes.size() && f.resize(bytes.size());
}

// Bytes that differ from their neighbours and from one run of the pattern to the next.
QByteArray pattern(qsizetype size, int seed = 3) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char(i * 7 + seed + i / 251);
  return bytes;
}

qint16 entryAt(const QByteArray& bytes, qsizetype k) {
  return 2 * k + 1 < bytes.size() ? qFromLittleEndian<qint16>(bytes.constData() + 2 * k) : qint16(0);
}

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as
// on a full disk, whoever runs the test, root included.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit old_{};
  void (*previousHandler_)(int) = nullptr;
};

QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System); }

std::vector<qint16> marksOf(int textCount, qint16 mark, qint16 position) {
  std::vector<qint16> entries(std::size_t(textCount + 2), mark);
  entries[0] = 0;
  entries.back() = position;
  return entries;
}

QStringList ownTexts(int count, const QString& word) {
  QStringList texts{OwnTextsFile::permanentFirstText()};
  for (int i = 1; i < count; ++i) texts.append(QStringLiteral("%1 numéro %2 : œuvre à 5 €").arg(word).arg(i));
  return texts;
}

using Save = std::function<bool()>;

}  // namespace

class TestFaults : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir_.isValid()); for (const QString& f : filesIn(dir_.path())) QFile::remove(dir_.filePath(f)); }

  // A write that fails part way, as on a full disk, is reported, leaves the old file whole
  // and leaves nothing else behind in the folder.
  void failingWriteKeepsTheOldFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<int>("limit");
    QTest::newRow("marks over a 4002-byte file") << "3.bin" << pattern(4002) << 1000;
    QTest::newRow("marks, no file before") << "3.bin" << QByteArray() << 8;
    QTest::newRow("preferences") << "8.bin" << QByteArray("\"MS Sans Serif\"\r\n0\r\n") << 40;
    QTest::newRow("own texts") << "44.bin" << QByteArray("Ma b\xeatise\r\n\r\nune autre\r\n") << 1024;
  }
  void failingWriteKeepsTheOldFile() {
    QFETCH(QString, file);
    QFETCH(QByteArray, old);
    QFETCH(int, limit);
    const QString path = dir_.filePath(file);
    if (!old.isEmpty()) QVERIFY(writeAll(path, old));
    bool saved = true;
    {
      FileSizeLimit full{rlim_t(limit)};
      if (file == u"3.bin") saved = MarksFile(path).save(marksOf(1998, 1, 7));
      else if (file == u"8.bin") saved = PreferencesFile(path).write({QString(60, u'F'), 3});
      else saved = OwnTextsFile(path).save(ownTexts(100, QStringLiteral("texte")));
    }
    if (old.isEmpty()) {
      QCOMPARE(filesIn(dir_.path()), QStringList());
    } else {
      QCOMPARE(readAll(path), old);
      QCOMPARE(filesIn(dir_.path()), QStringList{file});
    }
    QVERIFY(!saved);
  }

  // A program killed at any moment of a save leaves the file as it was before that save or
  // as that save makes it, never a mix of the two.
  void killedWhileSaving_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("marks") << "5.bin";
    QTest::newRow("preferences") << "8.bin";
    QTest::newRow("own texts") << "44.bin";
  }
  void killedWhileSaving() {
    QFETCH(QString, file);
    const QString path = dir_.filePath(file);
    QByteArray initial;
    std::array<Save, 2> saves;
    std::array<QByteArray, 2> outcomes;
    if (file == u"5.bin") {
      initial = pattern(4002);
      const std::array<std::vector<qint16>, 2> marks{marksOf(238, 0, 1), marksOf(238, 1, 238)};
      for (std::size_t i = 0; i < 2; ++i) {
        saves[i] = [path, m = marks[i]] { return MarksFile(path).save(m); };
        outcomes[i] = MarksFile::overwrite(initial, marks[i]);
      }
    } else if (file == u"8.bin") {
      initial = "\"MS Sans Serif\"\r\n0\r\n";
      const std::array<DisplayPreferences, 2> prefs{DisplayPreferences{QStringLiteral("DejaVu Sans Mono"), 41},
                                                    DisplayPreferences{QStringLiteral("Liberation Serif"), 7}};
      for (std::size_t i = 0; i < 2; ++i) {
        saves[i] = [path, p = prefs[i]] { return PreferencesFile(path).write(p); };
        outcomes[i] = PreferencesFile::format(prefs[i]);
      }
    } else {
      initial = OwnTextsFile::format(ownTexts(3, QStringLiteral("ancien")));
      const std::array<QStringList, 2> texts{ownTexts(2000, QStringLiteral("court")),
                                             ownTexts(4000, QStringLiteral("long texte"))};
      for (std::size_t i = 0; i < 2; ++i) {
        saves[i] = [path, t = texts[i]] { return OwnTextsFile(path).save(t); };
        outcomes[i] = OwnTextsFile::format(texts[i]);
      }
    }
    QVERIFY(writeAll(path, initial));
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int seenNew = 0;
    for (int round = 0; round < 40; ++round) {
      const pid_t child = fork();
      QVERIFY2(child >= 0, "fork failed");
      if (child == 0) {
        for (std::size_t i = 0;; i ^= 1) saves[i]();  // until killed
      }
      // Mostly within the first save; now and then long enough for saves to finish even
      // on a disk that syncs slowly.
      usleep(round % 10 == 9 ? 100000u : random.bounded(200u, 6000u));
      kill(child, SIGKILL);
      int status = 0;
      QCOMPARE(waitpid(child, &status, 0), child);
      QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
      const QByteArray now = readAll(path);
      QVERIFY2(now == initial || now == outcomes[0] || now == outcomes[1],
               qPrintable(QStringLiteral("round %1 (seed %2): %3 bytes, a mix").arg(round).arg(seed).arg(now.size())));
      seenNew += now != initial;
    }
    QVERIFY(seenNew > 0);  // the child did get to finish saves
    qInfo("%d temporary files left by the killed saves", int(filesIn(dir_.path()).size() - 1));
  }

  // Marks files of every length from empty to past the 4002 bytes of the gathering: each
  // reader takes the entries the file holds and 0 past its end, and a save writes its
  // entries over the start and keeps every byte after them (saved at the lengths around
  // the ends of the reader's and the gathering's entries, and at every 61st length).
  void marksFilesOfEveryLength() {
    const QString path = dir_.filePath(QStringLiteral("0.bin"));
    constexpr int kTexts = 426;  // the reader's file is 856 bytes
    std::vector<qsizetype> lengths;
    for (qsizetype n = 0; n <= 4010; ++n) lengths.push_back(n);
    for (qsizetype n : {5000, 8191, 65536, 1 << 20}) lengths.push_back(n);
    const std::vector<qint16> saved = marksOf(kTexts, 1, 12);
    const QByteArray savedBytes = MarksFile::overwrite({}, saved);
    const auto savedAt = [](qsizetype n) { return n < 20 || (n > 846 && n < 866) || n > 3990 || n % 61 == 0; };
    for (const qsizetype length : lengths) {
      const QByteArray bytes = pattern(length, int(length));
      QVERIFY(rewrite(path, bytes));

      const std::vector<qint16> loaded = MarksFile(path).load(kTexts);
      QCOMPARE(loaded.size(), std::size_t(kTexts + 2));
      for (qsizetype k = 0; k < kTexts + 2; ++k)
        if (loaded[std::size_t(k)] != entryAt(bytes, k)) QFAIL(qPrintable(QStringLiteral("length %1, load entry %2").arg(length).arg(k)));

      MarksFile::GatherBuffer buffer;
      buffer.fill(1);  // what a previous module's file could have left
      MarksFile(path).readForGathering(buffer);
      for (qsizetype k = 0; k < MarksFile::kGatherEntries; ++k)
        if (buffer[std::size_t(k)] != entryAt(bytes, k)) QFAIL(qPrintable(QStringLiteral("length %1, gathered entry %2").arg(length).arg(k)));

      if (!savedAt(length)) continue;
      QVERIFY(MarksFile(path).save(saved));
      const QByteArray now = readAll(path);
      QCOMPARE(now.size(), std::max(length, savedBytes.size()));
      QCOMPARE(now.left(savedBytes.size()), savedBytes);
      if (now.mid(savedBytes.size()) != bytes.mid(savedBytes.size())) QFAIL(qPrintable(QStringLiteral("length %1: tail changed").arg(length)));
    }
    QCOMPARE(filesIn(dir_.path()), QStringList{QStringLiteral("0.bin")});
  }

  // Whatever 8.bin holds, the reader gets a usable typeface: the one the file names with a
  // cursor the font controls can take, or the readable typeface with cursor 0.
  void damagedPreferences_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    const QString readable = QString::fromUtf16(DisplayPreferences::kReadableFont);
    QTest::newRow("no lines") << QByteArray() << readable << 0;
    QTest::newRow("line breaks only") << QByteArray("\r\n\r\n\r\n") << readable << 0;
    QTest::newRow("commas only") << QByteArray(",,,,") << readable << 0;
    QTest::newRow("a lone quote") << QByteArray("\"") << readable << 0;
    QTest::newRow("name without break") << QByteArray("\"Liberation Serif\"") << readable << 0;
    QTest::newRow("one megabyte of digits") << "\"X\"\r\n" + QByteArray(1 << 20, '7') << readable << 0;
    QTest::newRow("exponent") << QByteArray("\"X\"\r\n1e400\r\n") << readable << 0;
    QTest::newRow("just past 16 bits") << QByteArray("\"X\"\r\n32768\r\n") << readable << 0;
    QTest::newRow("past 64 bits") << QByteArray("\"X\"\r\n18446744073709551617\r\n") << readable << 0;
    QTest::newRow("minus zero") << QByteArray("\"X\"\r\n-0\r\n") << "X" << 0;
    QTest::newRow("leading zeros") << QByteArray("\"X\"\r\n00012\r\n") << "X" << 12;
    QTest::newRow("NUL inside the name") << QByteArray("\"A\0B\"\r\n2\r\n", 11) << QString::fromUtf16(u"A\0B", 3) << 2;
    QTest::newRow("long name") << "\"" + QByteArray(100000, 'n') + "\"\r\n1\r\n" << QString(100000, u'n') << 1;
    QTest::newRow("high bytes") << QByteArray("\"\x80\x9f\xff\"\r\n3\r\n") << QStringLiteral("€Ÿÿ") << 3;
  }
  void damagedPreferences() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(int, index);
    const QString path = dir_.filePath(QStringLiteral("8.bin"));
    QVERIFY(writeAll(path, bytes));
    const DisplayPreferences read = PreferencesFile(path).read();
    QCOMPARE(read.fontName, name);
    QCOMPARE(int(read.fontIndex), index);
  }

  // Random garbage of any length never gives an empty name or a cursor below 0.
  void garbagePreferences() {
    const QString path = dir_.filePath(QStringLiteral("8.bin"));
    QRandomGenerator random(2024);
    for (int round = 0; round < 500; ++round) {
      QByteArray bytes(random.bounded(0, 300), Qt::Uninitialized);
      for (char& c : bytes) c = char(random.bounded(256));
      if (round % 2) bytes.prepend("\"Nom\"\r\n");  // garbage where the cursor should be
      QVERIFY(rewrite(path, bytes));
      const DisplayPreferences read = PreferencesFile(path).read();
      QVERIFY(!read.fontName.isEmpty());
      QVERIFY(read.fontIndex >= 0);
    }
  }

  // A 10 MB own-texts file loads whole and saves back to the same bytes.
  void tenMegabyteOwnTexts() {
    const QString path = dir_.filePath(QStringLiteral("44.bin"));
    QByteArray bytes;
    bytes.reserve(10 << 20);
    for (int i = 0; bytes.size() < (10 << 20); ++i)
      bytes += "Bêtise numéro " + QByteArray::number(i) + " : " + QByteArray(i % 200, 'x') + "\r\n";
    bytes = cp1252FromLatin1(bytes);
    QVERIFY(writeAll(path, bytes));
    const QStringList texts = OwnTextsFile(path).load();
    QCOMPARE(texts.size(), bytes.count("\r\n"));
    QCOMPARE(texts.first(), QStringLiteral("Bêtise numéro 0 : "));
    QVERIFY(OwnTextsFile(path).save(texts));
    QCOMPARE(readAll(path), bytes);

    // The same size on one line, with no break at all.
    const QByteArray oneLine(10 << 20, 'a');
    QVERIFY(writeAll(path, oneLine));
    const QStringList single = OwnTextsFile(path).load();
    QCOMPARE(single.size(), 1);
    QCOMPARE(single.first().size(), oneLine.size());
    QVERIFY(OwnTextsFile(path).save(single));
    QCOMPARE(readAll(path), oneLine + "\r\n");
  }

  // Every byte from 0x80 to 0xFF, undefined ones of the code page included, reads as one
  // character and is written back as the same byte.
  void ownTextsWithEveryHighByte() {
    const QString path = dir_.filePath(QStringLiteral("44.bin"));
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b) high += char(b);
    QByteArray perLine;
    for (int b = 0x80; b <= 0xFF; ++b) perLine += char(b) + QByteArray("\r\n");
    for (const QByteArray& bytes : {high + "\r\n", perLine, "Premier\r\n" + high}) {
      QVERIFY(writeAll(path, bytes));
      const QStringList texts = OwnTextsFile(path).load();
      for (const QString& text : texts)
        for (const QChar c : text) QVERIFY(c != u'?' && c != QChar::ReplacementCharacter);
      QVERIFY(OwnTextsFile(path).save(texts));
      QCOMPARE(readAll(path), bytes.endsWith("\r\n") ? bytes : bytes + "\r\n");
    }
  }

 private:
  // The test's text is UTF-8; the file is Windows-1252, which matches Latin-1 for é and ê.
  static QByteArray cp1252FromLatin1(const QByteArray& utf8) { return QString::fromUtf8(utf8).toLatin1(); }

  QTemporaryDir dir_;
};

QTEST_APPLESS_MAIN(TestFaults)
#include "tst_faults.moc"
