// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/readaloud.h"

#include "core/platform.h"
#include "core/routines.h"

// The read-aloud key stops speech under way; otherwise it speaks the text, unless son_coupe is
// nonzero or the text is blank.
void ReadAloud::toggle(const QString& text) {
  if (speech_.speaking()) {
    speech_.stop();
    return;
  }
  if (routines_.son_coupe != 0 || text.trimmed().isEmpty()) return;
  speech_.speak(text);
}

void ReadAloud::stop() {
  if (speech_.speaking()) speech_.stop();
}

bool ReadAloud::reading() const { return speech_.speaking(); }
