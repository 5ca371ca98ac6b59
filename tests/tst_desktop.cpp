// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qtplatform.h"
#include "core/gathering.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// What the program borrows from the desktop's toolkit speaks French and shows the
// program's messages as they are meant to read.
class TestDesktop : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(installToolkitTranslations(*QCoreApplication::instance())); }

  // The search dialog's buttons, and those of every message box.
  void standardButtonsInFrench() {
    QInputDialog input;
    input.setLabelText(gathering::searchDialogPrompt());
    input.show();
    auto* buttons = input.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text().remove(u'&'), QStringLiteral("OK"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuler"));
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuler"));
  }

  // "Recherche infructueuse" shows its three lines as three lines: the carriage returns of
  // the prompt become line breaks on screen, and the "!" stays on its word's line.
  void messageLinesAsShown() {
    MessageBoxDialogs dialogs;
    dialogs.message(nullptr, gathering::noMatchTitle(), gathering::noMatchPrompt(QStringLiteral("girafe")));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Le texte\n'girafe'\n est introuvable\u00A0!"));
    const int lineHeight = label->fontMetrics().lineSpacing();
    QVERIFY2(label->height() >= 3 * lineHeight,
             qPrintable(QStringLiteral("%1 pixels high for lines of %2").arg(label->height()).arg(lineHeight)));
    box->close();
  }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
