// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The screens the start screen opens. Each is created hidden on first use and then only
// shown and hidden; the start screen asks for them through this, so its own rules can be
// checked without them.
class ScreenOpener {
 public:
  virtual ~ScreenOpener() = default;
  // Shows the reader on a module, as the start menu opens it.
  virtual void openReader(int module) = 0;
  // Shows the selections screen on the gathered list.
  virtual void openSelections() = 0;
  virtual void openOwnTexts() = 0;
  virtual void openHelp() = 0;
  // True while one of these screens is shown over the start screen.
  virtual bool screenShown() const = 0;
  // Hides every screen that was created, without any step of their own, as the program
  // ends (a close would be the user's, which leaves the screen as its `retour` does).
  virtual void closeAll() = 0;
};
