// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clicklabel.h"

#include "ui/layout.h"
#include "ui/look.h"

#include <QMouseEvent>
#include <QPainter>

// Mouse tracking makes moves arrive with no button held, so `moved` fires on plain hovering. The
// translucent background lets the screen's painted background show through, which is what keeps a
// hot zone invisible.
ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_TranslucentBackground);
}

void ClickLabel::setBordered(bool bordered) {
  // Setting the same value again returns before asking for a repaint.
  if (bordered_ == bordered) return;
  bordered_ = bordered;
  update();
}

void ClickLabel::setBorderColor(const QColor& color) {
  borderColor_ = color;
  update();
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Only a left press arms the click. Every button, the left one included, is reported through
  // `pressed`.
  if (event->button() == Qt::LeftButton) pressedInside_ = true;
  emit pressed(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A click needs the left press to have started on this label and the release to fall inside it.
  // Pressing, dragging off and releasing outside gives nothing, and the flag is cleared on every
  // left release either way.
  const bool click = pressedInside_ && rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (click) emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
  // Taken here, so a move over a control never counts as a move over the screen behind it.
  event->accept();
  emit moved();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  // The label's own text or picture is drawn first, so the border lies on top of it.
  QLabel::paintEvent(event);
  if (!bordered_) return;
  QPainter painter(this);
  painter.setPen(QPen(borderColor_, 1));
  // Shrinking the rectangle by one pixel keeps the right and bottom lines inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

namespace look {

ClickLabel* pictureButton(QWidget* parent, const QString& objectName, const QPoint& position, const QString& picture,
                          const QString& toolTip) {
  auto* button = new ClickLabel(parent);
  button->setObjectName(objectName);
  look::placePicture(button, position, picture);
  button->setToolTip(toolTip);
  return button;
}

ClickLabel* hotZone(QWidget* parent, const QString& objectName, const QRect& geometry) {
  auto* zone = new ClickLabel(parent);
  zone->setObjectName(objectName);
  zone->setGeometry(geometry);
  return zone;
}

ClickLabel* pictureButton(QWidget* parent, const layout::Control& control) {
  ClickLabel* button = pictureButton(parent, control.name, control.rect.topLeft(), control.picture, control.toolTip);
  // With no colour in the table, the press border keeps its default black.
  if (!control.border.isEmpty()) button->setBorderColor(colour(control.border));
  return button;
}

ClickLabel* caption(QWidget* parent, const layout::Control& control) {
  auto* label = new ClickLabel(parent);
  placeCaption(label, control);
  if (!control.border.isEmpty()) label->setBorderColor(colour(control.border));
  label->setBordered(control.bordered);
  return label;
}

ClickLabel* hotZone(QWidget* parent, const layout::Control& control) {
  return hotZone(parent, control.name, control.rect);
}

}  // namespace look
