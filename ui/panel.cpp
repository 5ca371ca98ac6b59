// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panel.h"

#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/windowplace.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QShortcut>

namespace {
const QStringList kWithoutScreen{QStringLiteral("offscreen"), QStringLiteral("minimal")};
}  // namespace

Panel::Panel(const layout::Form& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), background_(look::picture(form.background())) {
  setFixedSize(form.size());
  setWindowTitle(QString());
  auto* escapeKey = new QShortcut(keys::leave(), this);
  connect(escapeKey, &QShortcut::activated, this, [this] {
    if (isVisible()) escape();  // as for a close, a screen already left is left alone
  });
}

void Panel::showCentred() {
  windowplace::showCentred(*this);
  // A window shown again keeps its old place among its siblings: the help screen, shown
  // first over the start screen, would come back under the reader opened since. The
  // platforms without a screen keep no such order and complain when asked.
  if (!kWithoutScreen.contains(QGuiApplication::platformName())) raise();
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

void Panel::closeEvent(QCloseEvent* event) {
  // A close that comes late, for a screen already left, leaves nothing: the leaving
  // sequence would empty the lists and move the pointer of the screen shown now.
  if (!isVisible()) return;
  // The screen is left as `retour` leaves it, which hides it when it can be left at all
  // (not while an own text is being written).
  event->ignore();
  retour();
}

void Panel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  entered_ = false;
}
