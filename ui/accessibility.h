// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

class QWidget;

// What a screen reader says about the controls. The screens are painted pictures with
// invisible hot zones, so their controls have no words of their own: one table, keyed by
// the controls' object names, gives each picture button and hot zone a French name and a
// description of what it does. A label that shows a text keeps that text as its name, so
// it reads as text; the table only adds a description. Picture buttons and hot zones are
// announced as buttons, and a screen reader's press action does what a left click does.
namespace accessibility {

enum class Kind {
  Button,   // acts when clicked: announced as a button, pressable from a screen reader
  Picture,  // only shown: keeps the role its widget gives it
};

struct Entry {
  // "control" for every screen, or "screen/control" for one screen only; a screen's own
  // entry is its object name alone.
  QString key;
  QString name;         // empty: the control's own text is its name
  QString description;  // empty: none
  Kind kind = Kind::Picture;
};

const std::vector<Entry>& table();

// The entry for a control of a screen: the screen's own entry first, then the common one.
const Entry* find(const QString& screen, const QString& control);

// The keys of the number box, as the help page lists them.
QString numberBoxKeys();

// Makes every clickable label answer a screen reader as the table says (a button that a
// press action clicks, or the text or picture it shows). Called once, as the program
// starts, before any screen is made.
void install();

// Gives the screen and each of its controls found in the table their names, descriptions
// and roles. Each screen calls it once, at the end of its construction.
void describe(QWidget* screen);

}  // namespace accessibility
