// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QKeyEvent;

// The keys that reach every action without the pointer, beside the number box's own keys
// (which belong to the navigation bar and keep their meaning). One place gives both the
// sequences the screens listen to and the words that name them to the user.
//
// None of them types anything into a box: the number box and the own-text box never need
// a Ctrl chord of these, nor Escape, nor F1; the digits of the start menu act only on the
// start screen, which has no box to type in.
namespace keys {

// Start screen.
QKeySequence help();         // F1, also on the reader
QList<QKeySequence> quit();  // Ctrl+Q and the desktop's own Quit key, when it has another

// The start-menu entry a digit key opens, or -1. A digit counts from the top row or the
// keypad, with no modifier but Shift. `digitRowScanCodes` reads the top row by its place on
// the keyboard (the X and Wayland key codes 10..19), so that a French keyboard, whose top
// row gives & é " ' ( - è _ ç à without Shift, opens the entries too.
int menuEntry(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, bool digitRowScanCodes);
// The same for a key press of the running program.
int menuEntry(const QKeyEvent& event);

// Reading screens.
QKeySequence leave();         // Escape: what `retour` does; on the own texts, cancels a text being written
QKeySequence mark();          // Ctrl+M: ticks or unticks the reader's mark box
QKeySequence previousFont();  // Ctrl+Page Up
QKeySequence nextFont();      // Ctrl+Page Down
QKeySequence readableFont();  // Ctrl+0
QKeySequence readAloud();     // Ctrl+L: reads the text shown aloud, or stops

// Own-texts screen.
QKeySequence newText();         // Ctrl+N
QList<QKeySequence> addText();  // Ctrl+Enter, from the main keyboard or the keypad
QKeySequence deleteText();      // Ctrl+Delete

// The keys of a screen, named by its object name, in French, as its accessible
// description and the help list them.
QString ofScreen(const QString& screen);

}  // namespace keys
