// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screenset.h"
#include "core/context.h"
#include "doubles.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/ajout.h"
#include "screens/depart.h"
#include "screens/navigationbar.h"
#include "screens/selections.h"
#include "ui/clicklabel.h"
#include "wholeprogram.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

constexpr int kTexts = 30;

QByteArray ownTexts() {
  QByteArray bytes;
  for (int k = 1; k <= kTexts; ++k) bytes += "Mon texte " + QByteArray::number(k) + "\r\n";
  return bytes;
}

// The whole program on its start screen, with the test doubles of the platform services.
struct Program : TestPlatform {
  Program() : context(platform(), datas(), Collection(WholeProgram::modules())) {
    writeFile(context.datas.ownTextsFile(), ownTexts());
    screens.setStartScreen(&depart);
    loaded = depart.load();
    depart.show();
  }

  // Opens a reading screen as the start menu does: "reader", "selections" or "own".
  Panel* open(const QString& screen) {
    Panel* panel = nullptr;
    if (screen == u"reader") {
      screens.openReader(0);
      panel = &screens.affichage();
    } else if (screen == u"selections") {
      for (int k = 1; k <= kTexts; ++k) context.gathered.append(QStringLiteral("3Sélection %1").arg(k));
      screens.openSelections();
      panel = &screens.selections();
    } else {
      screens.openOwnTexts();
      panel = &screens.ajout();
    }
    return QTest::qWaitForWindowActive(panel) ? panel : nullptr;
  }

  NavigationBar& bar(const QString& screen) {
    if (screen == u"reader") return screens.affichage().navigationBar();
    if (screen == u"selections") return screens.selections().navigationBar();
    return screens.ajout().navigationBar();
  }

  // What the screen shows: the caption and the text.
  static QString shown(Panel* panel) {
    const QString caption = panel->findChild<QLabel*>(QStringLiteral("numero_betise"))->text();
    if (auto* box = panel->findChild<QPlainTextEdit*>(QStringLiteral("texte_farfelume")))
      return caption + u'|' + box->toPlainText();
    return caption + u'|' + panel->findChild<QLabel*>(QStringLiteral("texte_farfelume"))->text();
  }

  static void click(QWidget* parent, const char* name) {
    QTest::mouseClick(parent->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
  }

  Context context;
  ScreenSet screens{context};
  Depart depart{context, screens};
  bool loaded = false;
};

}  // namespace

class TestLeaving : public QObject {
  Q_OBJECT

