// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/navigation.h"

#include "core/routines.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace navigation {
namespace {

// Parses the go-to box and composes the position caption, then runs a reading screen's bar. Each
// press or go-to queues a Pending with a new wait number through start(), which asks the feedback
// to time it. When the timer reports back through waitEnded, the border or flash is cleared unless
// another pending holds it. The click sound then plays and the move goes through apply() and
// moveTo() to the display step. setCount and setDisplay must come before any move, and cancel()
// empties the queue.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double leadingNumber(const QString& typed) {
  qsizetype i = 0;
  while (i < typed.size() && (typed[i] == u' ' || typed[i] == u'\t')) ++i;
  QString number;
  if (i < typed.size() && (typed[i] == u'+' || typed[i] == u'-')) number += typed[i++];
  QString whole;
  while (i < typed.size() && isAsciiDigit(typed[i])) whole += typed[i++];
  QString fraction;
  if (i < typed.size() && typed[i] == u'.') {
    ++i;
    while (i < typed.size() && isAsciiDigit(typed[i])) fraction += typed[i++];
  }
  // An input with no digits ("", "-", ".", "abc") counts as 0.
  if (whole.isEmpty() && fraction.isEmpty()) return 0.0;
  // Written out in full ("7" -> "7.0", ".5" -> "0.5") so that the C locale reads it.
  number +=
      (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
  bool ok = false;
  const double value = QLocale::c().toDouble(number, &ok);
  // An overflowing value or a failed parse counts as 0, so the go-to is refused.
  return ok && std::isfinite(value) ? value : 0.0;
}

double roundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1.0;
  if (fraction < 0.5) return below;
  // An exact half picks the even neighbour. For example, 2.5 gives 2, 3.5 gives 4, and -0.5 gives
  // 0 (floor -1 is odd).
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<int> goToTarget(const QString& typed, int count, int position) {
  const double rounded = roundHalfToEven(leadingNumber(typed));
  // Rounding comes first. With count 273, "273.4" gives 273 and is accepted, while "273.5" rounds
  // to 274 and is refused. "0.4" gives 0 and is refused.
  if (!(rounded >= 1.0 && rounded <= double(count))) return std::nullopt;
  const int target = static_cast<int>(rounded);
  if (target == position) return std::nullopt;
  return target;
}

QString ordinal(int position, QString& lastOrdinal) {
  // A position below 1 leaves lastOrdinal as it was and returns it.
  if (position == 1)
    lastOrdinal = QStringLiteral("1ère");
  else if (position > 1)
    lastOrdinal = u' ' + QString::number(position) + QStringLiteral("ème");
  return lastOrdinal;
}

QString caption(int position, int count, QString& lastOrdinal) {
  return ordinal(position, lastOrdinal) + QStringLiteral(" bêtise sur ") + QString::number(count);
}

}  // namespace navigation

Navigation::Navigation(NavigationPolicy policy, Routines& routines, NavigationFeedback& feedback)
    : policy_(policy), routines_(routines), feedback_(feedback) {}

// The loose guard lets a position of 0 pass where the strict one refuses it.
bool Navigation::canGoBack() const { return policy_.strictGuards ? numero_courant_ > 1 : numero_courant_ != 1; }

bool Navigation::canGoForward() const {
  return policy_.strictGuards ? numero_courant_ < count_ : numero_courant_ != count_;
}

void Navigation::moveTo(int target) {
  // Checked here and not only when the press came: another move, or a change of N, may
  // have come in between.
  if (target < 1 || target > count_) return;
  numero_courant_ = target;
  if (display_) display_();
}

void Navigation::apply(const Move& move) {
  int target = numero_courant_;
  switch (move.kind) {
    case Move::Kind::none:
      return;
    case Move::Kind::to:
      target = move.value;
      break;
    case Move::Kind::by:
      // The step counts from the position at the end of the wait. From 5, two quick presses on
      // next give 6 and then 7.
      target = numero_courant_ + move.value;
      break;
    case Move::Kind::toLast:
      target = count_;
      break;
  }
  // Another move may have reached the target first: first on text 1, last on N and a
  // go-to to the text shown do nothing.
  if (target != numero_courant_) moveTo(target);
}

void Navigation::start(Pending pending, int ms) {
  // Pre-increment numbers the waits 1, 2, 3..., so no wait gets 0.
  pending.wait = ++lastWait_;
  pending_.push_back(pending);
  feedback_.startWait(pending.wait, ms);
}

