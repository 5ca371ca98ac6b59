// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/owntextsmodel.h"

#include <QTest>

// Declares Visibility to Qt's meta-type system, so the test macros can carry it in a QVariant.
Q_DECLARE_METATYPE(OwnTextsModel::Visibility)

namespace {

using V = OwnTextsModel::Visibility;
// The three visibility patterns are six flags each; browsing the first text and browsing any other
// differ only in the fourth flag, which cancelOnFirstText ties to the delete control being shown.
const V kBrowsingFirst{true, false, false, false, true, false};
const V kBrowsingOther{true, false, false, true, true, false};
// Editing is the reverse of browsing the first text in every flag except the fourth, which stays
// false.
const V kEditing{false, true, true, false, false, true};

// Five texts whose first, "premier", is the one remove() never deletes.
QStringList five() { return {"premier", "deux", "trois", "quatre", "cinq"}; }

}  // namespace

class TestOwnTextsModel : public QObject {
  Q_OBJECT

 private slots:
  // What is typed is kept as one line, trimmed of spaces, in characters the file can hold.
  void keptText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two lines") << "Première ligne\nseconde ligne"
                               << "Première ligne seconde ligne";
    QTest::newRow("CR LF") << "un\r\ndeux"
                           << "un deux";
    // A lone CR becomes one space, and the character after it stays.
    QTest::newRow("lone CR keeps the next character") << "un\rdeux"
                                                      << "un deux";
    // A trailing break turns into a space, which the trimming then removes.
    QTest::newRow("CR at the end") << "un\r"
                                   << "un";
    QTest::newRow("paragraph separator") << QStringLiteral("un\u2029deux") << "un deux";
    QTest::newRow("spaces trimmed, inner runs kept") << "  un  deux  "
                                                     << "un  deux";
    // Only spaces are trimmed, so tabs at either end survive.
    QTest::newRow("tabs stay") << "\tun\t"
                               << "\tun\t";
    QTest::newRow("only spaces and breaks") << "  \n \r\n  "
                                            << "";
    QTest::newRow("typographic apostrophe kept") << QStringLiteral("l\u2019oie") << QStringLiteral("l\u2019oie");
    QTest::newRow("narrow no-break space") << QStringLiteral("Quoi\u202F?") << "Quoi ?";
    // Characters the file cannot hold are folded to their nearest plain letters, so the accents on
    // ā and č are dropped.
    QTest::newRow("letter with foreign accent") << QStringLiteral("\u0101\u010D") << "ac";
    QTest::newRow("decomposed accent") << QStringLiteral("e\u0301te\u0301") << "été";
    QTest::newRow("ligature") << QStringLiteral("\uFB01n") << "fin";
    // With no equivalent, each code point gives one '?': the emoji is two UTF-16 units but a
    // single '?'.
    QTest::newRow("no equivalent") << QStringLiteral("\u4E2D\U0001F600") << "??";
  }
  void keptText() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(OwnTextsModel::keptText(typed), kept);
  }

  // The states and the controls each shows, through New, Add, Cancel and Delete.
  void stateMachine() {
    OwnTextsModel model;
    model.load(five());
    QCOMPARE(model.visibility(), kBrowsingFirst);
    model.show(3);
    QCOMPARE(model.visibility(), kBrowsingOther);

    model.startNew();
    QCOMPARE(model.state(), OwnTextsModel::State::Editing);
    QCOMPARE(model.visibility(), kEditing);
    // A text that is blank once kept adds nothing; add returns an empty string and the model stays
    // in Editing.
    QCOMPARE(model.add(QStringLiteral("   \n  ")), QString());
    QCOMPARE(model.state(), OwnTextsModel::State::Editing);
    QCOMPARE(model.count(), 5);

    // A successful add appends at the end and returns the kept form, yet the position shown stays
    // at 3, where New was pressed.
    QCOMPARE(model.add(QStringLiteral("six\nlignes")), QStringLiteral("six lignes"));
    QCOMPARE(model.state(), OwnTextsModel::State::Browsing);
    QCOMPARE(model.position(), 3);
    QCOMPARE(model.count(), 6);
    QCOMPARE(model.texts().last(), QStringLiteral("six lignes"));
    QCOMPARE(model.visibility(), kBrowsingOther);

    model.startNew();
    // A duplicate text is accepted, so the count goes from 6 to 7.
    QCOMPARE(model.add(QStringLiteral("six lignes")), QStringLiteral("six lignes"));
    QCOMPARE(model.count(), 7);
  }

  // Cancel on the first text with several texts leaves effacer visible; pressing it then
  // removes nothing and hides it.
  void cancelOnFirstText() {
    OwnTextsModel model;
    model.load(five());
    model.startNew();
    // Cancelling here returns to the first text but with the delete control visible. Pressing
    // delete then removes nothing and brings back kBrowsingFirst.
    model.cancel();
    QCOMPARE(model.count(), 5);
    QCOMPARE(model.visibility(), kBrowsingOther);
    model.remove();
    QCOMPARE(model.count(), 5);
    QCOMPARE(model.visibility(), kBrowsingFirst);

    OwnTextsModel alone;
    // With a single text, Cancel already leaves the delete control hidden.
    alone.load({"seul"});
    alone.startNew();
    alone.cancel();
    QCOMPARE(alone.visibility(), kBrowsingFirst);
  }

  // Deleting shows the text that followed, or the new last text.
  void remove_data() {
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("middle") << 3 << 3 << "quatre" << QStringList{"premier", "deux", "quatre", "cinq"};
    // Deleting the fifth and last text moves the position back to 4, the new last text.
    QTest::newRow("last") << 5 << 4 << "quatre" << QStringList{"premier", "deux", "trois", "quatre"};
    // At position 1 the delete keeps every text and stays on the first.
    QTest::newRow("first is permanent") << 1 << 1 << "premier" << five();
  }
  void remove() {
    QFETCH(int, at);
    QFETCH(int, position);
    QFETCH(QString, shown);
    QFETCH(QStringList, left);
    OwnTextsModel model;
    model.load(five());
    model.show(at);
    model.remove();
    QCOMPARE(model.position(), position);
    QCOMPARE(model.current(), shown);
    QCOMPARE(model.texts(), left);
  }

  // Leaving hands over the texts and empties the list; an empty file still gives a text.
  void loadAndTake() {
    OwnTextsModel model;
    // Loading an empty list still gives one text, the permanent first one.
    model.load({});
    QCOMPARE(model.count(), 1);
    model.load(five());
    // takeTexts hands back the list as loaded and leaves the model with no texts.
    QCOMPARE(model.takeTexts(), five());
    QCOMPARE(model.count(), 0);
  }
};

QTEST_APPLESS_MAIN(TestOwnTextsModel)
#include "tst_owntextsmodel.moc"
