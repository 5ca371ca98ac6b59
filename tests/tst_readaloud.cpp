// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholeprogram.h"

#include <QCheckBox>

namespace {

// The reading screen `screen` opened in a fresh program: "reader", "selections" or "own".
bool open(WholeProgram& p, const QString& screen) {
  if (screen == u"reader")
    p.openReader(2);
  else if (screen == u"selections")
    p.openSelections();
  else
    p.depart.open(9);
  return p.settle();
}

bool press(WholeProgram& p, const char* key) {
  p.press(QString::fromLatin1(key));
  return p.settle();
}

}  // namespace

class TestReadAloud : public QObject {
  Q_OBJECT

 private slots:
  // The key reads the text shown, or stops the reading under way; nothing is read while
  // the sounds are muted, nor an empty text; a service without a voice reads nothing.
  void rules_data() {
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("reading");
    QTest::newRow("reads") << false << true << "Le chat." << QStringList{"speak Le chat."} << true;
    QTest::newRow("muted") << true << true << "Le chat." << QStringList{} << false;
    QTest::newRow("nothing to read") << false << true << " \n " << QStringList{} << false;
    QTest::newRow("no voice") << false << false << "Le chat." << QStringList{"speak Le chat."} << false;
  }
  void rules() {
    QFETCH(bool, muted);
    QFETCH(bool, available);
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    QFETCH(bool, reading);
    RecordingSpeech speech;
    speech.available = available;
    Routines routines;
    routines.son_coupe = muted ? 1 : 0;
    ReadAloud lecture(speech, routines);
    lecture.toggle(text);
    QCOMPARE(speech.calls, calls);
    QCOMPARE(lecture.reading(), reading);
    // The same key again stops what it started, or tries again what came to nothing.
    lecture.toggle(text);
    QCOMPARE(lecture.reading(), false);
    QCOMPARE(speech.calls, reading ? calls + QStringList{QStringLiteral("stop")} : calls + calls);
  }

  // On each reading screen the key reads the text shown, without its placing breaks or
  // module digit; the same key stops it, so does a move, and so does leaving the screen.
  // A change of typeface or of the mark does not.
  void onTheScreens_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("reader") << "reader"
                            << "Texte 1 du module 2"
                            << "Texte 2 du module 2";
    QTest::newRow("selections") << "selections"
                                << "Sélection 1"
                                << "Sélection 2";
    QTest::newRow("own texts") << "own"
                               << "Mon texte 1"
                               << "Mon texte 2";
  }
  void onTheScreens() {
    QFETCH(QString, screen);
    QFETCH(QString, first);
    QFETCH(QString, second);
    WholeProgram p;
    QVERIFY(p.loaded);
    QVERIFY(open(p, screen));

    QVERIFY(press(p, "Ctrl+L"));
    QCOMPARE(p.speech.calls, QStringList{QStringLiteral("speak ") + first});
    QVERIFY(p.speech.speaking());
    if (screen != u"own") {
      QVERIFY(press(p, "Ctrl+PgDown"));
      if (screen == u"reader") QVERIFY(press(p, "Ctrl+M"));
      QVERIFY(p.speech.speaking());
    }
    QVERIFY(press(p, "Ctrl+L"));
    QVERIFY(!p.speech.speaking());

    QVERIFY(press(p, "Ctrl+L"));
    QVERIFY(press(p, "Right"));
    QVERIFY(!p.speech.speaking());
    QVERIFY(press(p, "Ctrl+L"));
    QCOMPARE(p.speech.calls.last(), QStringLiteral("speak ") + second);
    // Read to its end, the next press reads again.
    p.speech.endReading();
    QVERIFY(press(p, "Ctrl+L"));
    QCOMPARE(p.speech.calls.last(), QStringLiteral("speak ") + second);

    QVERIFY(press(p, "Esc"));
    QCOMPARE(p.front(), static_cast<QWidget*>(&p.depart));
    QVERIFY(!p.speech.speaking());
  }

  // On the own texts, writing a new text, adding it and cancelling it stop the reading:
  // the box shows another text. The key reads what is being written too.
  void ownTextsEditing() {
    WholeProgram p;
    QVERIFY(p.loaded);
    QVERIFY(open(p, QStringLiteral("own")));
    QVERIFY(press(p, "Ctrl+L"));
    QVERIFY(press(p, "Ctrl+N"));
    QVERIFY(!p.speech.speaking());
    p.type(QStringLiteral("Ma phrase"));
    QVERIFY(press(p, "Ctrl+L"));
    QCOMPARE(p.speech.calls.last(), QStringLiteral("speak Ma phrase"));
    QVERIFY(press(p, "Esc"));  // cancels the text
    QVERIFY(!p.speech.speaking());
    QVERIFY(p.screens.ajout().isVisible());
    QVERIFY(press(p, "Ctrl+N"));
    p.type(QStringLiteral("Ma phrase"));
    QVERIFY(press(p, "Ctrl+L"));
    QVERIFY(press(p, "Ctrl+Return"));
    QVERIFY(!p.speech.speaking());
  }

  // Muted with the sounds: the key reads nothing while the mute box is ticked, and ticking
  // it stops the reading under way, as it silences the sound being played.
  void mutedWithTheSounds() {
    WholeProgram p;
    QVERIFY(p.loaded);
    auto* couper_son = p.depart.findChild<QCheckBox*>(QStringLiteral("couper_son"));
    QTest::mouseClick(couper_son, Qt::LeftButton);
    QVERIFY(couper_son->isChecked());
    QVERIFY(open(p, QStringLiteral("reader")));
    QVERIFY(press(p, "Ctrl+L"));
    QVERIFY(p.speech.calls.isEmpty());
    QVERIFY(press(p, "Esc"));
    QTest::mouseClick(couper_son, Qt::LeftButton);
    QVERIFY(!couper_son->isChecked());

    QVERIFY(open(p, QStringLiteral("reader")));
    QVERIFY(press(p, "Ctrl+L"));
    QVERIFY(p.speech.speaking());
    // The mute box reached while the reader is shown, as a window manager may allow.
    couper_son->click();
    QVERIFY(!p.speech.speaking());
  }

  // The program's end and the help screen: the end stops the reading; opening the help
  // from the reader does not, it is no move.
  void endAndHelp() {
    WholeProgram p;
    QVERIFY(p.loaded);
    QVERIFY(open(p, QStringLiteral("reader")));
    QVERIFY(press(p, "Ctrl+L"));
    QVERIFY(press(p, "F1"));
    QVERIFY(p.screens.aide().isVisible());
    QVERIFY(p.speech.speaking());
    QVERIFY(press(p, "Esc"));
    QVERIFY(p.speech.speaking());
    p.depart.finish();
    QVERIFY(!p.speech.speaking());
    QCOMPARE(p.speech.calls.last(), QStringLiteral("stop"));
  }
};

QTEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
