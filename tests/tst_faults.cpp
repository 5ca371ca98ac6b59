// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored files under a failing disk, a program killed while saving, and files of
// every shape a disk can hold: pipes, devices, folders, files too large or unreadable.

#include "collection/datafolder.h"
#include "collection/marksfile.h"
#include "collection/owntextsfile.h"
#include "collection/preferencesfile.h"
#include "collection/wavefile.h"
#include "core/startup.h"
#include "hostilefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
using storedfile::Problem;

// Saves into a file of this kind what the program would save there.
bool saveAs(const QString& file, const QString& path, Problem* problem = nullptr) {
  if (file == u"8.bin") return PreferencesFile(path).write({QString(60, u'F'), 3}, problem);
  if (file == u"44.bin") return OwnTextsFile(path).save(ownTexts(100, QStringLiteral("texte")), problem);
  return MarksFile(path).save(marksOf(1998, 1, 7), problem);
}

// Reads a file of this kind as the program does; says what the program got, and why
// when it did not read the file.
QByteArray readAs(const QString& file, const QString& path) {
  Problem problem = Problem::None;
  QString got;
  if (file == u"8.bin") {
    const DisplayPreferences read = PreferencesFile(path).read(&problem);
    got = read.fontName + u',' + QString::number(read.fontIndex);
  } else if (file == u"44.bin") {
    got = OwnTextsFile(path).load(&problem).join(u'|');
  } else if (file.endsWith(u".fmu")) {
    QString why;
    got = WaveFile::load(path, &why) ? QStringLiteral("a sound") : QStringLiteral("no sound");
    problem = why == u"cannot be read" ? Problem::Unreadable : Problem::None;
  } else {
    const std::vector<qint16> entries = MarksFile(path).load(426, &problem);
    MarksFile::GatherBuffer buffer;
    buffer.fill(1);
    MarksFile(path).readForGathering(buffer);
    const bool zero = std::all_of(entries.begin(), entries.end(), [](qint16 e) { return e == 0; }) &&
                      std::all_of(buffer.begin(), buffer.end(), [](qint16 e) { return e == 0; });
    got = zero ? QStringLiteral("no marks") : QStringLiteral("marks");
  }
  return QByteArray::number(int(problem)) + ' ' + got.toUtf8();
}

// What reading a missing file of this kind gives.
QByteArray missingAs(const QString& file) {
  if (file == u"8.bin") return "MS Sans Serif,0";
  if (file == u"44.bin") return OwnTextsFile::permanentFirstText().toUtf8();
  if (file.endsWith(u".fmu")) return "no sound";
  return "no marks";
}

qint64 sizeLimitOf(const QString& file) {
  if (file == u"8.bin") return PreferencesFile::kSizeLimit;
  if (file == u"44.bin") return OwnTextsFile::kSizeLimit;
  if (file.endsWith(u".fmu")) return WaveFile::kSizeLimit;
  return MarksFile::kSizeLimit;
}

// What is at `path`, without following a link: its kind, where a link points, and a
// digest of a regular file's bytes (read past any permission).
QString stateOf(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("nothing");
  if (S_ISLNK(info.st_mode)) return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
  if (S_ISFIFO(info.st_mode)) return QStringLiteral("pipe");
  if (S_ISCHR(info.st_mode)) return QStringLiteral("device");
  if (S_ISDIR(info.st_mode)) return QStringLiteral("folder of %1").arg(filesIn(path).join(u','));
  return QStringLiteral("file %1 %2")
      .arg(info.st_mode & 07777, 0, 8)
      .arg(QString::fromLatin1(QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1).toHex()));
}

}  // namespace