 private slots:
  // A screen left while a press effect or the go-to flash is under way drops the move
  // that was waiting: once hidden, or once its list is emptied, nothing on it moves,
  // shows a text or sounds; what it saves is what it showed when it was left. This is
  // where leaving the own-texts screen just after Enter in its number box used to crash.
  void leavingDuringAWait_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("wait");
    QTest::addColumn<QString>("leave");
    for (const char* screen : {"reader", "selections", "own"})
      for (const char* wait : {"press", "flash"})
        for (const char* leave : {"retour", "frame", "end"})
          QTest::addRow("%s, %s, %s", screen, wait, leave) << screen << wait << leave;
  }
  void leavingDuringAWait() {
    QFETCH(QString, screen);
    QFETCH(QString, wait);
    QFETCH(QString, leave);
    Program p;
    QVERIFY(p.loaded);
    Panel* panel = p.open(screen);
    QVERIFY(panel);
    NavigationBar& bar = p.bar(screen);
    const QString before = Program::shown(panel);

    if (wait == u"press") {
      QTest::mousePress(bar.suivant(), Qt::LeftButton);
      QTest::mouseRelease(bar.suivant(), Qt::LeftButton);
    } else {
      bar.numero()->setText(QStringLiteral("7"));
      QTest::keyClick(bar.numero(), Qt::Key_Return);
    }
    QVERIFY(bar.busy());

    if (leave == u"retour")
      Program::click(panel, "retour");
    else if (leave == u"frame")
      panel->close();  // as the window manager asks
    else
      p.depart.close();
    QVERIFY(!panel->isVisible());
    QVERIFY(!bar.busy());
    QVERIFY(!bar.suivant()->isBordered());
    QVERIFY(bar.atteindre()->isBordered());
    const qsizetype sounds = p.audio.played.size();

    QTest::qWait(navigation::kGoToFlashMs + 100);
    QCOMPARE(Program::shown(panel), before);
    QCOMPARE(p.audio.played.size(), sounds);
    QCOMPARE(bar.position(), 1);

    const bool left = leave != u"end";  // the program's end runs no leaving sequence
    if (screen == u"reader") {
      const QByteArray marks = readFile(p.context.datas.marksFile(0));
      QCOMPARE(marks.size(), left ? 2 * kTexts + 4 : 0);
      if (left) QCOMPARE(marks.right(2), QByteArray::fromHex("0100"));  // the position shown when left
    } else if (screen == u"selections") {
      QCOMPARE(p.context.gathered.isEmpty(), left);
    } else {
      QCOMPARE(readFile(p.context.datas.ownTextsFile()), ownTexts());
      QCOMPARE(p.screens.ajout().model().count() == 0, left);
    }
    if (left) QCOMPARE(p.pointer.calls.mid(p.pointer.calls.size() - 2), (QStringList{"release", "move 400,400"}));
  }

  // The help screen opened and left during a wait of the reader leaves the reader shown:
  // the move is applied there as usual.
  void helpDuringAWaitOfTheReader_data() {
    QTest::addColumn<QString>("wait");
    QTest::newRow("press") << "press";
    QTest::newRow("flash") << "flash";
  }
  void helpDuringAWaitOfTheReader() {
    QFETCH(QString, wait);
    Program p;
    QVERIFY(p.loaded);
    Panel* reader = p.open(QStringLiteral("reader"));
    QVERIFY(reader);
    NavigationBar& bar = p.bar(QStringLiteral("reader"));
    if (wait == u"press") {
      QTest::mousePress(bar.suivant(), Qt::LeftButton);
    } else {
      bar.numero()->setText(QStringLiteral("7"));
      QTest::keyClick(bar.numero(), Qt::Key_Return);
    }
    Program::click(reader, "bouton_aide");
    Program::click(&p.screens.aide(), "retour");
    QVERIFY(!p.screens.aide().isVisible());
    QVERIFY(reader->isVisible());
    QTRY_VERIFY(!bar.busy());
    QCOMPARE(bar.position(), wait == u"press" ? 2 : 7);
    QVERIFY(Program::shown(reader).endsWith(QStringLiteral("Texte %1 du module 0").arg(bar.position())));
  }

  // `nouveau` pressed during the flash of a go-to: the box is for the new text alone,
  // the text gone to never comes back into it, and Cancel shows the text shown before.
  void newTextDuringTheFlash() {
    Program p;
    QVERIFY(p.loaded);
    Panel* own = p.open(QStringLiteral("own"));
    QVERIFY(own);
    NavigationBar& bar = p.bar(QStringLiteral("own"));
    bar.numero()->setText(QStringLiteral("7"));
    QTest::keyClick(bar.numero(), Qt::Key_Return);
    Program::click(own, "nouveau");
    auto* box = own->findChild<QPlainTextEdit*>(QStringLiteral("texte_farfelume"));
    QTest::keyClicks(box, QStringLiteral("Tout neuf"));
    QTest::qWait(navigation::kGoToFlashMs + 100);
    QCOMPARE(box->toPlainText(), QStringLiteral("Tout neuf"));
    QVERIFY(bar.atteindre()->isBordered());
    Program::click(own, "annuler");
    QCOMPARE(Program::shown(own), QStringLiteral("1ère bêtise sur 30|Mon texte 1"));
  }

  // A close that reaches a screen already left leaves nothing: the selections shown
  // since keep their list and the pointer.
  void lateCloseOfAHiddenScreen() {
    Program p;
    QVERIFY(p.loaded);
    Panel* reader = p.open(QStringLiteral("reader"));
    QVERIFY(reader);
    Program::click(reader, "retour");
    Panel* selections = p.open(QStringLiteral("selections"));
    QVERIFY(selections);
    const QStringList calls = p.pointer.calls;
    reader->close();
    QCOMPARE(p.context.gathered.size(), kTexts);
    QVERIFY(selections->isVisible());
    QCOMPARE(p.pointer.calls, calls);
  }

  // A close through the frame while an own text is written is refused, as `retour` is
  // then: the text being written stays, nothing is saved.
  void frameCloseWhileWriting() {
    Program p;
    QVERIFY(p.loaded);
    Panel* own = p.open(QStringLiteral("own"));
    QVERIFY(own);
    Program::click(own, "nouveau");
    auto* box = own->findChild<QPlainTextEdit*>(QStringLiteral("texte_farfelume"));
    QTest::keyClicks(box, QStringLiteral("En cours"));
    own->close();
    QVERIFY(own->isVisible());
    QCOMPARE(box->toPlainText(), QStringLiteral("En cours"));
    Program::click(own, "ajouter");
    own->close();
    QVERIFY(!own->isVisible());
    QCOMPARE(readFile(p.context.datas.ownTextsFile()), ownTexts() + "En cours\r\n");
  }
};

QTEST_MAIN(TestLeaving)
#include "tst_leaving.moc"
