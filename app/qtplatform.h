// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/platform.h"

#include <QPointer>
#include <QWindow>

#include <random>

// The real platform services, on top of Qt.

class QCoreApplication;

// Loads Qt's own French translations from the toolkit's folder, so the standard buttons and
// dialogs speak French; false (and a line in the log) when they are not installed.
bool installToolkitTranslations(QCoreApplication& application);

class ScreenDisplayInfo final : public DisplayInfo {
 public:
  QSize size() const override;
};

class MessageBoxDialogs final : public Dialogs {
 public:
  void message(QWidget* parent, const QString& title, const QString& prompt) override;
  void input(QWidget* parent, const QString& title, const QString& prompt, const QString& defaultAnswer,
             std::function<void(const QString&)> answered) override;
};

class InstalledFonts final : public FontCatalog {
 public:
  QStringList families() const override;
};

// Seeded from the clock once, when the program starts.
class ClockRandom final : public Random {
 public:
  ClockRandom();
  double uniform() override;

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

// Moves the pointer with the toolkit and holds it with the toolkit's own pointer grab,
// where the platform has no pointer confinement of its own.
class DesktopPointer final : public PointerService {
 public:
  void moveTo(QPoint screenPoint) override;
  void confine(QWidget* window) override;
  void release() override;

 private:
  QPointer<QWindow> grabber_;
};