class TestFaults : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    for (const QString& f : filesIn(dir_.path())) QFile::remove(dir_.filePath(f));
  }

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
    Problem problem = Problem::None;
    {
      hostile::FileSizeLimit full{rlim_t(limit)};
      saved = saveAs(file, path, &problem);
    }
    if (old.isEmpty()) {
      QCOMPARE(filesIn(dir_.path()), QStringList());
    } else {
      QCOMPARE(readAll(path), old);
      QCOMPARE(filesIn(dir_.path()), QStringList{file});
    }
    QVERIFY(!saved);
    QCOMPARE(problem, Problem::NoRoom);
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
  // A file past the size limit reads as a missing one and is not saved over.
  void marksFilesOfEveryLength() {
    const QString path = dir_.filePath(QStringLiteral("0.bin"));
    constexpr int kTexts = 426;  // the reader's file is 856 bytes
    constexpr qsizetype kLimit = MarksFile::kSizeLimit;
    std::vector<qsizetype> lengths;
    for (qsizetype n = 0; n <= 4010; ++n) lengths.push_back(n);
    for (qsizetype n : {5000, 8191, 65536, 1 << 20}) lengths.push_back(n);
    for (qsizetype n : {kLimit - 1, kLimit, kLimit + 1}) lengths.push_back(n);
    const std::vector<qint16> saved = marksOf(kTexts, 1, 12);
    const QByteArray savedBytes = MarksFile::overwrite({}, saved);
    const auto savedAt = [](qsizetype n) { return n < 20 || (n > 846 && n < 866) || n > 3990 || n % 61 == 0; };
    bool skippedBefore = false;  // the log names a file again only once it was read meanwhile
    for (const qsizetype length : lengths) {
      const QByteArray bytes = pattern(length, int(length));
      QVERIFY(rewrite(path, bytes));
      const bool skipped = std::exchange(skippedBefore, length > kLimit);
      if (length > kLimit) {
        if (!skipped)
          QTest::ignoreMessage(QtWarningMsg,
                               QRegularExpression(QStringLiteral("^Not reading .*: it holds %1 bytes").arg(length)));
        Problem problem = Problem::None;
        const std::vector<qint16> loaded = MarksFile(path).load(kTexts, &problem);
        QCOMPARE(problem, Problem::TooLarge);
        QVERIFY(std::all_of(loaded.begin(), loaded.end(), [](qint16 e) { return e == 0; }));
        MarksFile::GatherBuffer buffer;
        buffer.fill(1);
        MarksFile(path).readForGathering(buffer);
        QVERIFY(std::all_of(buffer.begin(), buffer.end(), [](qint16 e) { return e == 0; }));
        QVERIFY(!MarksFile(path).save(saved, &problem));
        QCOMPARE(problem, Problem::TooLarge);
        QVERIFY(readAll(path) == bytes);
        continue;
      }

      const std::vector<qint16> loaded = MarksFile(path).load(kTexts);
      QCOMPARE(loaded.size(), std::size_t(kTexts + 2));
      for (qsizetype k = 0; k < kTexts + 2; ++k)
        if (loaded[std::size_t(k)] != entryAt(bytes, k))
          QFAIL(qPrintable(QStringLiteral("length %1, load entry %2").arg(length).arg(k)));

      MarksFile::GatherBuffer buffer;
      buffer.fill(1);  // what a previous module's file could have left
      MarksFile(path).readForGathering(buffer);
      for (qsizetype k = 0; k < MarksFile::kGatherEntries; ++k)
        if (buffer[std::size_t(k)] != entryAt(bytes, k))
          QFAIL(qPrintable(QStringLiteral("length %1, gathered entry %2").arg(length).arg(k)));

      if (!savedAt(length)) continue;
      QVERIFY(MarksFile(path).save(saved));
      const QByteArray now = readAll(path);
      QCOMPARE(now.size(), std::max(length, savedBytes.size()));
      QCOMPARE(now.left(savedBytes.size()), savedBytes);
      if (now.mid(savedBytes.size()) != bytes.mid(savedBytes.size()))
        QFAIL(qPrintable(QStringLiteral("length %1: tail changed").arg(length)));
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
    QTest::newRow("too many digits") << "\"X\"\r\n" + QByteArray(300, '7') << readable << 0;
    QTest::newRow("exponent") << QByteArray("\"X\"\r\n1e400\r\n") << readable << 0;
    QTest::newRow("just past 16 bits") << QByteArray("\"X\"\r\n32768\r\n") << readable << 0;
    QTest::newRow("past 64 bits") << QByteArray("\"X\"\r\n18446744073709551617\r\n") << readable << 0;
    QTest::newRow("minus zero") << QByteArray("\"X\"\r\n-0\r\n") << "X" << 0;
    QTest::newRow("leading zeros") << QByteArray("\"X\"\r\n00012\r\n") << "X" << 12;
    QTest::newRow("NUL inside the name") << QByteArray("\"A\0B\"\r\n2\r\n", 11) << QString::fromUtf16(u"A\0B", 3) << 2;
    // The longest name that fits, and one letter more.
    QTest::newRow("long name") << "\"" + QByteArray(505, 'n') + "\"\r\n1\r\n" << QString(505, u'n') << 1;
    QTest::newRow("past the size limit") << "\"" + QByteArray(506, 'n') + "\"\r\n1\r\n" << readable << 0;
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

  // An own-texts file as large as such a file may be (some megabytes) loads whole and saves
  // back to the same bytes; texts that would make it larger are not saved, and the file
  // stays as it was.
  void largestOwnTexts() {
    const QString path = dir_.filePath(QStringLiteral("44.bin"));
    constexpr qsizetype kLimit = OwnTextsFile::kSizeLimit;
    QByteArray bytes;
    bytes.reserve(kLimit);
    for (int i = 0;; ++i) {
      const QByteArray line =
          "B\xeatise num\xe9ro " + QByteArray::number(i) + " : " + QByteArray(i % 200, 'x') + "\r\n";
      if (bytes.size() + line.size() > kLimit) break;
      bytes += line;
    }
    QVERIFY(bytes.size() > kLimit - 250);
    QVERIFY(writeAll(path, bytes));
    const QStringList texts = OwnTextsFile(path).load();
    QCOMPARE(texts.size(), bytes.count("\r\n"));
    QCOMPARE(texts.first(), QStringLiteral("Bêtise numéro 0 : "));
    QVERIFY(OwnTextsFile(path).save(texts));
    QCOMPARE(readAll(path), bytes);

    // The same size on one line, with no break at all.
    const QByteArray oneLine(kLimit - 2, 'a');
    QVERIFY(writeAll(path, oneLine));
    QStringList single = OwnTextsFile(path).load();
    QCOMPARE(single.size(), 1);
    QCOMPARE(single.first().size(), oneLine.size());
    QVERIFY(OwnTextsFile(path).save(single));
    QCOMPARE(readAll(path), oneLine + "\r\n");

    // One character more would make a file the program could not read back.
    single.first() += u'a';
    Problem problem = Problem::None;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Cannot save .*: %1 bytes are more than").arg(kLimit + 1)));
    QVERIFY(!OwnTextsFile(path).save(single, &problem));
    QCOMPARE(problem, Problem::WouldBeTooLarge);
    QCOMPARE(readAll(path), oneLine + "\r\n");
    QCOMPARE(filesIn(dir_.path()), QStringList{QStringLiteral("44.bin")});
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

  // Whatever stands where a stored or sound file should be (a named pipe, a link to an
  // endless device, a folder, a file larger than its kind can be, a file that may be
  // written but not read), the program reads it at once as a missing file, within a small
  // memory limit, names it once in its log, and never saves over it.
  void skippedFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("problem");
    const std::pair<const char*, Problem> kinds[] = {{"pipe", Problem::NotAFile},
                                                     {"link to /dev/zero", Problem::NotAFile},
                                                     {"folder", Problem::Folder},
                                                     {"one byte too large", Problem::TooLarge},
                                                     {"write only", Problem::Unreadable}};
    for (const auto& [kind, problem] : kinds)
      for (const char* file : {"3.bin", "8.bin", "44.bin", "11.fmu"})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(file), QLatin1String(kind))))
            << QString::fromLatin1(kind) << QString::fromLatin1(file) << int(problem);
  }
  void skippedFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(int, problem);
    const bool sound = file.endsWith(u".fmu");
    // A folder of its own: the log names each file once, and every row is another file.
    QTemporaryDir rowDir;
    const QString path = rowDir.filePath(file);
    if (kind == u"pipe") {
      QVERIFY(hostile::makeFifo(path));
    } else if (kind == u"link to /dev/zero") {
      QVERIFY(hostile::makeLink(QStringLiteral("/dev/zero"), path));
    } else if (kind == u"folder") {
      QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    } else if (kind == u"one byte too large") {
      QVERIFY(writeAll(path, pattern(sizeLimitOf(file) + 1)));
    } else {
      QVERIFY(writeAll(path, sound ? pattern(5000) : "\"Liberation Serif\"\r\n2\r\n"));
      QVERIFY(hostile::setMode(path, 0200));
    }
    const QString before = stateOf(path);
    {
      hostile::FilePermissionsHold asAnyUser;
      // In a child that may take 10 s and 64 MB: the reads, then a save.
      const hostile::ChildOutcome child = hostile::runInChild(
          [&] {
            QByteArray said = readAs(file, path);
            if (sound) return said;
            Problem saveProblem = Problem::None;
            // A device that stands for /dev/zero is not replaced, but the test does not
            // bet the machine's /dev/zero on it: the save goes to a node of its own.
            const bool ownDevice = kind != u"link to /dev/zero" || (QFile::remove(path) &&
                                                                    ::mknod(QFile::encodeName(path + u'z').constData(),
                                                                            S_IFCHR | 0644, makedev(1, 5)) == 0 &&
                                                                    hostile::makeLink(path + u'z', path));
            if (!ownDevice) return said + "\nno device of its own";
            const bool saved = saveAs(file, path, &saveProblem);
            return said + "\nsaved " + QByteArray::number(saved) + ", " + QByteArray::number(int(saveProblem));
          },
          10, rlim_t(64) << 20);
      QVERIFY2(child.exited, child.status == SIGALRM ? "waited on the file" : "died reading the file");
      // The sound player is only told that the sound cannot be read.
      const QByteArray read = QByteArray::number(sound ? int(Problem::Unreadable) : problem) + ' ' + missingAs(file);
      QCOMPARE(child.output.split('\n').first(), read);
      if (child.output.endsWith("no device of its own")) QSKIP("no device node could be made to save over");
      QCOMPARE(child.output, sound ? read : read + "\nsaved 0, " + QByteArray::number(problem));

      // The log names the file once, with the reason; reading it again says nothing more.
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not reading .*/") +
                                                            QRegularExpression::escape(file) + QStringLiteral(": .+")));
      readAs(file, path);
      QTest::failOnWarning(QRegularExpression(QStringLiteral("^Not reading")));
      readAs(file, path);
    }
    if (kind == u"link to /dev/zero" && !sound) {
      QCOMPARE(stateOf(path), QStringLiteral("link to ") + path + u'z');
    } else {
      QCOMPARE(stateOf(path), before);
    }
  }

  // A disk that is really full (a small memory file system, where the test may mount one):
  // each save fails as such, keeps the old file whole and leaves nothing behind.
  void fullDisk() {
    const QString datas = dir_.path();
    const hostile::ChildOutcome child = hostile::runInChild(
        [&]() -> QByteArray {
          if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
              mount("tmpfs", QFile::encodeName(datas).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0)
            return "cannot mount";
          QByteArray said;
          const QStringList files{QStringLiteral("3.bin"), QStringLiteral("8.bin"), QStringLiteral("44.bin")};
          const QByteArray olds[] = {pattern(4002), "\"MS Sans Serif\"\r\n0\r\n",
                                     OwnTextsFile::format(ownTexts(20, QStringLiteral("ancien")))};
          for (int i = 0; i < 3; ++i)
            if (!writeAll(QDir(datas).filePath(files[i]), olds[i])) return "cannot write the old files";
          QFile filler(QDir(datas).filePath(QStringLiteral("filler")));
          if (!filler.open(QIODevice::WriteOnly)) return "no filler";
          while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
          }
          filler.close();
          for (int i = 0; i < 3; ++i) {
            Problem problem = Problem::None;
            const QString path = QDir(datas).filePath(files[i]);
            const bool saved = saveAs(files[i], path, &problem);
            said += files[i].toUtf8() + ": saved " + QByteArray::number(saved) + ", " +
                    QByteArray::number(int(problem)) + ", old " + (readAll(path) == olds[i] ? "whole" : "changed") +
                    '\n';
          }
          return said + filesIn(datas).join(u',').toUtf8();
        },
        20, rlim_t(64) << 20);
    QVERIFY(child.exited);
    if (child.output == "cannot mount") QSKIP("no file system can be mounted here");
    const QByteArray noRoom = QByteArray::number(int(Problem::NoRoom));
    QCOMPARE(child.output, "3.bin: saved 0, " + noRoom + ", old whole\n8.bin: saved 0, " + noRoom +
                               ", old whole\n44.bin: saved 0, " + noRoom + ", old whole\n3.bin,44.bin,8.bin,filler");
  }

  // A file that may not be written, a folder that may not be written, a folder where the
  // file should be: the save says so and nothing changes.
  void refusedWrites_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("problem");
    for (const char* file : {"3.bin", "8.bin", "44.bin"}) {
      const QString name = QString::fromLatin1(file);
      QTest::newRow(qPrintable(name + QStringLiteral(", read-only file")))
          << name << "read-only file" << int(Problem::WriteProtected);
      QTest::newRow(qPrintable(name + QStringLiteral(", read-only folder")))
          << name << "read-only folder" << int(Problem::WriteProtected);
      QTest::newRow(qPrintable(name + QStringLiteral(", folder in its place")))
          << name << "folder in its place" << int(Problem::Folder);
    }
  }
  void refusedWrites() {
    QFETCH(QString, file);
    QFETCH(QString, obstacle);
    QFETCH(int, problem);
    QTemporaryDir rowDir;
    const QString folder = rowDir.filePath(QStringLiteral("datas"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(file);
    if (obstacle == u"folder in its place") {
      QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    } else {
      QVERIFY(writeAll(path, "\"Liberation Serif\"\r\n2\r\n"));
      QVERIFY(
          hostile::setMode(obstacle == u"read-only file" ? path : folder, obstacle == u"read-only file" ? 0444 : 0555));
    }
    const QString before = stateOf(path);
    Problem got = Problem::None;
    bool saved = true;
    {
      hostile::FilePermissionsHold asAnyUser;
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^(Cannot save|Not reading) ")));
      saved = saveAs(file, path, &got);
    }
    hostile::setMode(folder, 0755);
    QVERIFY(!saved);
    QCOMPARE(int(got), problem);
    QCOMPARE(stateOf(path), before);
    QCOMPARE(filesIn(folder), obstacle == u"folder in its place" ? QStringList() : QStringList{file});
  }

  // The next start removes the temporary files that interrupted saves left beside the
  // stored files, named as the saves name them, and nothing else.
  void leftoversRemovedAtStart() {
    const QDir datas(dir_.path());
    // Names made the way a save makes its temporary files.
    QStringList made;
    for (const char* file : {"44.bin", "3.bin", "8.bin"}) {
      QTemporaryFile temporary(datas.filePath(QLatin1String(file)));
      temporary.setAutoRemove(false);
      QVERIFY(temporary.open());
      temporary.write("half a save");
      made.append(QFileInfo(temporary.fileName()).fileName());
    }
    const QStringList kept{QStringLiteral("44.bin"),
                           QStringLiteral("44.bin.AbCdE1"),
                           QStringLiteral("44.bin.AbCdEfG"),
                           QStringLiteral("44.bin.AbCdE"),
                           QStringLiteral("45.bin.AbCdEf"),
                           QStringLiteral("44.binXAbCdEf"),
                           QStringLiteral("notes.44.bin.AbCdEf"),
                           QStringLiteral("7.bin.AbCdEf"),
                           QStringLiteral("1.fmu.AbCdEf")};
    for (const QString& name : kept) QVERIFY(writeAll(datas.filePath(name), "mine"));
    // Things with our temporary names that are not regular files stay too.
    QVERIFY(datas.mkdir(QStringLiteral("0.bin.FolDer")));
    QVERIFY(hostile::makeFifo(datas.filePath(QStringLiteral("5.bin.PipeXx"))));
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("precious"));
    QVERIFY(writeAll(target, "precious"));
    QVERIFY(hostile::makeLink(target, datas.filePath(QStringLiteral("6.bin.LinkXx"))));

    startup::removeLeftovers(DataFolder(datas.path()));

    QStringList left = filesIn(datas.path()) + datas.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    left.sort();
    QStringList expected = kept + QStringList{QStringLiteral("0.bin.FolDer"), QStringLiteral("5.bin.PipeXx"),
                                              QStringLiteral("6.bin.LinkXx")};
    expected.sort();
    QCOMPARE(left, expected);
    for (const QString& name : made) QVERIFY(!datas.exists(name));
    QCOMPARE(readAll(target), QByteArray("precious"));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_APPLESS_MAIN(TestFaults)
#include "tst_faults.moc"
