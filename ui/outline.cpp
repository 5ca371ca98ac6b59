// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/outline.h"

#include "ui/layout.h"
#include "ui/look.h"

#include <QPainter>

Outline::Outline(QWidget* parent, const layout::Control& control, int lineWidth)
    : QWidget(parent), color_(look::colour(control.colour)), lineWidth_(lineWidth) {
  setObjectName(control.name);
  setGeometry(control.rect);
  // Clicks pass through to whatever lies beneath the outline.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
}

void Outline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  const int t = lineWidth_;
  // Four strips t pixels thick run along the edges and overlap at the corners, and the inside
  // stays transparent. A 100 x 20 box with t = 1 gets rows 0 and 19 and columns 0 and 99.
  painter.fillRect(0, 0, w, t, color_);
  painter.fillRect(0, h - t, w, t, color_);
  painter.fillRect(0, 0, t, h, color_);
  painter.fillRect(w - t, 0, t, h, color_);
}
