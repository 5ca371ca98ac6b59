// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace layout {
struct Control;
}

// An outline drawn on the background, in its table's colour: the frame around the font
// controls, the box around the displayed text. Clicks go through it to the screen.
class Outline : public QWidget {
 public:
  Outline(QWidget* parent, const layout::Control& control, int lineWidth = 1);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
  int lineWidth_ = 1;
};
