// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/preferencesfile.h"
#include "collection/storedfile.h"

#include <QFont>
#include <QObject>
#include <QString>

class ClickLabel;
class Context;
class QLabel;
class QWidget;
class SaveReport;
namespace layout {
class Form;
}

// Stepping through the installed typefaces. The cursor is only a place in the list; the
// typeface itself goes by its name, so the two can be out of step (after the readable
// typeface, or when fonts were installed or removed since the cursor was stored).
namespace fontchoice {

inline constexpr qreal kPointSize = 12.0;

// The cursor before `index` in a list of `count` fonts, wrapping to the last one. A cursor
// at or past the end (fonts removed since it was stored) also goes to the last one.
int previousIndex(int index, int count);
// The cursor after `index`, wrapping to the first font.
int nextIndex(int index, int count);
// `name` in 12 points, bold, not italic: the only way the displayed text is ever shown.
QFont typeface(const QString& name);

}  // namespace fontchoice

// The font controls of the reader and the selections screen: `fonte_moins` and
// `label_fonte_moins` step back, `fonte_plus` and `Label_fonte_plus` step forward,
// `fonte_normale` and `nom_fonte` go back to the readable typeface; `label_choix_fonte`
// heads the group inside its frame `Shape1`. Only the host's displayed text changes
// typeface; `nom_fonte` shows the name that text's font reports. The installed fonts are
// asked from the platform at every step. Ctrl+Page Up, Ctrl+Page Down and Ctrl+0 do what
// the three kinds of controls do.
class FontControls : public QObject {
  Q_OBJECT

 public:
  // The controls go where the host's layout table puts them.
  FontControls(QWidget& host, Context& context, QLabel& text, const layout::Form& form);

  // Entry of the screen: the stored name and cursor, without a sound. The cursor is kept
  // as stored, unchecked against the list.
  void apply(const DisplayPreferences& stored);
  // What the leaving sequence stores: the name the text's font reports and the cursor.
  DisplayPreferences preferences() const;
  // Entry of the screen from the display preferences file; a file that could not be read
  // gives the readable typeface, and is then never written over.
  void loadStored();
  // Leaving: the preferences written to their file, unless it could not be read on entry;
  // `report` notes what was not kept.
  void store(SaveReport& report) const;
  qint16 indice_fonte() const { return indice_fonte_; }

  void previous();
  void next();
  void readable();

 private:
  void setTypeface(const QString& name);
  // The cursor moved by `move` through the installed fonts, their typeface shown, a click.
  void step(int (*move)(int index, int count));

  Context& context_;
  QLabel& text_;
  qint16 indice_fonte_ = 0;
  storedfile::Problem readProblem_ = storedfile::Problem::None;
  ClickLabel* nom_fonte_ = nullptr;
};
