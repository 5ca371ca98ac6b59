// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startmenu.h"

void StartMenu::hover(int entry) {
  // The menu reacts only when armed (1). Disarming here makes every other entry ignored until
  // rest() re-arms it.
  if (attente_survol_ != 1) return;
  attente_survol_ = 0;
  view_.showComment(entry);
  entree_survolee_ = entry;
  etape_animation_ = kRestFrame;
  view_.startAnimation();
}

void StartMenu::rest() {
  if (attente_survol_ != 0) return;
  attente_survol_ = 1;
  view_.hideComments();
  view_.stopAnimation();
  // The head last hovered goes back to frame 1. Before any hover, that is entry 0.
  view_.showHeadFrame(entree_survolee_, kRestFrame);
}

void StartMenu::nextFrame() {
  view_.showHeadFrame(entree_survolee_, etape_animation_);
  // Frames run 1..35, then wrap: after frame 35 is shown the counter becomes 36, which is over 35,
  // so it goes back to 1.
  if (++etape_animation_ > kFrames) etape_animation_ = kRestFrame;
}
