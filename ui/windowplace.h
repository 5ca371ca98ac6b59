// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace windowplace {

// Shows a top-level window centred on its screen, frame included. A window manager tells
// the size of the frame it adds only once it has taken the window; until then the window
// is placed as if it had none, and it is moved once, as soon as the frame is known, so
// that the whole framed window sits in the middle. A window without a frame (no window
// manager, or a frameless one) is placed once.
void showCentred(QWidget& window);

}  // namespace windowplace
