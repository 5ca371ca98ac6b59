// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/parts.h"

#include "ui/clicklabel.h"
#include "ui/look.h"

#include <QPainter>

namespace parts {

ClickLabel* captionButton(QWidget* parent, const QString& objectName, const QRect& geometry,
                          const QString& text, const QFont& font, const QColor& color,
                          Qt::Alignment alignment) {
  auto* caption = new ClickLabel(parent);
  caption->setObjectName(objectName);
  caption->setGeometry(geometry);
  caption->setText(text);
  // Plain text keeps markup characters in a caption from being read as rich text.
  caption->setTextFormat(Qt::PlainText);
  caption->setFont(font);
  caption->setAlignment(alignment);
  look::setTextColor(caption, color);
  return caption;
}

QLabel* illustration(QWidget* parent, const QString& objectName, const QPoint& position,
                     const QString& picture, const QString& toolTip) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  look::placePicture(label, position, picture);
  // Lets the screen behind show through the transparent parts of the picture.
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setToolTip(toolTip);
  return label;
}

void fitToText(QLabel* label) {
  const QSize text = label->sizeHint();
  QRect box = label->geometry();
  // Only widening is done; a text narrower than its box keeps the box as designed.
  if (text.width() > box.width()) {
    const int grow = text.width() - box.width();
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    // For example, a box 100 wide with a text 131 wide grows by 31: centred, 15 to the left and 16
    // to the right; right-aligned, 31 to the left; otherwise, 31 to the right.
    if (horizontal & Qt::AlignHCenter)
      box.adjust(-grow / 2, 0, grow - grow / 2, 0);
    else if (horizontal & Qt::AlignRight)
      box.adjust(-grow, 0, 0, 0);
    else
      box.adjust(0, 0, grow, 0);
  }
  // Height only grows downward, keeping the top edge in place.
  if (text.height() > box.height()) box.setHeight(text.height());
  label->setGeometry(box);
}

Outline::Outline(QWidget* parent, const QString& objectName, const QRect& geometry, const QColor& color,
                 int lineWidth)
    : QWidget(parent), color_(color), lineWidth_(lineWidth) {
  setObjectName(objectName);
  setGeometry(geometry);
  // Mouse events pass through the outline to whatever lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
}

void Outline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  const int t = lineWidth_;
  // Four bands of width t along the top, bottom, left and right edges; they overlap at the
  // corners, which is harmless since they share one colour.
  painter.fillRect(0, 0, w, t, color_);
  painter.fillRect(0, h - t, w, t, color_);
  painter.fillRect(0, 0, t, h, color_);
  painter.fillRect(w - t, 0, t, h, color_);
}

}  // namespace parts
