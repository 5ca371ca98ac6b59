// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/context.h"
#include "doubles.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/ajout.h"
#include "screens/depart.h"
#include "screens/selections.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/look.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

namespace {

struct StartScreen : TestPlatform {
  StartScreen() {
    context = std::make_unique<Context>(platform(), datas());
    depart = std::make_unique<Depart>(*context, opener);
  }
  RecordingOpener opener;
  std::unique_ptr<Context> context;
  std::unique_ptr<Depart> depart;
};

// Every screen of the program, built as the program builds them.
struct AllScreens : StartScreen {
  QWidget* screen(const QString& name) {
    if (name == QLatin1String("depart")) return depart.get();
    if (name == QLatin1String("aide")) return &aide;
    if (name == QLatin1String("affichage")) return &reader;
    if (name == QLatin1String("selections")) return &selections;
    if (name == QLatin1String("ajout")) return &ajout;
    return nullptr;
  }
  QStringList gathered;
  Aide aide{*context};
  Affichage reader{*context, gathered, aide};
  Selections selections{*context, gathered};
  Ajout ajout{*context};
};

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  // The program's start-up step.
  void initTestCase() { accessibility::install(); }

  // On every screen, each control that shows no words of its own (pictures, hot zones,
  // boxes, the progress bar) has a name for a screen reader, and each picture button or
  // hot zone a description too. On the reading screens every clickable label acts, so
  // each one is announced as a button.
  void noSilentControl_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("allClickLabelsAct");
    QTest::newRow("start") << "depart" << false;
    QTest::newRow("reader") << "affichage" << true;
    QTest::newRow("help") << "aide" << true;
    QTest::newRow("selections") << "selections" << true;
    QTest::newRow("own texts") << "ajout" << true;
  }
  void noSilentControl() {
    QFETCH(QString, screen);
    QFETCH(bool, allClickLabelsAct);
    AllScreens s;
    QWidget* w = s.screen(screen);
    QVERIFY(w);
    QVERIFY(!accessible(w)->text(QAccessible::Name).isEmpty());
    for (QWidget* control : w->findChildren<QWidget*>()) {
      const QString name = control->objectName();
      auto* label = qobject_cast<QLabel*>(control);
      auto* clickable = qobject_cast<ClickLabel*>(control);
      const bool wordless = (label && label->text().isEmpty()) || qobject_cast<QCheckBox*>(control) ||
                            qobject_cast<QLineEdit*>(control) || qobject_cast<QProgressBar*>(control);
      if (!wordless || name.isEmpty()) continue;
      QAccessibleInterface* a = accessible(control);
      QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(name));
      if (clickable && !name.startsWith(QLatin1String("Image")))
        QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(name));
    }
    if (!allClickLabelsAct) return;
    for (ClickLabel* control : w->findChildren<ClickLabel*>())
      QVERIFY2(accessible(control)->role() == QAccessible::Button, qPrintable(control->objectName()));
  }

  // What acts when clicked is announced as a button with its French name; what is only
  // shown is not.
  void rolesAndNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("head of entry 0") << "bouton_farfelume_0" << true << "Le Farfelume des Elèves";
    QTest::newRow("title of entry 9") << "image_farfelume_9" << true << "Mes Propres Bêtises";
    QTest::newRow("help button") << "bouton_aide" << true << "Aide";
    QTest::newRow("Terminer zone") << "fin" << true << "Terminer";
    QTest::newRow("program title") << "Image1" << false << "Le Devov Farfelume";
    QTest::newRow("sound switch") << "couper_son" << false << "Supprimer les sons";
  }
  void rolesAndNames() {
    QFETCH(QString, control);
    QFETCH(bool, button);
    QFETCH(QString, name);
    StartScreen s;
    QAccessibleInterface* a = accessible(s.depart->findChild<QWidget*>(control));
    QVERIFY(a);
    QCOMPARE(a->role() == QAccessible::Button, button);
    QCOMPARE(a->text(QAccessible::Name), name);
  }

  // A label that shows a text reads as that text, also after the text changes; the table
  // only describes it.
  void textLabelReadsAsText_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("description");
    QTest::newRow("text of the day") << "depart"
                                     << "label_betise_du_jour"
                                     << "La bêtise du jour";
    QTest::newRow("reader's text") << "affichage"
                                   << "texte_farfelume"
                                   << "Le texte de la bêtise affichée";
    QTest::newRow("selections' text") << "selections"
                                      << "texte_farfelume"
                                      << "Le texte de la bêtise affichée";
  }
  void textLabelReadsAsText() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, description);
    AllScreens s;
    auto* label = s.screen(screen)->findChild<QLabel*>(control);
    QVERIFY(label);
    QAccessibleInterface* a = accessible(label);
    label->setText(QStringLiteral("Le chat a mangé la craie."));
    QCOMPARE(a->role(), QAccessible::StaticText);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Le chat a mangé la craie."));
    QCOMPARE(a->text(QAccessible::Description), description);
  }

  // A screen reader's press does what a left click does: the help button opens the help,
  // and a control that acts on the button going down hears a left button.
  void pressActsLikeALeftClick() {
    StartScreen s;
    QAccessibleInterface* help = accessible(s.depart->findChild<QWidget*>(QStringLiteral("bouton_aide")));
    QVERIFY(help->actionInterface());
    help->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(s.opener.calls, QStringList{QStringLiteral("help")});

    QWidget reader;
    reader.setObjectName(QStringLiteral("affichage"));
    ClickLabel* precedent =
        look::pictureButton(&reader, QStringLiteral("precedent"), {89, 267}, QStringLiteral("main_gauche"));
    accessibility::describe(&reader);
    QSignalSpy pressed(precedent, &ClickLabel::pressed);
    accessible(precedent)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
  }

  // A screen's own entry wins over the common one: the navigation pictures of the help
  // page are illustrations, and its RETOUR goes back to the screen that opened it.
  void screenEntriesWin_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("reader's next") << "affichage"
                                   << "suivant" << true << "Texte suivant";
    QTest::newRow("help's next") << "aide"
                                 << "suivant" << false << "Texte suivant";
    QTest::newRow("reader's back") << "affichage"
                                   << "retour" << true << "Retour au menu";
    QTest::newRow("help's back") << "aide"
                                 << "retour" << true << "Retour";
  }
  void screenEntriesWin() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(bool, button);
    QFETCH(QString, name);
    QWidget w;
    w.setObjectName(screen);
    ClickLabel* c = look::hotZone(&w, control, {0, 0, 32, 32});
    accessibility::describe(&w);
    QCOMPARE(accessible(c)->role() == QAccessible::Button, button);
    QCOMPARE(accessible(c)->text(QAccessible::Name), name);
  }

  // The help page and the number box name every key of the number box.
  void numberBoxKeysAreListed() {
    QWidget aide;
    aide.setObjectName(QStringLiteral("aide"));
    accessibility::describe(&aide);
    QWidget reader;
    reader.setObjectName(QStringLiteral("affichage"));
    auto* numero = new QWidget(&reader);
    numero->setObjectName(QStringLiteral("numero"));
    accessibility::describe(&reader);
    for (const QString& where : {aide.accessibleDescription(), numero->accessibleDescription()}) {
      for (const char* key : {"Entrée", "Début", "Fin", "flèche gauche", "flèche droite", "flèche haut", "flèche bas"})
        QVERIFY2(where.contains(QString::fromUtf8(key)), key);
    }
  }

  // Each screen's description names every key the screen answers to, in the words of the
  // keyboard, so a key cannot be added without being listed where a screen reader finds it.
  void screenKeysAreListed_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("alsoListed");  // keys that are no shortcut of the screen
    QTest::newRow("start") << "depart" << QStringList{"les chiffres 0 à 9", "Espace"};
    QTest::newRow("reader") << "affichage" << QStringList{"flèche gauche", "Entrée"};
    QTest::newRow("selections") << "selections" << QStringList{"flèche bas"};
    QTest::newRow("own texts") << "ajout" << QStringList{"Début"};
    QTest::newRow("help") << "aide" << QStringList{};
  }
  void screenKeysAreListed() {
    QFETCH(QString, screen);
    QFETCH(QStringList, alsoListed);
    const QHash<QString, QString> words{
        {"Esc", "Échap"},
        {"F1", "F1"},
        {"Ctrl+Q", "Ctrl+Q"},
        {"Ctrl+M", "Ctrl+M"},
        {"Ctrl+PgUp", "Ctrl+Page précédente"},
        {"Ctrl+PgDown", "Ctrl+Page suivante"},
        {"Ctrl+0", "Ctrl+0"},
        {"Ctrl+L", "Ctrl+L"},
        {"Ctrl+N", "Ctrl+N"},
        {"Ctrl+Return", "Ctrl+Entrée"},
        {"Ctrl+Enter", "Ctrl+Entrée"},
        {"Ctrl+Del", "Ctrl+Suppr"},
    };
    AllScreens s;
    QWidget* w = s.screen(screen);
    const QString description = accessible(w)->text(QAccessible::Description);
    QStringList keys;
    for (QShortcut* shortcut : w->findChildren<QShortcut*>())
      for (const QKeySequence& key : shortcut->keys()) keys.append(key.toString());
    QVERIFY(!keys.isEmpty());
    for (const QString& key : keys) {
      QVERIFY2(words.contains(key), qPrintable(QStringLiteral("no words for ") + key));
      QVERIFY2(description.contains(words[key]), qPrintable(key + QStringLiteral(" is not listed: ") + description));
    }
    for (const QString& listed : alsoListed) QVERIFY2(description.contains(listed), qPrintable(listed));
  }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
