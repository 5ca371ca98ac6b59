/*
 * Draws a fixed-size frameless window: the background picture, or the fallback fill when the
 * picture is missing, then a plain tile with a glyph over each registered picture label whose
 * pixmap is null. The entered_ flag makes activated() run once each time the panel becomes the
 * active window, set from changeEvent() or from showCentred(). Deactivation and hiding clear the
 * flag, so the next activation runs the entry sequence again.
 */
#include "screens/panel.h"

#include "ui/look.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>

// Qt::Window keeps the panel a top-level window even though it has a parent.
Panel::Panel(QSize client, const QString& background, QColor fallback, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      background_(look::picture(background)),
      fallback_(fallback) {
  setFixedSize(client);
  setWindowTitle(QString());
}

void Panel::showCentred() {
  // With no primary screen the panel opens wherever it already was.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());
  show();
  activateWindow();
  // A platform that still counts a hidden window as focused reports no activation when
  // it is shown again; showing it is then what makes it active.
  if (!entered_ && isVisible() && QGuiApplication::focusWindow() == windowHandle()) {
    entered_ = true;
    activated();
  }
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A picture larger than the panel is cut off at the right and bottom edges.
  if (background_.isNull())
    paintStandIn(painter);
  else
    painter.drawPixmap(0, 0, background_);

  painter.setRenderHint(QPainter::Antialiasing);
  // QPointer turns null once a label is deleted, so tiles of deleted labels are skipped; a label
  // that has its picture gets no tile.
  for (const StandIn& tile : standIns_) {
    if (!tile.picture || !tile.picture->isVisible() || !tile.picture->pixmap().isNull()) continue;
    // Inset by 1.5 so the 1-pixel pen stays inside the label's geometry.
    const QRectF box = QRectF(tile.picture->geometry()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(0x60, 0x50, 0x40), 1));
    painter.setBrush(QColor(0xE8, 0xDC, 0xB8));
    painter.drawRoundedRect(box, 5, 5);
    painter.setPen(QColor(0x40, 0x30, 0x20));
    painter.setFont(look::font(look::kMedium, true));
    painter.drawText(box, Qt::AlignCenter, tile.glyph);
  }
}

void Panel::standIn(QLabel* picture, const QString& glyph) { standIns_.append({picture, glyph}); }

void Panel::paintStandIn(QPainter& painter) { painter.fillRect(rect(), fallback_); }

void Panel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    entered_ = false;
  } else if (!entered_ && isVisible()) {
    entered_ = true;
    activated();
  }
}

void Panel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Cleared so the next showCentred() runs the entry sequence again.
  entered_ = false;
}
