// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keys.h"
#include "wholeprogram.h"

#include <QKeyEvent>

namespace {

// Runs a script on a fresh program, each "do" step by a click or by a key:
//   "do <control> | <key>"  click the control of the window in front, or press the key
//   "key <key>"             press a key (both runs)
//   "type <text>"           type into the control that has the keyboard (both runs)
//   "reader <m>"            open the reader on module m as the start menu does (both runs)
//   "selections"            open the selections screen on a gathered list (both runs)
//   "answer <text>"         what the user will type into the next input box
// and gives what the program shows and keeps at the end, or the step that failed.
QStringList run(const QStringList& script, bool byKeys) {
  WholeProgram p;
  if (!p.loaded) return {QStringLiteral("the start screen did not open")};
  for (const QString& step : script) {
    const QString verb = step.section(u' ', 0, 0);
    const QString rest = step.section(u' ', 1);
    if (verb == u"do") {
      const QString control = rest.section(u'|', 0, 0).trimmed();
      const QString key = rest.section(u'|', 1).trimmed();
      if (byKeys)
        p.press(key);
      else if (!p.click(control))
        return {QStringLiteral("no control ") + control + QStringLiteral(" in front")};
    } else if (verb == u"key") {
      p.press(rest);
    } else if (verb == u"type") {
      p.type(rest);
    } else if (verb == u"reader") {
      p.openReader(rest.toInt());
    } else if (verb == u"selections") {
      p.openSelections();
    } else if (verb == u"answer") {
      p.dialogs.answers.push_back(rest);
    }
    if (!p.settle()) return {QStringLiteral("the program did not settle after: ") + step};
  }
  return p.state();
}

QKeyEvent keyEvent(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return QKeyEvent(QEvent::KeyPress, key, modifiers);
}

}  // namespace

class TestKeys : public QObject {
  Q_OBJECT

 private slots:
  // Each key does what the click on its control does, on every screen: the same sounds,
  // pointer moves, screens shown, texts, marks, typefaces, focus and files.
  void keysDoWhatClicksDo_data() {
    QTest::addColumn<QStringList>("script");
    QTest::newRow("start: a module") << QStringList{"do bouton_farfelume_0 | 0"};
    QTest::newRow("start: the last module") << QStringList{"do image_farfelume_6 | 6"};
    QTest::newRow("start: nothing marked yet") << QStringList{"do image_farfelume_7 | 7"};
    QTest::newRow("start: search") << QStringList{"answer Texte 2 du", "do bouton_farfelume_8 | 8"};
    QTest::newRow("start: own texts") << QStringList{"do bouton_farfelume_9 | 9"};
    QTest::newRow("start: help, and back") << QStringList{"do bouton_aide | F1", "do retour | Esc"};
    QTest::newRow("start: the end") << QStringList{"do fin | Ctrl+Q"};
    QTest::newRow("reader: back") << QStringList{"reader 2", "key Right", "do retour | Esc"};
    QTest::newRow("reader: marks") << QStringList{"reader 2",
                                                  "key Right",
                                                  "do selection | Ctrl+M",
                                                  "key Right",
                                                  "do label_selection | Ctrl+M",
                                                  "key Left",
                                                  "do selection | Ctrl+M",
                                                  "do retour | Esc"};
    QTest::newRow("reader: typefaces") << QStringList{"reader 4",
                                                      "do fonte_plus | Ctrl+PgDown",
                                                      "do Label_fonte_plus | Ctrl+PgDown",
                                                      "do fonte_moins | Ctrl+PgUp",
                                                      "do label_fonte_moins | Ctrl+PgUp",
                                                      "do fonte_normale | Ctrl+0",
                                                      "do fonte_plus | Ctrl+PgDown",
                                                      "do retour | Esc"};
    QTest::newRow("reader: help, and back") << QStringList{"reader 1",        "key Down",  "do bouton_aide | F1",
                                                           "do retour | Esc", "key Right", "do retour | Esc"};
    QTest::newRow("selections: typefaces, back") << QStringList{"selections", "key Down", "do fonte_plus | Ctrl+PgDown",
                                                                "do nom_fonte | Ctrl+0", "do retour | Esc"};
    QTest::newRow("own texts: write, add, delete, back") << QStringList{"do bouton_farfelume_9 | 9",
                                                                        "do nouveau | Ctrl+N",
                                                                        "type Un texte a moi",
                                                                        "do ajouter | Ctrl+Return",
                                                                        "key End",
                                                                        "do effacer | Ctrl+Del",
                                                                        "key Right",
                                                                        "do retour | Esc"};
    QTest::newRow("own texts: an empty text, then a text") << QStringList{
        "do bouton_farfelume_9 | 9", "do nouveau | Ctrl+N", "type    ", "do ajouter | Ctrl+Return", "type Enfin",
        "do ajouter | Ctrl+Enter",   "do retour | Esc"};
    QTest::newRow("own texts: write, cancel") << QStringList{
        "do bouton_farfelume_9 | 9", "key Right",      "do nouveau | Ctrl+N", "type Abandonne", "do annuler | Esc",
        "do effacer | Ctrl+Del",     "do retour | Esc"};
  }
  void keysDoWhatClicksDo() {
    QFETCH(QStringList, script);
    const QStringList byClicks = run(script, false);
    const QStringList byKeys = run(script, true);
    QCOMPARE(byKeys, byClicks);
  }

