// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

class PointerService;
class QWidget;
class SoundPlayer;

// The two steps every secondary screen shares: on becoming active it centres the pointer
// on itself and holds it inside its client area; when left it lets go, hides, puts the
// pointer back over the start screen (its parent, which becomes the active window again)
// and acknowledges with the click sound.
namespace screensteps {

inline constexpr QPoint kReturnPoint{400, 400};

// The client point (w / 2, h / 2), a half rounded to the even neighbour.
QPoint clientCentre(QSize client);

void enter(QWidget& screen, PointerService& pointer);
void leave(QWidget& screen, PointerService& pointer, SoundPlayer& sons);

}  // namespace screensteps
