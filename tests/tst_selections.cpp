// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/context.h"
#include "doubles.h"
#include "screenharness.h"
#include "screens/navigationbar.h"
#include "screens/selections.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Screen : ScreenHarness<Screen> {
  Selections& screen() { return selections; }

  QString text() { return find<QLabel>("texte_farfelume")->text(); }
  QString module() { return find<QLabel>("commentaire")->text(); }
  bool open(QStringList list) {
    gathered = std::move(list);
    selections.open();
    return entered();
  }

  QStringList gathered;
  Selections selections{context, gathered};
};

QStringList twelve() {
  QStringList list;
  for (int i = 1; i <= 12; ++i) list.append(QString::number(i % 7) + QStringLiteral("Entrée %1").arg(i));
  return list;
}

}  // namespace

class TestSelections : public QObject {
  Q_OBJECT

 private slots:
  // Each showing starts on the first entry, names its module and holds the pointer.
  void entry() {
    Screen s;
    QVERIFY(s.open(twelve()));
    QCOMPARE(s.caption(), QStringLiteral("1ère bêtise sur 12"));
    QCOMPARE(s.text(), QStringLiteral("\n\nEntrée 1"));
    QCOMPARE(s.module(), QStringLiteral("Bêtise extraite du\nFarfelume des Enseignants"));
    QCOMPARE(s.context.routines.nombre_betises, 12);
    QVERIFY(s.pointer.confined);
    QCOMPARE(s.find<QProgressBar>("barre")->maximum(), 12);
    QCOMPARE(s.find<QLabel>("label_atteindre")->text(), QStringLiteral("Atteindre la sélection n° -->"));
    QCOMPARE(s.find("precedent")->toolTip(), QStringLiteral("Clic gauche : Précédent Clic droit : - 10"));
    QCOMPARE(s.find("suivant")->toolTip(), QStringLiteral("Clic Gauche : Suivant Clic Droit : +10"));

    s.key(Qt::Key_End);
    QCOMPARE(s.caption(), QStringLiteral(" 12ème bêtise sur 12"));
    QCOMPARE(s.module(), QStringLiteral("Bêtise extraite du\nFarfelume de la Presse"));
  }

  // A right press on suivant less than ten from the end gives the press effect and the
  // click and stays; further from the end it moves ten.
  void pressEffectFirst() {
    Screen s;
    QVERIFY(s.open(twelve()));
    QTest::keyClicks(s.find("numero"), QStringLiteral("7"));
    s.key(Qt::Key_Return);
    s.audio.played.clear();
    s.press("suivant", Qt::RightButton);
    QCOMPARE(s.caption(), QStringLiteral(" 7ème bêtise sur 12"));
    QCOMPARE(s.audio.played.size(), 1);
    s.key(Qt::Key_Home);
    s.press("suivant", Qt::RightButton);
    QCOMPARE(s.caption(), QStringLiteral(" 11ème bêtise sur 12"));
  }

  // With a single entry no navigation acts: no press effect, no click.
  void singleEntry() {
    Screen s;
    QVERIFY(s.open({QStringLiteral("4Seule entrée")}));
    QCOMPARE(s.caption(), QStringLiteral("1ère bêtise sur 1"));
    QCOMPARE(s.find<QProgressBar>("barre")->value(), 1);
    s.audio.played.clear();
    for (const char* name : {"premier", "precedent", "suivant", "dernier"}) {
      QTest::mousePress(s.find(name), Qt::LeftButton);
      QTest::mouseRelease(s.find(name), Qt::LeftButton);
    }
    QVERIFY(!s.selections.navigationBar().busy());
    QVERIFY(s.audio.played.isEmpty());
    QCOMPARE(s.module(), QStringLiteral("Bêtise extraite du\nFarfelume de l'Administration"));
  }

  // Leaving stores the typeface, empties the gathered list and the number box, and hands
  // the pointer back; the next showing starts on the first entry again.
  void leaving() {
    Screen s;
    QVERIFY(s.open(twelve()));
    QTest::mouseClick(s.find("Label_fonte_plus"), Qt::LeftButton);
    QTest::keyClicks(s.find("numero"), QStringLiteral("5"));
    s.key(Qt::Key_Return);
    QCOMPARE(s.caption(), QStringLiteral(" 5ème bêtise sur 12"));
    QTest::mouseClick(s.find("retour"), Qt::LeftButton);
    QVERIFY(!s.selections.isVisible());
    QVERIFY(s.gathered.isEmpty());
    QVERIFY(s.find<QLineEdit>("numero")->text().isEmpty());
    QCOMPARE(s.pointer.calls.mid(s.pointer.calls.size() - 2), (QStringList{"release", "move 400,400"}));
    QFile prefs(s.context.datas.preferencesFile());
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QCOMPARE(prefs.readAll(), QByteArray("\"Beta\"\r\n1\r\n"));

    QVERIFY(s.open(twelve()));
    QCOMPARE(s.caption(), QStringLiteral("1ère bêtise sur 12"));
  }

  // The module's name starts at the top of its place, under "Bêtise extraite du".
  void moduleLabelStartsAtTheTop() {
    Screen s;
    QVERIFY(s.open(twelve()));
    auto* label = s.find<QLabel>("commentaire");
    QCOMPARE(firstInkRow(label), firstInkRowFromTop(label));
  }
};

QTEST_MAIN(TestSelections)
#include "tst_selections.moc"
