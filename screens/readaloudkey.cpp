// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/readaloudkey.h"

#include "core/readaloud.h"
#include "ui/keys.h"

#include <QEvent>
#include <QShortcut>
#include <QWidget>

ReadAloudKey::ReadAloudKey(QWidget& host, ReadAloud& lecture, std::function<QString()> shownText)
    : QObject(&host), lecture_(lecture), shownText_(std::move(shownText)) {
  // Parented to the host, the shortcut works only while the host's window is active.
  auto* key = new QShortcut(keys::readAloud(), &host);
  // The shown text is asked for at each press, so it is always the current entry.
  connect(key, &QShortcut::activated, this, [this] { lecture_.toggle(shownText_()); });
  host.installEventFilter(this);
}

bool ReadAloudKey::eventFilter(QObject* watched, QEvent* event) {
  // Any hide of the host stops the reading; the event still goes on to the host.
  if (watched == parent() && event->type() == QEvent::Hide) lecture_.stop();
  return QObject::eventFilter(watched, event);
}
