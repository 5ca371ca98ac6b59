#include "ui/panel.h"

#include "ui/layout.h"
#include "ui/look.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>

Panel::Panel(const layout::Form& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), background_(look::picture(form.background())) {
  setFixedSize(form.size());
  setWindowTitle(QString());
}

void Panel::showCentred() {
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
  // A picture larger than the panel is cut off at the right and bottom edges.
  QPainter(this).drawPixmap(0, 0, background_);
}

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
  entered_ = false;
}
