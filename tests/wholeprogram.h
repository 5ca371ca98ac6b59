// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/screenset.h"
#include "core/context.h"
#include "doubles.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/ajout.h"
#include "screens/depart.h"
#include "screens/navigationbar.h"
#include "screens/selections.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// The whole program on its start screen, with the test doubles of the platform services:
// every screen as the program builds them, opened as the start menu opens them, driven by
// clicks and keys sent where the user's would go. The pointer and the sounds write into one
// journal.
struct WholeProgram : TestPlatform {
  static constexpr int kTexts = 30;

  static std::array<QStringList, 7> modules() {
    std::array<QStringList, 7> lists;
    for (int m = 0; m < 7; ++m)
      for (int k = 1; k <= kTexts; ++k)
        lists[std::size_t(m)].append(QStringLiteral("Texte %1 du module %2").arg(k).arg(m));
    return lists;
  }

  static QByteArray ownTexts() {
    QByteArray bytes;
    for (int k = 1; k <= 3; ++k) bytes += "Mon texte " + QByteArray::number(k) + "\r\n";
    return bytes;
  }

  WholeProgram() : context(platform(), datas(), Collection(modules())) {
    fonts.names = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    pointer.journal = &journal;
    audio.journal = &journal;
    writeFile(context.datas.ownTextsFile(), ownTexts());
    screens.setStartScreen(&depart);
    loaded = depart.load();
    depart.showCentred();
    loaded = loaded && QTest::qWaitForWindowActive(&depart);
  }

  // The window in front: the help over anything, then a reading screen, then the start
  // screen.
  QWidget* front() {
    if (screens.aide().isVisible()) return &screens.aide();
    for (QWidget* panel :
         std::initializer_list<QWidget*>{&screens.affichage(), &screens.selections(), &screens.ajout()})
      if (panel->isVisible()) return panel;
    return &depart;
  }

  // Events dispatched, the window in front active, the moves under way applied.
  bool settle() {
    return QTest::qWaitFor(
        [this] {
          QWidget* top = front();
          const bool busy = screens.affichage().navigationBar().busy() || screens.selections().navigationBar().busy() ||
                            screens.ajout().navigationBar().busy();
          return !busy && (top == &depart ? !depart.isVisible() || QApplication::activeWindow() == top
                                          : QApplication::activeWindow() == top);
        },
        3000);
  }

  // A key as the user types it: to the control that has the keyboard in the window in front.
  void press(const QString& key) {
    const QKeyCombination combination = QKeySequence::fromString(key)[0];
    QWidget* window = front();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
  }
  void type(const QString& text) {
    QWidget* window = front();
    QTest::keyClicks(window->focusWidget() ? window->focusWidget() : window, text);
  }
  // A left click on a control of the window in front.
  bool click(const QString& control) {
    QWidget* widget = front()->findChild<QWidget*>(control);
    if (!widget) return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
  }

  // The reading screens, opened as the start menu does: a module's reader, or the
  // selections screen on a gathered list of `kTexts` entries.
  void openReader(int module) { depart.open(module); }
  void openSelections() {
    for (int k = 1; k <= kTexts; ++k) context.gathered.append(QStringLiteral("3Sélection %1").arg(k));
    screens.openSelections();
  }

  // What a user can see and what the program keeps, one line each.
  QStringList state() {
    QStringList lines{QStringLiteral("journal: ") + journal.join(QStringLiteral(", "))};
    QStringList shownScreens;
    for (QWidget* screen : std::initializer_list<QWidget*>{&depart, &screens.aide(), &screens.affichage(),
                                                           &screens.selections(), &screens.ajout()})
      if (screen->isVisible()) shownScreens.append(screen->objectName());
    lines << QStringLiteral("shown: ") + shownScreens.join(u' ');
    QWidget* top = front();
    if (top != &depart) {
      if (auto* caption = top->findChild<QLabel*>(QStringLiteral("numero_betise"))) lines << caption->text();
      if (auto* text = top->findChild<QLabel*>(QStringLiteral("texte_farfelume"))) lines << text->text();
      if (auto* box = top->findChild<QPlainTextEdit*>(QStringLiteral("texte_farfelume")))
        lines << box->toPlainText() + (box->isReadOnly() ? QString() : QStringLiteral(" (editable)"));
      if (auto* font = top->findChild<QLabel*>(QStringLiteral("nom_fonte"))) lines << font->text();
      if (auto* mark = top->findChild<QCheckBox*>(QStringLiteral("selection")))
        lines << QString::number(mark->isChecked());
      if (QWidget* focus = top->focusWidget()) lines << QStringLiteral("focus: ") + focus->objectName();
    }
    for (const RecordingDialogs::Message& m : dialogs.messages) lines << QStringLiteral("message: ") + m.title;
    const Routines& r = context.routines;
    lines << QStringLiteral("module %1, texts %2, muted %3, ordinal '%4'")
                 .arg(r.module_choisi)
                 .arg(r.nombre_betises)
                 .arg(r.son_coupe)
                 .arg(r.texte_ordinal);
    const QDir folder(dir.path());
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
      lines << name + QStringLiteral(": ") + QString::fromLatin1(readFile(folder.filePath(name)).toHex());
    return lines;
  }

  QStringList journal;
  Context context;
  ScreenSet screens{context};
  Depart depart{context, screens};
  bool loaded = false;
};
