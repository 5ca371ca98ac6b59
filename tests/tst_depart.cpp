// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/context.h"
#include "doubles.h"
#include "screens/depart.h"
#include "ui/clicklabel.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Fixture : TestPlatform {
  Fixture() {
    std::array<QStringList, 7> lists;
    for (int m = 0; m < 7; ++m)
      for (int k = 1; k <= 4; ++k) lists[std::size_t(m)].append(QStringLiteral("Texte %1 du module %2").arg(k).arg(m));
    lists[1][2] = QStringLiteral("Le PROFESSEUR de Girafologie");
    context = std::make_unique<Context>(platform(), datas(), Collection(lists));
    depart = std::make_unique<Depart>(*context, opener);
    random.draws = {0.5, 0.0, 0.0};
    QVERIFY(depart->load());
    depart->show();
    QVERIFY(QTest::qWaitForWindowExposed(depart.get()));
  }
  template <typename T = QWidget>
  T* control(const QString& name) {
    return depart->findChild<T*>(name);
  }
  void moveOver(const QString& name) {
    QWidget* w = control(name);
    QTest::mouseMove(w, w->rect().center());
    QMouseEvent move(QEvent::MouseMove, w->rect().center(), w->mapToGlobal(w->rect().center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
  }
  void moveOverBackground() {
    QMouseEvent move(QEvent::MouseMove, QPointF(780, 20), depart->mapToGlobal(QPointF(780, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(depart.get(), &move);
  }
  int visibleComments() {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += control(QStringLiteral("commentaire_%1").arg(i))->isVisible();
    return n;
  }

  RecordingOpener opener;
  std::unique_ptr<Context> context;
  std::unique_ptr<Depart> depart;
};

}  // namespace

class TestDepart : public QObject {
  Q_OBJECT

 private slots:
  // At start no comment shows, the caption is the program's name, the text of the day
  // is composed, and every comment holds its entry's wording.
  void startState() {
    Fixture f;
    QCOMPARE(f.depart->windowTitle(), QStringLiteral("Le Devov Farfelume"));
    QCOMPARE(f.depart->size(), QSize(800, 600));
    QCOMPARE(f.visibleComments(), 0);
    QCOMPARE(f.control<QLabel>(QStringLiteral("label_betise_du_jour"))->text(),
             QStringLiteral("(choisie aujourd'hui dans le Farfelume des Elèves)\n\n\nTexte 1 du module 0"));
    QCOMPARE(f.control<QLabel>(QStringLiteral("commentaire_9"))->text(),
             QStringLiteral("Vous pouvez ajouter ou effacer vos propres textes dans ce module."));
    QCOMPARE(f.control<QLabel>(QStringLiteral("label_couper_son"))->text(), QStringLiteral("Supprimer les sons"));
    QCOMPARE(f.control(QStringLiteral("fin"))->geometry(), QRect(673, 544, 104, 34));
    QCOMPARE(f.control(QStringLiteral("bouton_farfelume_9"))->geometry(), QRect(399, 364, 49, 46));
  }

  // The start screen shows its pictures straight from the picture sheet: none of them is
  // decoded, or even copied, to appear.
  void picturesComeReadyToDraw() {
    Fixture f;
    int pictures = 0;
    for (const QLabel* label : f.depart->findChildren<QLabel*>()) {
      if (label->pixmap().isNull()) continue;
      ++pictures;
      QVERIFY2(inSheet(label->pixmap().toImage()), qPrintable(label->objectName()));
    }
    QCOMPARE(pictures, 3 + 10 + 10 + 1);  // the lettering, the heads, the menu titles, the help icon
  }

  // The pointer over an entry shows its comment and animates its head only after a move
  // over the background; the text of the day and the help button count as nothing.
  void hover() {
    Fixture f;
    f.moveOver(QStringLiteral("image_farfelume_3"));
    QCOMPARE(f.visibleComments(), 0);
    f.moveOverBackground();
    f.moveOver(QStringLiteral("image_farfelume_3"));
    QVERIFY(f.control(QStringLiteral("commentaire_3"))->isVisible());
    QCOMPARE(f.visibleComments(), 1);
    QVERIFY(f.depart->findChild<QTimer*>(QStringLiteral("timer"))->isActive());
    f.moveOver(QStringLiteral("label_betise_du_jour"));
    f.moveOver(QStringLiteral("bouton_aide"));
    f.moveOver(QStringLiteral("bouton_farfelume_5"));
    QVERIFY(f.control(QStringLiteral("commentaire_3"))->isVisible());
    f.moveOver(QStringLiteral("commentaire_3"));
    QCOMPARE(f.visibleComments(), 0);
    QVERIFY(!f.depart->findChild<QTimer*>(QStringLiteral("timer"))->isActive());
  }

  // Opening a module: click sound, menu back at rest, the module chosen, then the reader
  // (which empties its own number box as it opens).
  void openModule() {
    Fixture f;
    f.moveOverBackground();
    f.moveOver(QStringLiteral("bouton_farfelume_5"));
    f.context->routines.texte_ordinal = QStringLiteral(" 7ème");
    f.audio.played.clear();
    QTest::mouseClick(f.control(QStringLiteral("bouton_farfelume_5")), Qt::LeftButton);
    QCOMPARE(f.audio.played, QStringList{"1.fmu"});
    QCOMPARE(f.opener.calls, QStringList{"reader 5"});
    QCOMPARE(f.context->routines.module_choisi, qint16(5));
    QCOMPARE(f.context->routines.chemin_selection, f.context->datas.marksFile(5));
    QVERIFY(f.context->routines.texte_ordinal.isEmpty());
    QCOMPARE(f.visibleComments(), 0);
    QVERIFY(f.depart->menu().armed());
  }

  // Entry 7 with nothing marked gives its message and stays; with marks it shows them.
  void selections() {
    Fixture f;
    f.depart->open(7);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Aucune sélection"));
    QCOMPARE(f.dialogs.messages[0].prompt, QStringLiteral("Vous n'avez encore effectué aucune sélection !"));
    QVERIFY(f.opener.calls.isEmpty());
    QVERIFY(f.depart->menu().armed());

    QFile marks(f.context->datas.marksFile(2));
    QVERIFY(marks.open(QIODevice::WriteOnly));
    marks.write(QByteArray::fromHex("000000000000010000000000"));
    marks.close();
    f.depart->open(7);
    QCOMPARE(f.context->gathered, QStringList{"2Texte 3 du module 2"});
    QCOMPARE(f.opener.calls.last(), QStringLiteral("selections"));
  }

  // The search asks with its wording and default, remembers the trimmed lower-case answer,
  // and shows the results or its no-match message; a cancel does nothing.
  void search() {
    Fixture f;
    f.dialogs.answers = {QStringLiteral("  GIRAFOLOGIE "), QStringLiteral("Girafe"), QString()};
    f.depart->open(8);
    QCOMPARE(f.dialogs.questions[0].title, QStringLiteral("Rechercher un mot ou une expression"));
    QCOMPARE(f.dialogs.questions[0].defaultAnswer, QStringLiteral("Entrez ici le texte recherché"));
    QCOMPARE(f.context->gathered, QStringList{"1Le PROFESSEUR de Girafologie"});
    QCOMPARE(f.opener.calls.last(), QStringLiteral("selections"));
    f.context->gathered.clear();

    f.depart->open(8);
    QCOMPARE(f.dialogs.questions[1].defaultAnswer, QStringLiteral("girafologie"));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Recherche infructueuse"));
    QCOMPARE(f.dialogs.messages[0].prompt, QStringLiteral("Le texte\r'girafe'\r est introuvable !"));

    const int opened = f.opener.calls.count(QStringLiteral("selections"));
    f.depart->open(8);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.opener.calls.count(QStringLiteral("selections")), opened);
    f.depart->open(8);
    QCOMPARE(f.dialogs.questions.last().defaultAnswer, QString());
  }

  // Help opens without a click sound; the label of the mute box does nothing; the box mutes.
  void helpAndMute() {
    Fixture f;
    f.audio.played.clear();
    QTest::mouseClick(f.control(QStringLiteral("bouton_aide")), Qt::LeftButton);
    QCOMPARE(f.opener.calls, QStringList{"help"});
    QVERIFY(f.audio.played.isEmpty());
    auto* box = f.control<QCheckBox>(QStringLiteral("couper_son"));
    QTest::mouseClick(f.control(QStringLiteral("label_couper_son")), Qt::LeftButton);
    QVERIFY(!box->isChecked());
    box->click();
    QCOMPARE(f.context->routines.son_coupe, qint16(1));
    QVERIFY(!f.context->sons.timer().isActive());
    box->click();
    QCOMPARE(f.context->routines.son_coupe, qint16(0));
  }

  // The exit zone stops the sound and both timers and closes every screen.
  void exitZone() {
    Fixture f;
    f.audio.calls.clear();
    QTest::mouseClick(f.control(QStringLiteral("fin")), Qt::LeftButton);
    QCOMPARE(f.audio.calls, QStringList{"close"});
    QVERIFY(!f.context->sons.timer().isActive());
    QCOMPARE(f.opener.calls, QStringList{"close all"});
    QVERIFY(!f.depart->isVisible());
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{});
  }

  // Comments start at the top of their place, whether they take one line or two.
  void commentsStartAtTheTop() {
    Fixture f;
    for (int i = 0; i < 10; ++i) {
      auto* comment = f.control<QLabel>(QStringLiteral("commentaire_%1").arg(i));
      QCOMPARE(firstInkRow(comment), firstInkRowFromTop(comment));
    }
  }
};

QTEST_MAIN(TestDepart)
#include "tst_depart.moc"
