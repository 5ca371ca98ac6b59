// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/context.h"
#include "doubles.h"
#include "screenharness.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/fontcontrols.h"
#include "screens/navigationbar.h"
#include "ui/clicklabel.h"
#include "ui/screensteps.h"

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A reader over small modules in a folder of its own, with recording doubles.
struct Reader : ScreenHarness<Reader> {
  explicit Reader(std::array<QStringList, 7> lists) : ScreenHarness(Collection(std::move(lists))) {}
  Affichage& screen() { return reader; }

  QString shownText() { return find<QLabel>("texte_farfelume")->text(); }
  QString marksFile(int module) const { return context.datas.marksFile(module); }
  QString centre(QWidget& screen) const {
    const QPoint p = screen.mapToGlobal(screensteps::clientCentre(screen.size()));
    return QStringLiteral("move %1,%2").arg(p.x()).arg(p.y());
  }

  bool open(int module) {
    reader.open(module);
    return entered();
  }

  QStringList gathered{QStringLiteral("0Un texte"), QStringLiteral("3Un autre")};
  Aide aide{context};
  Affichage reader{context, gathered, aide};
};

std::array<QStringList, 7> modules(int module, const QStringList& texts) {
  std::array<QStringList, 7> lists;
  for (int m = 0; m < 7; ++m) lists[std::size_t(m)] = numbered(3);
  lists[std::size_t(module)] = texts;
  return lists;
}

}  // namespace

class TestAffichage : public QObject {
  Q_OBJECT

