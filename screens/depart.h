// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/startmenu.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class ClickLabel;
class Context;
class QCheckBox;
class QLabel;
class ScreenOpener;
namespace layout {
struct Control;
class Form;
}  // namespace layout
namespace gathering {
class SearchTexts;
}

// The start screen: the program's main window for the whole run. It runs the start-up
// sequence, shows the text of the day and the ten-entry menu whose heads come alive under
// the pointer, opens every other screen, plays the background sounds and ends the program.
//
// From the keyboard, the digits 0 to 9 open the menu's entries as a click does, F1 opens
// the help and Ctrl+Q ends the program as `fin` does; while another screen is shown, none
// of them acts, as no click can reach this screen then.
class Depart : public QWidget, private StartMenu::View {
  Q_OBJECT

 public:
  Depart(Context& context, ScreenOpener& screens, QWidget* parent = nullptr);
  ~Depart() override;

  // The start-up sequence. False when the program must end (display too small).
  bool load();
  // Shows the window centred on the screen, with the keyboard.
  void showCentred();

  // Open(i): what a click on entry i does.
  void open(int entry);
  // The exit sequence of the `fin` zone.
  void finish();

  const StartMenu& menu() const { return menu_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showComment(int entry) override;
  void hideComments() override;
  void showHeadFrame(int entry, int frame) override;
  void startAnimation() override;
  void stopAnimation() override;

  ClickLabel* picture(const layout::Control& control);
  void buildMenuEntry(const layout::Form& form, int entry);
  void gatherAndShow();
  void searchAndShow();
  void searchFor(const QString& answer);
  const QPixmap& headFrame(int frame);

  Context& context_;
  ScreenOpener& screens_;
  StartMenu menu_{*this};
  QTimer timer_;
  QPixmap background_;
  // The heads' frames, 1..35. Only the frame at rest is needed to show the screen; the
  // others are loaded the first time the animation shows them, out of start-up.
  std::array<QPixmap, StartMenu::kFrames> frames_;
  std::array<ClickLabel*, 10> bouton_farfelume_{};
  std::array<ClickLabel*, 10> image_farfelume_{};
  std::array<ClickLabel*, 10> commentaire_{};
  ClickLabel* label_betise_du_jour_ = nullptr;
  QCheckBox* couper_son_ = nullptr;
  // Prepared on the first search; the texts never change after start-up.
  std::unique_ptr<gathering::SearchTexts> searchTexts_;
  bool finished_ = false;
};
