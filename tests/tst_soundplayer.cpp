// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/datafolder.h"
#include "core/routines.h"
#include "core/soundplayer.h"
#include "doubles.h"

#include <QTest>

class TestSoundPlayer : public QObject {
  Q_OBJECT

 private:
  struct Fixture {
    Fixture() : player(audio, random, datas, routines) {}
    RecordingAudio audio;
    ScriptedRandom random;
    DataFolder datas{QStringLiteral("/d")};
    Routines routines;
    SoundPlayer player;
  };

 private slots:
  // Background sounds follow in order and wrap from 42 to 11.
  void backgroundSequence() {
    Fixture f;
    f.random.draws = {0.9999};
    f.player.start();
    f.player.backgroundStep();
    f.routines.numero_son = 41;
    f.player.backgroundStep();
    f.player.backgroundStep();
    QCOMPARE(f.audio.played, (QStringList{"11.fmu", "12.fmu", "42.fmu", "11.fmu"}));
    QCOMPARE(f.audio.calls.mid(0, 3), (QStringList{"close", "open 11.fmu", "play 11.fmu"}));
  }

  // Clicks cycle 1..10; the eleventh is 1 again.
  void clicksCycle() {
    Fixture f;
    for (int i = 0; i < 11; ++i) f.player.clickSound();
    QCOMPARE(f.audio.played.size(), 11);
    QCOMPARE(f.audio.played.first(), QStringLiteral("1.fmu"));
    QCOMPARE(f.audio.played[9], QStringLiteral("10.fmu"));
    QCOMPARE(f.audio.played.last(), QStringLiteral("1.fmu"));
  }

  // A click while a sound plays, or while muted, is silent and does not advance the count.
  void silentClicks() {
    Fixture f;
    f.audio.soundsLast = true;
    f.player.backgroundStep();
    f.player.clickSound();
    QCOMPARE(f.routines.numero_bruitage, 0);
    f.audio.endSound();
    f.player.setMuted(true);
    f.player.clickSound();
    QCOMPARE(f.routines.numero_bruitage, 0);
    f.player.setMuted(false);
    f.player.clickSound();
    QCOMPARE(f.routines.numero_bruitage, 1);
  }

  // Muting closes the player at once and stops the timer; unmuting plays nothing at once.
  void mute() {
    Fixture f;
    f.audio.soundsLast = true;
    f.player.start();
    QVERIFY(f.player.timer().isActive());
    f.audio.calls.clear();
    f.player.setMuted(true);
    QCOMPARE(f.audio.calls, QStringList{"close"});
    QVERIFY(f.audio.atEnd());
    QVERIFY(!f.player.timer().isActive());
    QCOMPARE(f.routines.son_coupe, qint16(1));
    f.audio.calls.clear();
    f.player.setMuted(false);
    QVERIFY(f.audio.calls.isEmpty());
    QVERIFY(f.player.timer().isActive());
    QCOMPARE(f.routines.son_coupe, qint16(0));
  }

  // The start-up draw r gives the start value int(r x 33) + 10; the first sound is the next one.
  void firstSound_data() {
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("first");
    QTest::newRow("0") << 0.0 << QStringLiteral("11.fmu");
    QTest::newRow("0.5") << 0.5 << QStringLiteral("27.fmu");
    QTest::newRow("0.9999 (start value 42)") << 0.9999 << QStringLiteral("11.fmu");
    QTest::newRow("0.95 (start value 41)") << 0.95 << QStringLiteral("42.fmu");
  }
  void firstSound() {
    QFETCH(double, draw);
    QFETCH(QString, first);
    Fixture f;
    f.random.draws = {draw};
    f.player.start();
    QCOMPARE(f.audio.played, QStringList{first});
  }

  // Muting keeps both numbers; after unmuting, the timer brings the next background sound
  // after a pause of random ticks, and the clicks go on where they were.
  void unmuteContinues() {
    Fixture f;
    f.random.draws = {0.5};
    f.player.start();
    f.player.clickSound();
    f.player.clickSound();
    f.player.setMuted(true);
    f.player.setMuted(false);
    QCOMPARE(f.routines.numero_son, qint16(27));
    QCOMPARE(f.routines.numero_bruitage, 2);
    f.audio.played.clear();
    f.random.draws = {0.05, 0.95, 0.75};
    f.player.tick();
    f.player.tick();
    QVERIFY(f.audio.played.isEmpty());
    f.player.tick();
    f.player.clickSound();
    QCOMPARE(f.audio.played, (QStringList{"28.fmu", "3.fmu"}));
  }

  // The exit closes the player at once, cutting the sound, and stops the timer.
  void shutDown() {
    Fixture f;
    f.audio.soundsLast = true;
    f.player.start();
    f.audio.calls.clear();
    f.player.shutDown();
    QCOMPARE(f.audio.calls, QStringList{"close"});
    QVERIFY(f.audio.atEnd());
    QVERIFY(!f.player.timer().isActive());
  }

  // A tick starts the next sound only when the player is at end and the draw is 3 or 7.
  void timerTick_data() {
    QTest::addColumn<bool>("playing");
    QTest::addColumn<double>("draw");
    QTest::addColumn<bool>("starts");
    for (int d = 0; d < 10; ++d)
      QTest::newRow(qPrintable(QStringLiteral("at end, draw %1").arg(d)))
          << false << (d + 0.5) / 10 << (d == 3 || d == 7);
    QTest::newRow("playing, draw 3") << true << 0.35 << false;
    QTest::newRow("playing, draw 7") << true << 0.75 << false;
  }
  void timerTick() {
    QFETCH(bool, playing);
    QFETCH(double, draw);
    QFETCH(bool, starts);
    Fixture f;
    f.audio.soundsLast = true;
    f.routines.numero_son = 20;
    f.player.backgroundStep();
    if (!playing) f.audio.endSound();
    f.random.draws = {draw};
    f.player.tick();
    QCOMPARE(f.audio.played.size(), starts ? 2 : 1);
    QCOMPARE(f.routines.numero_son, qint16(starts ? 22 : 21));
  }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
