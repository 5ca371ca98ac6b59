// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/platform.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

struct xcb_connection_t;

// Holds the pointer inside a window under X11 with an active pointer grab whose confine-to
// window is the window itself: the X server then keeps the pointer within the client area,
// whatever the user does, until the grab ends. The toolkit's own grab does not confine.
//
// A window can only be grabbed once the X server shows it (viewable). Under a window manager
// the screen-entry step runs before that, and the grab answers NotViewable; another program
// may also hold a grab for a moment (AlreadyGrabbed). The grab is then tried again every
// kRetryMs, kAttempts times in all, and given up silently after that.
class X11Pointer final : public QObject, public PointerService {
  Q_OBJECT

 public:
  static constexpr int kAttempts = 10;
  static constexpr int kRetryMs = 20;

  // The service of the X11 session the program runs in; nothing on another platform.
  static std::unique_ptr<X11Pointer> forThisSession();

  ~X11Pointer() override;

  void moveTo(QPoint screenPoint) override;
  void confine(QWidget* window) override;
  void release() override;

  // True while the X server holds the pointer for the window given to confine().
  bool holding() const { return holding_; }

 private:
  explicit X11Pointer(xcb_connection_t* connection);
  void tryGrab();

  xcb_connection_t* connection_ = nullptr;
  QPointer<QWidget> window_;
  QTimer retry_;
  int attemptsLeft_ = 0;
  bool holding_ = false;
};

// The pointer service for the platform the program runs on: the X11 confinement under X11,
// the toolkit's pointer grab elsewhere (Wayland, offscreen).
std::unique_ptr<PointerService> makePointerService();
