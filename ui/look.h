// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QString>

class QIcon;
class QLabel;
class QWidget;

// What every screen has in common: one typeface at a few sizes, colours by role, and
// labels drawn straight onto the painted background.
namespace look {

inline constexpr char16_t kFontFamily[] = u"MS Sans Serif";

inline constexpr qreal kSmall = 8.25;   // labels, number boxes, captions
inline constexpr qreal kMedium = 9.75;  // text of the day, help heading, own-texts box
inline constexpr qreal kLarge = 12.0;   // displayed text, module reminder, font name

inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kLightCyan{0x80, 0xFF, 0xFF};
inline const QColor kPinkViolet{0xFF, 0x80, 0xFF};
inline const QColor kOrangeBrown{0xC0, 0x40, 0x00};
inline const QColor kBlack{0x00, 0x00, 0x00};

// "MS Sans Serif" maps to the best installed sans-serif face of similar metrics.
void installFontSubstitutes();
QFont font(qreal pointSize, bool bold = false);

// A transparent label at its place, in the given font and colour.
QLabel* label(QWidget* parent, const QString& objectName, const QRect& geometry, const QString& text,
              const QFont& font, const QColor& color, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
void setTextColor(QWidget* widget, const QColor& color);
// Captions break lines on a lone CR; the labels break them on '\n'.
QString shown(QString caption);

// The program icon of the title bar, the same picture the menu entry shows.
QIcon programIcon();

// Shows a picture at `position` in its natural size (32 x 32 when it is missing).
void placePicture(QLabel* label, const QPoint& position, const QString& name);

// A picture from the program's resources ("bg_depart"), at the screen's pixel ratio; at
// normal density, the start screen's pictures come ready to draw from the picture sheet.
QPixmap picture(const QString& name);
// The sheet of pictures ready to draw built into the program (picturesheet.h).
QByteArrayView pictureSheet();

}  // namespace look
