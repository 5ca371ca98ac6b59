// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktopspeech.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

#include <memory>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// The lines the program writes to its log about reading aloud, while it lives.
class SpeechLog {
 public:
  SpeechLog() {
    lines_ = &lines;
    previous_ = qInstallMessageHandler(&SpeechLog::handle);
  }
  ~SpeechLog() {
    qInstallMessageHandler(previous_);
    lines_ = nullptr;
  }
  QStringList lines;

 private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (lines_ && message.startsWith(QLatin1String("Reading aloud")))
      lines_->append(message);
    else if (previous_)
      previous_(type, context, message);
  }
  static inline QStringList* lines_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
};

// A speech-dispatcher of the test's own, on a socket of its own, with one output module
// and no sound card: its audio goes to libao's null driver.
class PrivateSpeechDispatcher {
 public:
  explicit PrivateSpeechDispatcher(const QString& module) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (program.isEmpty()) {
      skipped = QStringLiteral("speech-dispatcher is not installed");
      return;
    }
    QString moduleBinary;
    for (const char* folder :
         {"/usr/lib/speech-dispatcher-modules", "/usr/lib/x86_64-linux-gnu/speech-dispatcher-modules",
          "/usr/libexec/speech-dispatcher-modules"}) {
      const QString candidate = QString::fromLatin1(folder) + QStringLiteral("/sd_") + module;
      if (QFileInfo(candidate).isExecutable()) moduleBinary = candidate;
    }
    if (moduleBinary.isEmpty()) {
      skipped = QStringLiteral("the speech-dispatcher module %1 is not installed").arg(module);
      return;
    }
    const QString root = dir.path();
    QDir(root).mkpath(QStringLiteral("home"));
    QDir(root).mkpath(QStringLiteral("conf"));
    QDir(root).mkpath(QStringLiteral("log"));
    write(root + QStringLiteral("/home/.libao"), "default_driver=null\n");
    write(root + QStringLiteral("/conf/speechd.conf"),
          QStringLiteral("LogLevel 2\nLogDir \"%1/log\"\nAudioOutputMethod \"libao\"\n"
                         "AddModule \"%2\" \"sd_%2\" \"\"\nDefaultModule %2\nDefaultLanguage \"fr\"\n")
              .arg(root, module)
              .toUtf8());
    socket = root + QStringLiteral("/speechd.sock");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    server.setProcessEnvironment(env);
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(program, {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("60"),
                           QStringLiteral("--config-dir"), root + QStringLiteral("/conf"),
                           QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                           QStringLiteral("--socket-path"), socket, QStringLiteral("--pid-file"),
                           root + QStringLiteral("/speechd.pid")});
    if (!server.waitForStarted(5000) || !QTest::qWaitFor([this] { return QFileInfo::exists(socket); }, 15000))
      failed = QStringLiteral("speech-dispatcher did not start: ") + QString::fromLocal8Bit(server.readAll());
  }
  ~PrivateSpeechDispatcher() {
    if (server.state() == QProcess::NotRunning) return;
    server.terminate();
    if (!server.waitForFinished(5000)) {
      server.kill();
      server.waitForFinished(5000);
    }
  }
  QString address() const { return QStringLiteral("unix_socket:") + socket; }

  QString skipped;
  QString failed;

 private:
  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

  QTemporaryDir dir;
  QString socket;
  QProcess server;
};

// SPEECHD_ADDRESS for the life of the test: the speech service connects there.
class SpeechAddress {
 public:
  explicit SpeechAddress(const QString& address) : previous_(qgetenv("SPEECHD_ADDRESS")) {
    qputenv("SPEECHD_ADDRESS", address.toLocal8Bit());
  }
  ~SpeechAddress() {
    if (previous_.isEmpty())
      qunsetenv("SPEECHD_ADDRESS");
    else
      qputenv("SPEECHD_ADDRESS", previous_);
  }

 private:
  QByteArray previous_;
};

}  // namespace

class TestDesktopSpeech : public QObject {
  Q_OBJECT

 private slots:
  // Without the engine it asks for, the service reads nothing, says so once in the log,
  // and from then on does nothing; nothing waits on it, at the first reading or at the end.
  void withoutAService() {
    SpeechLog log;
    QElapsedTimer clock;
    clock.start();
    {
      DesktopSpeech speech(QStringLiteral("farfelume-no-such-engine"));
      speech.speak(QStringLiteral("Bonjour"));
      QVERIFY(clock.elapsed() < 1000);
      QVERIFY(speech.speaking());
      QTRY_VERIFY_WITH_TIMEOUT(!speech.speaking(), 10000);
      speech.speak(QStringLiteral("Encore"));
      QVERIFY(!speech.speaking());
      speech.stop();
      QTest::qWait(100);
    }
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines[0].startsWith(QLatin1String("Reading aloud is not available")), qPrintable(log.lines[0]));
  }

  // Through a real speech-dispatcher. With only its dummy output module it has no French
  // voice: nothing is read and the log says so once. With espeak-ng, French is read to its
  // end, or stopped at once, and the log says nothing.
  void throughSpeechDispatcher_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("french");
    QTest::newRow("dummy output") << "dummy" << false;
    QTest::newRow("espeak-ng") << "espeak-ng" << true;
  }
  void throughSpeechDispatcher() {
    QFETCH(QString, module);
    QFETCH(bool, french);
    if (!QTextToSpeech::availableEngines().contains(QLatin1String("speechd")))
      QSKIP("Qt's speech-dispatcher plugin is not installed");
    // Qt lists every voice of the service when it first reaches it; espeak-ng has thousands,
    // which take a minute under AddressSanitizer (two seconds without). The plain build
    // reads through it; here the speech thread would only be left behind at the end.
    if (french && kUnderAddressSanitizer) QSKIP("espeak-ng's voices take a minute to list under AddressSanitizer");
    PrivateSpeechDispatcher server(module);
    if (!server.skipped.isEmpty()) QSKIP(qPrintable(server.skipped));
    QVERIFY2(server.failed.isEmpty(), qPrintable(server.failed));
    SpeechAddress address(server.address());
    SpeechLog log;
    auto speech = std::make_unique<DesktopSpeech>();
    speech->speak(QStringLiteral("Le chat a mangé la craie."));
    QVERIFY(speech->speaking());
    QTRY_VERIFY_WITH_TIMEOUT(!speech->speaking(), 20000);
    if (french) {
      QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(u'\n')));
      QString longText;
      for (int i = 0; i < 40; ++i) longText += QStringLiteral("Une phrase de plus à lire. ");
      speech->speak(longText);
      QVERIFY(speech->speaking());
      speech->stop();
      QVERIFY(!speech->speaking());
      speech->speak(QStringLiteral("Et encore une."));
      QTRY_VERIFY_WITH_TIMEOUT(!speech->speaking(), 20000);
    } else {
      QCOMPARE(log.lines.size(), 1);
      speech->speak(QStringLiteral("Encore"));
      QVERIFY(!speech->speaking());
    }
    QElapsedTimer ending;
    ending.start();
    speech.reset();
    QVERIFY(ending.elapsed() < DesktopSpeech::kShutdownWaitMs);
    QCOMPARE(log.lines.size(), french ? 0 : 1);
  }
};

QTEST_MAIN(TestDesktopSpeech)
#include "tst_desktopspeech.moc"
