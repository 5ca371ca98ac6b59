// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/preferencesfile.h"

#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QString>

class QIcon;
class QLabel;
class QWidget;
namespace layout {
struct Control;
}

// What every screen has in common: one typeface at a few sizes, colours by role, and
// controls drawn straight onto the painted background at the places of the screen's
// layout table (ui/layout.h).
namespace look {

// The program's typeface, which is also the readable typeface of the reading screens.
inline constexpr const char16_t* kFontFamily = DisplayPreferences::kReadableFont;

inline constexpr qreal kSmall = 8.25;   // labels, number boxes, captions
inline constexpr qreal kMedium = 9.75;  // text of the day, help heading, own-texts box
inline constexpr qreal kLarge = 12.0;   // displayed text, module reminder, font name
// The size a layout table names: "small", "medium" or "large".
inline qreal pointSize(QStringView name) { return name == u"large" ? kLarge : name == u"medium" ? kMedium : kSmall; }

// The colours the program changes by itself; the layout tables give the others.
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kYellow{0xFF, 0xFF, 0x00};

// "MS Sans Serif" maps to the best installed sans-serif face of similar metrics.
void installFontSubstitutes();
QFont font(qreal pointSize, bool bold = false);
// The font a table gives a control: "small", "medium" or "large", bold or not.
QFont font(const layout::Control& control);
// A colour of a table: "#rrggbb", or "windowText" or "buttonText" of the system palette.
QColor colour(const QString& name);

void setTextColor(QWidget* widget, const QColor& color);
// Captions break lines on a lone CR; the labels break them on '\n'. The space before
// ; : ! ? becomes a no-break space, so a wrapped line never starts with the mark.
QString shown(QString caption);

// Gives a widget the control's object name, place, font, text colour and tooltip, and
// hides it when the table says so. Returns the widget.
template <typename Widget>
Widget* place(Widget* widget, const layout::Control& control);
void placeWidget(QWidget* widget, const layout::Control& control);
// place(), then what a caption shows: its text as plain text, alignment, word wrap; a
// caption sized to its text grows to it (fitToText).
void placeCaption(QLabel* label, const layout::Control& control);
// A transparent label showing the control's caption or picture, at its place; a
// bordered one is framed by a single line.
QLabel* label(QWidget* parent, const layout::Control& control);

// A label "sized to its text" keeps its place but grows when its text, in the typeface
// standing in for the program's, is wider or taller than the box it was designed with:
// from its left edge, around its centre or from its right edge, as its text is aligned.
void fitToText(QLabel* label);

// The program icon of the title bar, the same picture the menu entry shows.
QIcon programIcon();

// Shows a picture at `position` in its natural size (32 x 32 when it is missing).
void placePicture(QLabel* label, const QPoint& position, const QString& name);

// A picture from the program's resources ("bg_depart"), at the screen's pixel ratio; at
// normal density, the start screen's pictures come ready to draw from the picture sheet.
QPixmap picture(const QString& name);
// The sheet of pictures ready to draw built into the program (picturesheet.h).
QByteArrayView pictureSheet();

template <typename Widget>
Widget* place(Widget* widget, const layout::Control& control) {
  placeWidget(widget, control);
  return widget;
}

}  // namespace look
