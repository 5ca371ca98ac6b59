// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/owntextsfile.h"
#include "core/context.h"
#include "doubles.h"
#include "screenharness.h"
#include "screens/ajout.h"
#include "screens/navigationbar.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Screen : ScreenHarness<Screen> {
  Ajout& screen() { return ajout; }

  QString text() { return find<QPlainTextEdit>("texte_farfelume")->toPlainText(); }
  bool shown(const char* name) { return find(name)->isVisibleTo(&ajout); }
  QByteArray file() { return readFile(context.datas.ownTextsFile()); }
  bool open(const QByteArray& bytes) {
    writeFile(context.datas.ownTextsFile(), bytes);
    ajout.open();
    return entered();
  }

  Ajout ajout{context};
};

const QByteArray kFive("premier\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\n");

}  // namespace

class TestAjout : public QObject {
  Q_OBJECT

 private slots:
  // Entry shows the first text, browsing, effacer hidden; the file is not touched until
  // the screen is left.
  void entry() {
    Screen s;
    QVERIFY(s.open(kFive));
    QCOMPARE(s.caption(), QStringLiteral("1ère bêtise sur 5"));
    QCOMPARE(s.text(), QStringLiteral("premier"));
    QVERIFY(s.shown("nouveau"));
    QVERIFY(!s.shown("effacer") && !s.shown("ajouter") && !s.shown("annuler"));
    QVERIFY(s.find<QPlainTextEdit>("texte_farfelume")->isReadOnly());
    s.goTo(3);
    QVERIFY(s.shown("effacer"));
  }

  // New hides the navigation, Add with two lines keeps one line and shows the same text
  // as before with the new count; the file changes only on retour.
  void addWhileThirdOfFiveIsShown() {
    Screen s;
    QVERIFY(s.open(kFive));
    s.goTo(3);
    s.click("nouveau");
    for (const char* name : {"premier", "precedent", "suivant", "dernier", "atteindre", "label_atteindre", "numero",
                             "retour", "nouveau", "effacer"})
      QVERIFY2(!s.shown(name), name);
    QVERIFY(s.shown("ajouter") && s.shown("annuler") && s.shown("numero_betise") && s.shown("barre"));
    QVERIFY(!s.find<QPlainTextEdit>("texte_farfelume")->isReadOnly());
    QVERIFY(s.text().isEmpty());
    QTest::keyClicks(s.find("texte_farfelume"), QStringLiteral("Premiere ligne"));
    QTest::keyClick(s.find("texte_farfelume"), Qt::Key_Return);
    QTest::keyClicks(s.find("texte_farfelume"), QStringLiteral("seconde ligne  "));
    s.click("ajouter");
    QCOMPARE(s.caption(), QStringLiteral(" 3ème bêtise sur 6"));
    QCOMPARE(s.text(), QStringLiteral("trois"));
    QVERIFY(s.shown("retour") && s.shown("nouveau") && !s.shown("ajouter"));
    QCOMPARE(s.file(), kFive);
    s.click("retour");
    QCOMPARE(s.file(), kFive + "Premiere ligne seconde ligne\r\n");
    QVERIFY(s.find<QLineEdit>("numero")->text().isEmpty());
  }

  // A text of spaces and line breaks only is refused: the box is emptied, still editable.
  void emptyTextRefused() {
    Screen s;
    QVERIFY(s.open(kFive));
    s.click("nouveau");
    QTest::keyClicks(s.find("texte_farfelume"), QStringLiteral("   "));
    QTest::keyClick(s.find("texte_farfelume"), Qt::Key_Return);
    s.audio.played.clear();
    s.click("ajouter");
    QVERIFY(s.text().isEmpty());
    QVERIFY(s.shown("ajouter"));
    QVERIFY(s.audio.played.isEmpty());
    QCOMPARE(s.ajout.model().count(), 5);
  }

  // Cancel on the first text shows effacer; pressing it removes nothing and hides it.
  void cancelThenDeleteOnFirst() {
    Screen s;
    QVERIFY(s.open(kFive));
    s.click("nouveau");
    s.click("annuler");
    QCOMPARE(s.text(), QStringLiteral("premier"));
    QVERIFY(s.shown("effacer"));
    s.click("effacer");
    QCOMPARE(s.ajout.model().count(), 5);
    QVERIFY(!s.shown("effacer"));
  }

  // Deleting the last text shows the new last one; a middle one, the one that followed.
  void remove() {
    Screen s;
    QVERIFY(s.open(kFive));
    s.goTo(5);
    s.click("effacer");
    QCOMPARE(s.caption(), QStringLiteral(" 4ème bêtise sur 4"));
    QCOMPARE(s.text(), QStringLiteral("quatre"));
    s.goTo(2);
    s.click("effacer");
    QCOMPARE(s.text(), QStringLiteral("trois"));
    s.click("retour");
    QCOMPARE(s.file(), QByteArray("premier\r\ntrois\r\nquatre\r\n"));
  }

  // With only the permanent first text, effacer stays hidden and navigation does nothing;
  // a missing file still gives the first text.
  void onlyTheFirstText() {
    Screen s;
    QVERIFY(s.open(QByteArray()));
    QCOMPARE(s.text(), OwnTextsFile::permanentFirstText());
    s.audio.played.clear();
    for (const char* name : {"premier", "precedent", "suivant", "dernier"})
      QTest::mousePress(s.find(name), Qt::LeftButton);
    QVERIFY(!s.ajout.navigationBar().busy());
    QVERIFY(s.audio.played.isEmpty());
    QVERIFY(!s.shown("effacer"));
  }

  // The go-to rounds before its range test, so 0.3 designates no text.
  void goToRounds() {
    Screen s;
    QVERIFY(s.open(kFive));
    s.goTo(QStringLiteral("0.3"));
    QCOMPARE(s.text(), QStringLiteral("premier"));
    s.goTo(QStringLiteral("2.5"));
    QCOMPARE(s.text(), QStringLiteral("deux"));
  }
};

QTEST_MAIN(TestAjout)
#include "tst_ajout.moc"
