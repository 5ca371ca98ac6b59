// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The start menu's hover rules. The menu reacts once per visit: after an entry has reacted
// it ignores every other entry until the pointer has passed over the background (or over
// the comment shown); after that it ignores the background until the next entry. At start
// it waits for the background first.
class StartMenu {
 public:
  static constexpr int kFrames = 35;
  static constexpr int kRestFrame = 1;
  static constexpr int kFrameInterval = 100;  // ms

  // What the start screen shows of the menu.
  class View {
   public:
    virtual ~View() = default;
    virtual void showComment(int entry) = 0;
    virtual void hideComments() = 0;
    virtual void showHeadFrame(int entry, int frame) = 0;
    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;
  };

  explicit StartMenu(View& view) : view_(view) {}

  // The pointer moved over the head or the title of an entry.
  void hover(int entry);
  // The pointer moved over the bare background or over the comment shown.
  void rest();
  // One tick of the animation timer.
  void nextFrame();

  bool armed() const { return attente_survol_ == 1; }
  int nextFrameNumber() const { return etape_animation_; }

 private:
  View& view_;
  int attente_survol_ = 0;
  int entree_survolee_ = 0;
  int etape_animation_ = 1;
};
