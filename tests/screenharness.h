// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/context.h"
#include "doubles.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// One reading screen built on the recording doubles, in a data folder of its own, and what
// its tests do to it: find a control by its object name, read the caption of its navigation
// bar, click, press a key in or type into the number box, and wait until the moves that
// presses started are applied. `Test` is the test's own fixture, which makes the screen
// after `context` and gives it as screen().
template <typename Test>
struct ScreenHarness : TestPlatform {
  explicit ScreenHarness(Collection collection = Collection()) : context(platform(), datas(), std::move(collection)) {
    fonts.names = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
  }

  template <typename T = QWidget>
  T* find(const char* name) {
    T* control = host().template findChild<T*>(QLatin1String(name));
    if (!control) qWarning("no control %s", name);
    return control;
  }
  QLineEdit* numero() { return find<QLineEdit>("numero"); }
  QString caption() { return find<QLabel>("numero_betise")->text(); }

  // The screen opened is the active window, its entry sequence done.
  bool entered() { return QTest::qWaitForWindowActive(&host()); }
  void click(const char* name) { QTest::mouseClick(find(name), Qt::LeftButton); }
  void press(const char* name, Qt::MouseButton button) {
    QTest::mousePress(find(name), button);
    settled();
  }
  // The press effects and the flash under way are over, their moves applied.
  bool settled() {
    return QTest::qWaitFor([this] { return !host().navigationBar().busy(); }, 2000);
  }
  void key(Qt::Key key) {
    QTest::keyClick(numero(), key);
    settled();
  }
  void goTo(const QString& typed) {
    numero()->clear();
    QTest::keyClicks(numero(), typed);
    key(Qt::Key_Return);
  }
  void goTo(int number) { goTo(QString::number(number)); }

  Context context;

 private:
  auto& host() { return static_cast<Test&>(*this).screen(); }
};