bool Navigation::held(const std::optional<NavButton>& button) const {
  // A go-to flash has no button, and nullopt equals nullopt, so only another go-to holds the
  // flash.
  return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.button == button; });
}

void Navigation::effet_appui(NavButton button, Move move) {
  feedback_.showPress(button, true);
  // The silence an arrow key set is used up here, so the next press sounds again.
  const bool silent = routines_.sans_bruitage == 1;
  if (silent) routines_.sans_bruitage = 0;
  start(Pending{0, button, move, !silent, false}, navigation::kPressEffectMs);
}

void Navigation::waitEnded(int wait) {
  const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.wait == wait; });
  if (it == pending_.end()) return;
  // This is copied before erase, which invalidates the iterator.
  const Pending ended = *it;
  pending_.erase(it);
  // The ended wait is already gone from the list, so only other waits can keep the border or flash
  // on.
  if (!held(ended.button)) {
    if (ended.button)
      feedback_.showPress(*ended.button, false);
    else
      feedback_.showGoToFlash(false);
  }
  if (ended.soundBeforeMove) feedback_.clickSound();
  apply(ended.move);
  if (ended.soundAfterMove) feedback_.clickSound();
}

void Navigation::cancel() {
  // The list is emptied before the borders are cleared. A late waitEnded for a dropped wait then
  // finds nothing.
  const std::vector<Pending> dropped = std::exchange(pending_, {});
  feedback_.stopWaits();
  for (const Pending& p : dropped) {
    if (p.button)
      feedback_.showPress(*p.button, false);
    else
      feedback_.showGoToFlash(false);
  }
}

void Navigation::first() {
  if (!canGoBack()) return;
  effet_appui(NavButton::premier, {Move::Kind::to, 1});
}

void Navigation::last() {
  // This guard is the same under both policies, unlike canGoBack.
  if (numero_courant_ == count_) return;
  effet_appui(NavButton::dernier, {Move::Kind::toLast, 0});
}

void Navigation::previous(Qt::MouseButton button) {
  if (!canGoBack()) return;
  Move move;
  if (button == Qt::LeftButton)
    move = {Move::Kind::by, -1};
  else if (button == Qt::RightButton && numero_courant_ > navigation::kBigStep)
    move = {Move::Kind::by, -navigation::kBigStep};
  if (policy_.previousEffectFirst) {
    effet_appui(NavButton::precedent, move);
    return;
  }
  // The reader moves first and gives the press effect after, move or not.
  apply(move);
  effet_appui(NavButton::precedent, {});
}

void Navigation::next(Qt::MouseButton button) {
  if (!canGoForward()) return;
  Move move;
  if (button == Qt::LeftButton)
    move = {Move::Kind::by, 1};
  else if (button == Qt::RightButton && numero_courant_ < count_ - (navigation::kBigStep - 1))
    move = {Move::Kind::by, navigation::kBigStep};
  // The reader gives no press effect when nothing would move.
  if (policy_.nextEffectFirst || move.kind != Move::Kind::none) effet_appui(NavButton::suivant, move);
}

void Navigation::goTo(const QString& typed) {
  const std::optional<int> target = navigation::goToTarget(typed, count_, numero_courant_);
  if (!target) return;
  // The go-to neither uses nor clears the arrow keys' request for silence.
  if (policy_.goToSoundFirst) feedback_.clickSound();
  feedback_.showGoToFlash(true);
  start(Pending{0, std::nullopt, {Move::Kind::to, *target}, false, !policy_.goToSoundFirst}, navigation::kGoToFlashMs);
}
bool Navigation::keyDown(int key, const QString& typed) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      goTo(typed);
      return true;
    case Qt::Key_End:
      last();
      return true;
    case Qt::Key_Home:
      first();
      return true;
    case Qt::Key_Left:
      // The silence flag is set before previous(), so that effet_appui finds it.
      routines_.sans_bruitage = 1;
      previous(Qt::LeftButton);
      return true;
    case Qt::Key_Up:
      previous(Qt::RightButton);
      return true;
    case Qt::Key_Right:
      routines_.sans_bruitage = 1;
      next(Qt::LeftButton);
      return true;
    case Qt::Key_Down:
      next(Qt::RightButton);
      return true;
    default:
      return false;
  }
}

// The ordinal is kept in routines, so a later position below 1 reuses it.
QString Navigation::caption() { return navigation::caption(numero_courant_, count_, routines_.texte_ordinal); }