  // A digit opens the entry of its number from the top row or the keypad, Shift or not; a
  // French keyboard's top row, which gives & é " ' ( - è _ ç à without Shift, counts by
  // the place of the key. Chords and other keys open nothing.
  void menuEntries_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<bool>("codes");
    QTest::addColumn<int>("entry");
    QTest::newRow("3") << int(Qt::Key_3) << 0 << 12u << true << 3;
    QTest::newRow("0") << int(Qt::Key_0) << 0 << 19u << true << 0;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 79u << true << 7;
    QTest::newRow("shift 5 (French top row)") << int(Qt::Key_5) << int(Qt::ShiftModifier) << 14u << true << 5;
    QTest::newRow("& (French 1)") << int(Qt::Key_Ampersand) << 0 << 10u << true << 1;
    QTest::newRow("à (French 0)") << int(Qt::Key_Agrave) << 0 << 19u << true << 0;
    QTest::newRow("è (French 7)") << int(Qt::Key_Egrave) << 0 << 16u << true << 7;
    QTest::newRow("& without key places") << int(Qt::Key_Ampersand) << 0 << 10u << false << -1;
    QTest::newRow("ctrl 3") << int(Qt::Key_3) << int(Qt::ControlModifier) << 12u << true << -1;
    QTest::newRow("alt & ") << int(Qt::Key_Ampersand) << int(Qt::AltModifier) << 10u << true << -1;
    QTest::newRow("a") << int(Qt::Key_A) << 0 << 38u << true << -1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 9u << true << -1;
    QTest::newRow("minus of the top row (code 20)") << int(Qt::Key_Minus) << 0 << 20u << true << -1;
  }
  void menuEntries() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(uint, scanCode);
    QFETCH(bool, codes);
    QFETCH(int, entry);
    QCOMPARE(keys::menuEntry(key, Qt::KeyboardModifiers(modifiers), scanCode, codes), entry);
  }

  // The start screen's keys act only while it is in front: with another screen shown
  // (reached by the keyboard where a window manager lets it), no digit, F1 or Ctrl+Q
  // does anything, as no click can reach the start screen then. A stray Escape never does.
  void startKeysOnlyInFront() {
    TestPlatform platform;
    Context context(platform.platform(), platform.datas(), Collection(WholeProgram::modules()));
    RecordingOpener opener;
    Depart depart(context, opener);
    QVERIFY(depart.load());
    depart.showCentred();
    QVERIFY(QTest::qWaitForWindowActive(&depart));
    platform.audio.calls.clear();

    QTest::keyClick(&depart, Qt::Key_Escape);
    QVERIFY(opener.calls.isEmpty());
    QVERIFY(depart.isVisible());

    opener.shown = true;
    for (Qt::Key key : {Qt::Key_3, Qt::Key_9, Qt::Key_F1}) QTest::keyClick(&depart, key);
    QTest::keyClick(&depart, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(opener.calls.isEmpty());
    QVERIFY(platform.audio.calls.isEmpty());
    QVERIFY(depart.isVisible());

    opener.shown = false;
    QTest::keyClick(&depart, Qt::Key_3);
    QCOMPARE(opener.calls, QStringList{"reader 3"});
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&depart, &repeated);
    QCOMPARE(opener.calls.size(), 1);  // a held key opens once
    QTest::keyClick(&depart, Qt::Key_Escape);
    QCOMPARE(opener.calls.size(), 1);
    QKeyEvent keypad = keyEvent(Qt::Key_8, Qt::KeypadModifier);
    QApplication::sendEvent(&depart, &keypad);
    QCOMPARE(platform.dialogs.questions.size(), 1);  // the search asks its question
  }

  // The new keys type nothing into the number box, and its own keys keep their meaning.
  void numberBoxKeepsItsKeys() {
    WholeProgram p;
    QVERIFY(p.loaded);
    p.openReader(0);
    QVERIFY(p.settle());
    QLineEdit* numero = p.screens.affichage().navigationBar().numero();
    QVERIFY(numero->hasFocus());
    p.type(QStringLiteral("12"));
    for (const char* key : {"Ctrl+M", "Ctrl+L", "Ctrl+PgDown", "Ctrl+PgUp", "Ctrl+0", "F1"}) {
      p.press(QString::fromLatin1(key));
      QVERIFY(p.settle());
      if (p.screens.aide().isVisible()) {
        p.press(QStringLiteral("Esc"));
        QVERIFY(p.settle());
      }
      QCOMPARE(numero->text(), QStringLiteral("12"));
    }
    p.press(QStringLiteral("Return"));
    QVERIFY(p.settle());
    QCOMPARE(p.screens.affichage().numero_courant(), 12);
    p.press(QStringLiteral("Right"));
    QVERIFY(p.settle());
    QCOMPARE(p.screens.affichage().numero_courant(), 13);
  }

  // While an own text is written, the box takes every key but Ctrl+Enter and Escape: Ctrl+N,
  // Ctrl+Delete and Enter edit the text, as they do in any box, and add or delete nothing.
  void ownTextBoxKeepsItsKeys() {
    WholeProgram p;
    QVERIFY(p.loaded);
    p.depart.open(9);
    QVERIFY(p.settle());
    p.press(QStringLiteral("Right"));
    QVERIFY(p.settle());
    p.press(QStringLiteral("Ctrl+N"));
    QVERIFY(p.settle());
    Ajout& own = p.screens.ajout();
    auto* box = own.findChild<QPlainTextEdit*>(QStringLiteral("texte_farfelume"));
    QVERIFY(box->hasFocus());
    p.type(QStringLiteral("un deux"));
    p.press(QStringLiteral("Return"));
    p.type(QStringLiteral("trois"));
    p.press(QStringLiteral("Ctrl+N"));
    QCOMPARE(box->toPlainText(), QStringLiteral("un deux\ntrois"));
    p.press(QStringLiteral("Ctrl+Home"));
    p.press(QStringLiteral("Ctrl+Del"));
    QVERIFY(box->toPlainText().endsWith(QStringLiteral("deux\ntrois")));
    QVERIFY(!box->toPlainText().startsWith(QStringLiteral("un")));
    QCOMPARE(own.model().count(), 3);
    QCOMPARE(own.model().state(), OwnTextsModel::State::Editing);
    p.press(QStringLiteral("Ctrl+Return"));
    QVERIFY(p.settle());
    QCOMPARE(own.model().count(), 4);
    QVERIFY(own.model().texts().last().endsWith(QStringLiteral("deux trois")));
    // Back to browsing, on the second text: its delete key works again.
    QCOMPARE(own.model().position(), 2);
    p.press(QStringLiteral("Ctrl+Del"));
    QVERIFY(p.settle());
    QCOMPARE(own.model().count(), 3);
    // On the first text there is no `effacer`, and no key for it.
    p.press(QStringLiteral("Home"));
    QVERIFY(p.settle());
    const qsizetype sounds = p.audio.played.size();
    p.press(QStringLiteral("Ctrl+Del"));
    QVERIFY(p.settle());
    QCOMPARE(own.model().count(), 3);
    QCOMPARE(p.audio.played.size(), sounds);
  }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
