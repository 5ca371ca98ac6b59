// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/x11pointer.h"

#include "app/qtplatform.h"

#include <QCursor>
#include <QGuiApplication>

#include <cstdlib>
#include <xcb/xcb.h>

std::unique_ptr<X11Pointer> X11Pointer::forThisSession() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return nullptr;
  return std::unique_ptr<X11Pointer>(new X11Pointer(x11->connection()));
}

X11Pointer::X11Pointer(xcb_connection_t* connection) : connection_(connection) {
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, &X11Pointer::tryGrab);
}

X11Pointer::~X11Pointer() { release(); }

void X11Pointer::moveTo(QPoint screenPoint) { QCursor::setPos(screenPoint); }

void X11Pointer::confine(QWidget* window) {
  // A failed grab would leave an earlier one in force without our knowing: start afresh.
  release();
  window_ = window;
  attemptsLeft_ = kAttempts;
  tryGrab();
}

void X11Pointer::release() {
  retry_.stop();
  window_ = nullptr;
  attemptsLeft_ = 0;
  if (!holding_) return;
  xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
  xcb_flush(connection_);
  holding_ = false;
}

void X11Pointer::tryGrab() {
  if (!window_ || attemptsLeft_ <= 0) {
    retry_.stop();
    return;
  }
  --attemptsLeft_;
  const auto id = static_cast<xcb_window_t>(window_->winId());
  // Events over the program's own windows keep going where they always go (owner events);
  // the mask only applies to events the grab window would not otherwise receive.
  constexpr uint16_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                            XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
  const xcb_grab_pointer_cookie_t cookie = xcb_grab_pointer(connection_, 1, id, mask, XCB_GRAB_MODE_ASYNC,
                                                            XCB_GRAB_MODE_ASYNC, id, XCB_NONE, XCB_CURRENT_TIME);
  xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(connection_, cookie, nullptr);
  const int status = reply ? reply->status : -1;
  std::free(reply);

  holding_ = status == XCB_GRAB_STATUS_SUCCESS;
  const bool worthRetrying = status == XCB_GRAB_STATUS_NOT_VIEWABLE || status == XCB_GRAB_STATUS_ALREADY_GRABBED;
  if (holding_ || !worthRetrying || attemptsLeft_ <= 0)
    retry_.stop();
  else if (!retry_.isActive())
    retry_.start();
}

std::unique_ptr<PointerService> makePointerService() {
  if (std::unique_ptr<X11Pointer> x11 = X11Pointer::forThisSession()) return x11;
  return std::make_unique<DesktopPointer>();
}
