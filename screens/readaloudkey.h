// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ReadAloud;
class QWidget;

// The read-aloud key of a reading screen: it reads the text the screen shows, or stops
// the reading under way. Whatever hides the screen (its `retour`, a close, the program's
// end) stops the reading too.
class ReadAloudKey : public QObject {
  Q_OBJECT

 public:
  ReadAloudKey(QWidget& host, ReadAloud& lecture, std::function<QString()> shownText);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ReadAloud& lecture_;
  std::function<QString()> shownText_;
};
