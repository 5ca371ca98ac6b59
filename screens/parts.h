// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class ClickLabel;
class QLabel;

// Pieces the reading screens draw with, beside those of ui/look.h.
namespace parts {

// A clickable caption: a transparent label at its place that reports clicks.
ClickLabel* captionButton(QWidget* parent, const QString& objectName, const QRect& geometry,
                          const QString& text, const QFont& font, const QColor& color,
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A picture at its natural size (32 x 32 while it is missing) that only shows a tooltip.
QLabel* illustration(QWidget* parent, const QString& objectName, const QPoint& position,
                     const QString& picture, const QString& toolTip);

// A label "sized to its text" keeps its place but grows when its text, in the typeface
// standing in for the program's, is wider or taller than the box it was designed with:
// from its left edge, around its centre or from its right edge, as its text is aligned.
void fitToText(QLabel* label);

// An outline drawn on the background: the frame around the font controls, the box around
// the displayed text. Clicks go through it to the screen.
class Outline : public QWidget {
 public:
  Outline(QWidget* parent, const QString& objectName, const QRect& geometry, const QColor& color,
          int lineWidth = 1);

  QColor color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
  int lineWidth_ = 1;
};

}  // namespace parts
