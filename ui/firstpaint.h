// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;
class QWidget;

// Start-up work that a window does not need in order to appear waits until it is on
// screen: `work` runs once, right after a first paint is done.

// After the first paint of `window`.
void afterFirstPaint(QWidget& window, std::function<void()> work);
// After the first paint of any window of the program, or `limitMs` after this call if
// nothing paints by then. The wait belongs to `owner`: it ends with it, `work` unrun.
void afterAnyFirstPaint(QObject& owner, int limitMs, std::function<void()> work);