 private slots:
  // Short texts start lower in the box: two breaks below 210 characters, one below 330,
  // none from 330 on.
  void lineBreaks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("before");
    QTest::newRow("209") << 1 << "\n\n";
    QTest::newRow("210") << 2 << "\n";
    QTest::newRow("329") << 3 << "\n";
    QTest::newRow("330") << 4 << "";
  }
  void lineBreaks() {
    QFETCH(int, number);
    QFETCH(QString, before);
    const QStringList texts{QString(209, u'a'), QString(210, u'b'), QString(329, u'c'), QString(330, u'd')};
    Reader r(modules(0, texts));
    QVERIFY(r.open(0));
    r.goTo(QString::number(number));
    QCOMPARE(r.shownText(), before + texts[number - 1]);
  }

  // The saved position opens the module where it was left, its box ticked when marked;
  // a position the module cannot show opens on text 1.
  void savedPosition_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("ticked");
    // 5 texts: entries 0..5 then the position.
    QTest::newRow("text 4, marked") << QByteArray::fromHex("0000 0000 0000 0000 0100 0000 0400") << 4 << true;
    QTest::newRow("text 5, unmarked") << QByteArray::fromHex("0000 0100 0100 0100 0100 0000 0500") << 5 << false;
    QTest::newRow("a mark of 2 is no mark") << QByteArray::fromHex("0000 0000 0200 0000 0000 0000 0200") << 2 << false;
    QTest::newRow("never saved") << QByteArray::fromHex("0000 0100 0000 0000 0000 0000 0000") << 1 << true;
    QTest::newRow("past N") << QByteArray::fromHex("0000 0000 0000 0000 0000 0000 0600") << 1 << false;
    QTest::newRow("negative") << QByteArray::fromHex("0000 0000 0000 0000 0000 0000 ffff") << 1 << false;
    QTest::newRow("missing file") << QByteArray() << 1 << false;
  }
  void savedPosition() {
    QFETCH(QByteArray, file);
    QFETCH(int, position);
    QFETCH(bool, ticked);
    Reader r(modules(3, numbered(5)));
    if (!file.isEmpty()) writeFile(r.marksFile(3), file);
    QVERIFY(r.open(3));
    QCOMPARE(r.reader.numero_courant(), position);
    QCOMPARE(r.shownText(), QStringLiteral("\n\nTexte numéro %1.").arg(position));
    QCOMPARE(r.find<QCheckBox>("selection")->isChecked(), ticked);
    QCOMPARE(r.find<QProgressBar>("barre")->value(), position);
    QCOMPARE(r.find<QProgressBar>("barre")->maximum(), 5);
    QCOMPARE(r.context.routines.nombre_betises, 5);
  }

  // Marks live in memory until `retour`, which writes the 2N + 4 bytes of the module's
  // file, empties the gathered list and hands the pointer back; entering again restores
  // the marks and the position.
  void marksAreSavedAndRestored() {
    Reader r(modules(2, numbered(5)));
    QVERIFY(r.open(2));
    QCOMPARE(r.pointer.calls, (QStringList{r.centre(r.reader), "confine"}));
    QCOMPARE(r.find<QLabel>("commentaire")->text(), QStringLiteral("Le Farfelume de l'Uniforme"));
    QCOMPARE(r.reader.windowTitle(), QStringLiteral("Le Farfelume de l'Uniforme"));
    QCOMPARE(r.caption(), QStringLiteral("1ère bêtise sur 5"));

    QTest::keyClick(r.numero(), Qt::Key_Right);
    r.key(Qt::Key_Right);
    QCOMPARE(r.caption(), QStringLiteral(" 3ème bêtise sur 5"));
    QVERIFY(r.audio.played.isEmpty());  // arrow steps are silent
    r.click("selection");
    QCOMPARE(r.audio.played.size(), 1);
    QVERIFY(r.numero()->hasFocus());
    r.key(Qt::Key_Right);
    r.click("label_selection");  // text 4 marked by its caption...
    QVERIFY(r.find<QCheckBox>("selection")->isChecked());
    r.click("label_selection");  // ...and unmarked again
    QVERIFY(!r.find<QCheckBox>("selection")->isChecked());
    QVERIFY(QFile::exists(r.marksFile(2)) == false);  // nothing written before leaving

    r.pointer.calls.clear();
    r.audio.played.clear();
    r.click("retour");
    QCOMPARE(readFile(r.marksFile(2)), QByteArray::fromHex("0000000000000100000000000400"));
    QVERIFY(r.gathered.isEmpty());
    QVERIFY(!r.reader.isVisible());
    QCOMPARE(r.pointer.calls, (QStringList{"release", "move 400,400"}));
    QCOMPARE(r.audio.played.size(), 1);

    r.numero()->setText(QStringLiteral("99"));
    QVERIFY(r.open(2));
    QVERIFY(r.numero()->text().isEmpty());
    QCOMPARE(r.caption(), QStringLiteral(" 4ème bêtise sur 5"));
    QVERIFY(!r.find<QCheckBox>("selection")->isChecked());
    r.key(Qt::Key_Left);
    QVERIFY(r.find<QCheckBox>("selection")->isChecked());
  }

  // The typeface chosen on the reader is stored in 8.bin when it is left and is the one
  // the reader starts with next time; the readable typeface stores the 20 known bytes.
  void typefaceTravelsThrough8bin() {
    Reader r(modules(1, numbered(4)));
    writeFile(r.context.datas.preferencesFile(), "\"Beta\"\r\n1\r\n");
    QVERIFY(r.open(1));
    auto* text = r.find<QLabel>("texte_farfelume");
    QCOMPARE(r.find<QLabel>("nom_fonte")->text(), QStringLiteral("Beta"));
    QCOMPARE(text->font().family(), QStringLiteral("Beta"));
    QCOMPARE(text->font().pointSizeF(), 12.0);
    QVERIFY(text->font().bold());
    QVERIFY(r.audio.played.isEmpty());  // the stored typeface comes without a sound

    r.click("fonte_plus");
    r.click("Label_fonte_plus");
    r.click("label_fonte_moins");
    QCOMPARE(r.find<QLabel>("nom_fonte")->text(), QStringLiteral("Gamma"));
    QCOMPARE(r.audio.played.size(), 3);
    r.click("retour");
    QCOMPARE(readFile(r.context.datas.preferencesFile()), QByteArray("\"Gamma\"\r\n2\r\n"));

    QVERIFY(r.open(1));
    QCOMPARE(text->font().family(), QStringLiteral("Gamma"));
    QCOMPARE(r.reader.fontControls().indice_fonte(), qint16(2));
    r.click("nom_fonte");
    r.click("retour");
    QCOMPARE(readFile(r.context.datas.preferencesFile()), QByteArray("\"MS Sans Serif\"\r\n0\r\n"));
  }

  // The mouse buttons on the pictures and the keys of `numero` reach the moves they
  // stand for, with the click sound where one is due.
  void pressesAndKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("input");  // a mouse button, or a key for `numero`
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left on suivant") << 15 << "suivant" << int(Qt::LeftButton) << 16 << 1;
    QTest::newRow("right on suivant") << 15 << "suivant" << int(Qt::RightButton) << 25 << 1;
    QTest::newRow("right on suivant at N-9") << 21 << "suivant" << int(Qt::RightButton) << 21 << 0;
    QTest::newRow("middle on suivant") << 15 << "suivant" << int(Qt::MiddleButton) << 15 << 0;
    QTest::newRow("left on precedent") << 15 << "precedent" << int(Qt::LeftButton) << 14 << 1;
    QTest::newRow("right on precedent at 11") << 11 << "precedent" << int(Qt::RightButton) << 1 << 1;
    QTest::newRow("right on precedent at 10") << 10 << "precedent" << int(Qt::RightButton) << 10 << 1;
    QTest::newRow("middle on precedent") << 15 << "precedent" << int(Qt::MiddleButton) << 15 << 1;
    QTest::newRow("premier") << 15 << "premier" << int(Qt::LeftButton) << 1 << 1;
    QTest::newRow("dernier") << 15 << "dernier" << int(Qt::LeftButton) << 30 << 1;
    QTest::newRow("Up") << 15 << "numero" << int(Qt::Key_Up) << 5 << 1;
    QTest::newRow("Down") << 15 << "numero" << int(Qt::Key_Down) << 25 << 1;
    QTest::newRow("Left") << 15 << "numero" << int(Qt::Key_Left) << 14 << 0;
    QTest::newRow("Right") << 15 << "numero" << int(Qt::Key_Right) << 16 << 0;
    QTest::newRow("Home") << 15 << "numero" << int(Qt::Key_Home) << 1 << 1;
    QTest::newRow("End") << 15 << "numero" << int(Qt::Key_End) << 30 << 1;
  }
  void pressesAndKeys() {
    QFETCH(int, start);
    QFETCH(QString, control);
    QFETCH(int, input);
    QFETCH(int, position);
    QFETCH(int, clicks);
    Reader r(modules(6, numbered(30)));
    QByteArray file(64, '\0');
    file[62] = char(start);
    writeFile(r.marksFile(6), file);
    QVERIFY(r.open(6));
    QCOMPARE(r.reader.numero_courant(), start);
    if (control == u"numero") {
      r.key(Qt::Key(input));
    } else {
      QWidget* target = r.find(control.toLatin1().constData());
      if (control == u"premier" || control == u"dernier") {
        QTest::mouseClick(target, Qt::MouseButton(input));
      } else {
        QTest::mousePress(target, Qt::MouseButton(input));
        QTest::mouseRelease(target, Qt::MouseButton(input));
      }
      QVERIFY(r.settled());
    }
    QCOMPARE(r.reader.numero_courant(), position);
    QCOMPARE(r.find<QProgressBar>("barre")->value(), position);
    QCOMPARE(r.audio.played.size(), clicks);
    QCOMPARE(r.context.routines.sans_bruitage, quint8(0));
    QVERIFY(!r.find<ClickLabel>("suivant")->isBordered());
    QVERIFY(!r.find<ClickLabel>("precedent")->isBordered());
  }

  // A key that arrives while `suivant` shows its press effect is handled at once; the
  // step, checked again when its wait ends, does not carry the position past N.
  void pressDuringTheWait() {
    Reader r(modules(5, numbered(5)));
    writeFile(r.marksFile(5), QByteArray::fromHex("0000 0000 0000 0000 0000 0000 0400"));
    QVERIFY(r.open(5));
    QTest::mousePress(r.find("suivant"), Qt::LeftButton);
    QTest::mouseRelease(r.find("suivant"), Qt::LeftButton);
    QTest::keyClick(r.numero(), Qt::Key_End);
    QVERIFY(r.find<ClickLabel>("dernier")->isBordered());
    QCOMPARE(r.reader.numero_courant(), 4);
    QVERIFY(r.settled());
    QCOMPARE(r.reader.numero_courant(), 5);
    QCOMPARE(r.caption(), QStringLiteral(" 5ème bêtise sur 5"));
    QCOMPARE(r.shownText(), QStringLiteral("\n\nTexte numéro 5."));
    // Both press effects ran: `suivant` had passed its guard before End was handled.
    QCOMPARE(r.audio.played.size(), 2);
  }

  // The go-to flashes `atteindre` and sounds; what it ignores leaves everything as it was.
  void goTo_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::newRow("  7") << "  7" << 7;
    QTest::newRow("7abc") << "7abc" << 7;
    QTest::newRow("2.5") << "2.5" << 2;
    QTest::newRow("0") << "0" << 3;
    QTest::newRow("empty") << "" << 3;
    QTest::newRow("letters") << "abc" << 3;
    QTest::newRow("-3") << "-3" << 3;
    QTest::newRow("N+1") << "9" << 3;
    QTest::newRow("current") << "3" << 3;
  }
  void goTo() {
    QFETCH(QString, typed);
    QFETCH(int, position);
    Reader r(modules(0, numbered(8)));
    writeFile(r.marksFile(0), QByteArray::fromHex("0000 0000 0000 0000 0000 0000 0000 0000 0000 0300"));
    QVERIFY(r.open(0));
    r.goTo(typed);
    QCOMPARE(r.reader.numero_courant(), position);
    QCOMPARE(r.audio.played.size(), position == 3 ? 0 : 1);
    QCOMPARE(r.numero()->text(), typed);  // the box keeps what was typed
    auto* atteindre = r.find<ClickLabel>("atteindre");
    QVERIFY(atteindre->isBordered());
    QCOMPARE(atteindre->palette().color(QPalette::WindowText), QColor(Qt::white));
  }

  // Opening the help screen and coming back keeps the marks, the position and the
  // typeface chosen since the reader was opened; only the pointer is taken back.
  void helpAndReturnKeepTheWork() {
    Reader r(modules(4, numbered(10)));
    const QByteArray saved = QByteArray::fromHex("0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0300");
    writeFile(r.marksFile(4), saved);
    QVERIFY(r.open(4));
    QCOMPARE(r.reader.numero_courant(), 3);
    r.goTo(QStringLiteral("8"));
    r.click("label_selection");
    r.click("fonte_plus");
    r.pointer.calls.clear();

    r.click("bouton_aide");
    QVERIFY(QTest::qWaitForWindowActive(&r.aide));
    QVERIFY(r.reader.isVisible());
    const QString helpCentre = r.centre(r.aide);
    QTest::mouseClick(r.aide.findChild<QWidget*>(QStringLiteral("retour")), Qt::LeftButton);
    QVERIFY(!r.aide.isVisible());
    QTRY_VERIFY(r.reader.isActiveWindow());

    QCOMPARE(r.pointer.calls,
             (QStringList{helpCentre, "confine", "release", "move 400,400", r.centre(r.reader), "confine"}));
    QCOMPARE(r.reader.numero_courant(), 8);
    QCOMPARE(r.caption(), QStringLiteral(" 8ème bêtise sur 10"));
    QVERIFY(r.find<QCheckBox>("selection")->isChecked());
    QCOMPARE(r.reader.marques()[8], qint16(1));
    QCOMPARE(r.find<QLabel>("nom_fonte")->text(), QStringLiteral("Beta"));
    QCOMPARE(r.find<QLabel>("texte_farfelume")->font().family(), QStringLiteral("Beta"));
    QCOMPARE(readFile(r.marksFile(4)), saved);

    r.click("retour");
    QCOMPARE(readFile(r.marksFile(4)),
             QByteArray::fromHex("0000 0000 0000 0000 0000 0000 0000 0000 0100 0000 0000 0800"));
  }
};

QTEST_MAIN(TestAffichage)
#include "tst_affichage.moc"
