// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which mouse buttons act on which control: only the left button clicks, on every kind of
// control of every screen; `precedent` and `suivant` give the right button a meaning of
// its own.

#include "core/context.h"
#include "doubles.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/ajout.h"
#include "screens/depart.h"
#include "screens/fontcontrols.h"
#include "screens/navigationbar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

std::array<QStringList, 7> modules() {
  std::array<QStringList, 7> lists;
  for (QStringList& list : lists) list = numbered(30);
  return lists;
}

QString joined(const std::vector<qint16>& entries) {
  QStringList list;
  for (const qint16 e : entries) list.append(QString::number(e));
  return list.join(u',');
}

// The start screen, the reader on text 15 of 30 and the own-texts screen, with recording
// doubles; `state()` is everything a click could change, sounds and pointer included.
struct Program : TestPlatform {
  Program() : context(platform(), datas(), Collection(modules())) {
    fonts.names = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    random.draws = {0.5, 0.0, 0.0};
    writeFile(context.datas.marksFile(3), QByteArray(2 * 31, '\0') + QByteArray("\x0f\0", 2));
    writeFile(context.datas.ownTextsFile(), "Premier\r\nDeux\r\n");
  }

  // Shows the screen that holds the control and gives the control's box what it needs.
  QWidget* prepare(const QString& screen, const QString& control) {
    if (screen == u"depart") {
      if (!depart.load()) return nullptr;
      depart.show();
      if (!QTest::qWaitForWindowExposed(&depart)) return nullptr;
      return depart.findChild<QWidget*>(control);
    }
    QWidget* shown = nullptr;
    if (screen == u"affichage") {
      reader.open(3);
      shown = &reader;
    } else {
      ajout.open();
      shown = &ajout;
    }
    if (!QTest::qWaitForWindowActive(shown)) return nullptr;
    if (control == u"atteindre") reader.navigationBar().numero()->setText(QStringLiteral("3"));
    return shown->findChild<QWidget*>(control);
  }

  // What the program shows and did, once the moves that presses started are applied.
  QString state() {
    const bool settled =
        QTest::qWaitFor([this] { return !reader.navigationBar().busy() && !ajout.navigationBar().busy(); }, 2000);
    return QStringList{QString::number(settled),
                       opener.calls.join(u','),
                       audio.calls.join(u','),
                       pointer.calls.join(u','),
                       QString::number(context.routines.son_coupe),
                       QString::number(reader.isVisible()),
                       QString::number(aide.isVisible()),
                       QString::number(reader.numero_courant()),
                       joined(reader.marques()),
                       reader.findChild<QLabel*>(QStringLiteral("nom_fonte"))->text(),
                       QString::number(ajout.isVisible()),
                       QString::number(int(ajout.model().state()))}
        .join(u'|');
  }

  Context context;
  RecordingOpener opener;
  QStringList gathered;
  Depart depart{context, opener};
  Aide aide{context};
  Affichage reader{context, gathered, aide};
  Ajout ajout{context};
};

}  // namespace

class TestMouseButtons : public QObject {
  Q_OBJECT

 private slots:
  // Every kind of control acts on a left click and does nothing at all, not even a
  // sound, on a right or a middle click.
  void onlyTheLeftButtonClicks_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    const std::pair<const char*, const char*> controls[] = {
        {"depart", "image_farfelume_3"},   // a menu entry's lettering
        {"depart", "bouton_farfelume_3"},  // a menu entry's head
        {"depart", "bouton_aide"},         // a picture button
        {"depart", "fin"},                 // a zone over a painted plate: Terminer
        {"depart", "couper_son"},          // a check box
        {"affichage", "premier"},          // the navigation bar's pictures that only click
        {"affichage", "dernier"},
        {"affichage", "atteindre"},  // a caption that acts
        {"affichage", "label_selection"},
        {"affichage", "selection"},   // a check box
        {"affichage", "fonte_plus"},  // the font controls, pictures and captions
        {"affichage", "label_fonte_moins"},
        {"affichage", "nom_fonte"},
        {"affichage", "bouton_aide"},
        {"affichage", "retour"},  // a zone over a painted plate
        {"ajout", "nouveau"},     // the own-texts screen's picture buttons
        {"ajout", "retour"},
    };
    for (const auto& [screen, control] : controls)
      QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(screen), QLatin1String(control))))
          << QString::fromLatin1(screen) << QString::fromLatin1(control);
  }
  void onlyTheLeftButtonClicks() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      Program p;
      QWidget* target = p.prepare(screen, control);
      QVERIFY(target);
      const QString before = p.state();
      QTest::mouseClick(target, button);
      QCOMPARE(p.state(), before);
    }
    Program p;
    QWidget* target = p.prepare(screen, control);
    QVERIFY(target);
    const QString before = p.state();
    QTest::mouseClick(target, Qt::LeftButton);
    QVERIFY(p.state() != before);
  }

  // `precedent` and `suivant` move by one on the left button and by ten on the right one;
  // the middle button presses them without moving.
  void previousAndNextButtons_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("position");
    QTest::newRow("precedent, left") << "precedent" << int(Qt::LeftButton) << 14;
    QTest::newRow("precedent, right") << "precedent" << int(Qt::RightButton) << 5;
    QTest::newRow("precedent, middle") << "precedent" << int(Qt::MiddleButton) << 15;
    QTest::newRow("suivant, left") << "suivant" << int(Qt::LeftButton) << 16;
    QTest::newRow("suivant, right") << "suivant" << int(Qt::RightButton) << 25;
    QTest::newRow("suivant, middle") << "suivant" << int(Qt::MiddleButton) << 15;
  }
  void previousAndNextButtons() {
    QFETCH(QString, control);
    QFETCH(int, button);
    QFETCH(int, position);
    Program p;
    QWidget* target = p.prepare(QStringLiteral("affichage"), control);
    QVERIFY(target);
    QCOMPARE(p.reader.numero_courant(), 15);
    QTest::mouseClick(target, Qt::MouseButton(button));
    QVERIFY(QTest::qWaitFor([&p] { return !p.reader.navigationBar().busy(); }, 2000));
    QCOMPARE(p.reader.numero_courant(), position);
  }
};

QTEST_MAIN(TestMouseButtons)
#include "tst_mousebuttons.moc"
