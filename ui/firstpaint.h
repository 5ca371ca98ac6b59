// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs `work` once, right after the first paint of `window` is done: start-up work that
// the window does not need in order to appear then waits until it is on screen.
void afterFirstPaint(QWidget& window, std::function<void()> work);
