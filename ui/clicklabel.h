// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// The one clickable control of every screen: a label drawn straight onto the background
// that shows a caption, a picture, or nothing (an invisible hot zone over a plate painted
// into the background). It reports any mouse button going down, a click (the left button
// pressed and released over it), and the pointer moving over it, and can show a
// single-line border. Only the left button clicks; a control that gives the other
// buttons a meaning of its own listens to `pressed`.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent = nullptr);

  // A single-line border around the control (press feedback, framed captions).
  void setBordered(bool bordered);
  bool isBordered() const { return bordered_; }
  void setBorderColor(const QColor& color);

 signals:
  void pressed(Qt::MouseButton button);
  void clicked();
  void moved();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool bordered_ = false;
  bool pressedInside_ = false;
  QColor borderColor_{Qt::black};
};

namespace layout {
struct Control;
}

namespace look {
// A picture that acts when clicked, at its place; no border at rest.
ClickLabel* pictureButton(QWidget* parent, const QString& objectName, const QPoint& position, const QString& picture,
                          const QString& toolTip = {});
// An invisible click zone.
ClickLabel* hotZone(QWidget* parent, const QString& objectName, const QRect& geometry);

// The clickable controls of a layout table: a picture (with the colour of its press
// border), a caption (with its border, shown at rest when "bordered"), a zone.
ClickLabel* pictureButton(QWidget* parent, const layout::Control& control);
ClickLabel* caption(QWidget* parent, const layout::Control& control);
ClickLabel* hotZone(QWidget* parent, const layout::Control& control);
}  // namespace look
