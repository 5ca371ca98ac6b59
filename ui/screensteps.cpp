// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screensteps.h"

#include "core/platform.h"
#include "core/soundplayer.h"

#include <QWidget>

namespace screensteps {
namespace {

int halfToEven(int length) {
  const int half = length / 2;
  return (length % 2 != 0 && half % 2 != 0) ? half + 1 : half;
}

}  // namespace

QPoint clientCentre(QSize client) { return {halfToEven(client.width()), halfToEven(client.height())}; }

void enter(QWidget& screen, PointerService& pointer) {
  pointer.moveTo(screen.mapToGlobal(clientCentre(screen.size())));
  pointer.confine(&screen);
}

void leave(QWidget& screen, PointerService& pointer, SoundPlayer& sons) {
  pointer.release();
  screen.hide();
  // The start screen behind becomes the active window again; asking for it gives it the
  // keyboard back also where no window manager does.
  if (QWidget* start = screen.parentWidget()) start->activateWindow();
  pointer.moveTo(kReturnPoint);
  sons.clickSound();
}

}  // namespace screensteps
