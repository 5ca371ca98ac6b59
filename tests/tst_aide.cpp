// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/context.h"
#include "doubles.h"
#include "screens/aide.h"
#include "ui/screensteps.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sound and pointer calls in one log, to see their order.
struct Log {
  QStringList lines;
  QWidget* watched = nullptr;
};

class LoggingAudio final : public AudioBackend {
 public:
  explicit LoggingAudio(Log& log) : log_(log) {}
  void close() override {}
  void open(const QString& path) override { opened_ = path.section(u'/', -1); }
  void play() override { log_.lines.append(QStringLiteral("play ") + opened_); }
  bool atEnd() const override { return true; }

 private:
  Log& log_;
  QString opened_;
};

class LoggingPointer final : public PointerService {
 public:
  explicit LoggingPointer(Log& log) : log_(log) {}
  void moveTo(QPoint p) override {
    log_.lines.append(QStringLiteral("move %1,%2%3")
                          .arg(p.x())
                          .arg(p.y())
                          .arg(log_.watched && log_.watched->isVisible() ? QStringLiteral(" shown") : QString()));
  }
  void confine(QWidget*) override { log_.lines.append(QStringLiteral("confine")); }
  void release() override { log_.lines.append(QStringLiteral("release")); }

 private:
  Log& log_;
};

struct Help {
  Help()
      : context(Platform{display, dialogs, fonts, audio, pointer, random, speech}, DataFolder(dir.path()),
                Collection()) {
    log.watched = &aide;
  }
  bool open() {
    aide.open();
    return QTest::qWaitForWindowActive(&aide);
  }

  QTemporaryDir dir;
  Log log;
  FixedDisplay display;
  RecordingDialogs dialogs;
  FixedFonts fonts;
  LoggingAudio audio{log};
  LoggingPointer pointer{log};
  ScriptedRandom random;
  RecordingSpeech speech;
  Context context;
  Aide aide{context};
};

}  // namespace

class TestAide : public QObject {
  Q_OBJECT

 private slots:
  // Every showing puts "17" back in the sample box, which takes three characters at most,
  // and ticks the sample box again, whatever the user did to them.
  void samplesAreResetAtEveryShowing() {
    Help h;
    auto* pp = h.aide.findChild<QLineEdit*>(QStringLiteral("pp"));
    auto* io = h.aide.findChild<QCheckBox*>(QStringLiteral("io"));
    QVERIFY(h.open());
    QCOMPARE(pp->text(), QStringLiteral("17"));
    QVERIFY(io->isChecked());
    pp->clear();
    QTest::keyClicks(pp, QStringLiteral("12345"));
    QCOMPARE(pp->text(), QStringLiteral("123"));
    QTest::mouseClick(io, Qt::LeftButton);
    QVERIFY(!io->isChecked());
    QTest::mouseClick(h.aide.findChild<QWidget*>(QStringLiteral("retour")), Qt::LeftButton);
    QVERIFY(h.open());
    QCOMPARE(pp->text(), QStringLiteral("17"));
    QVERIFY(io->isChecked());
  }

  // Entering centres and holds the pointer; leaving sounds first, lets the pointer go and
  // puts it at 400, 400 while the page is still shown, then hides it.
  void enteringAndLeaving() {
    Help h;
    QSignalSpy left(&h.aide, &Aide::left);
    QVERIFY(h.open());
    const QPoint centre = h.aide.mapToGlobal(screensteps::clientCentre(h.aide.size()));
    QCOMPARE(h.log.lines, (QStringList{QStringLiteral("move %1,%2 shown").arg(centre.x()).arg(centre.y()), "confine"}));
    h.log.lines.clear();
    QTest::mouseClick(h.aide.findChild<QWidget*>(QStringLiteral("retour")), Qt::LeftButton);
    QCOMPARE(h.log.lines, (QStringList{"play 1.fmu", "release", "move 400,400 shown"}));
    QVERIFY(!h.aide.isVisible());
    QCOMPARE(left.count(), 1);
  }

  // The illustrations only show their tooltips: pressing them changes nothing.
  void illustrationsReactToNothing() {
    Help h;
    QVERIFY(h.open());
    h.log.lines.clear();
    for (const char* name : {"precedent", "suivant", "premier", "dernier", "op", "po", "p"}) {
      QWidget* picture = h.aide.findChild<QWidget*>(QLatin1String(name));
      QVERIFY(picture);
      QTest::mouseClick(picture, Qt::LeftButton);
      QTest::mouseClick(picture, Qt::RightButton);
    }
    QVERIFY(h.log.lines.isEmpty());
    QVERIFY(h.aide.isVisible());
    QCOMPARE(h.aide.findChild<QWidget*>(QStringLiteral("precedent"))->toolTip(),
             QStringLiteral("Clic gauche : Précédent / Clic droit : - 10"));
  }
};

QTEST_MAIN(TestAide)
#include "tst_aide.moc"
