#include "core/navigation.h"

#include "core/routines.h"

#include <QLocale>

#include <cmath>

namespace navigation {
namespace {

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
  if (whole.isEmpty() && fraction.isEmpty()) return 0.0;
  // Written out in full ("7" -> "7.0", ".5" -> "0.5") so that the C locale reads it.
  number += (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' +
            (fraction.isEmpty() ? QStringLiteral("0") : fraction);
  bool ok = false;
  const double value = QLocale::c().toDouble(number, &ok);
  return ok && std::isfinite(value) ? value : 0.0;
}

double roundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1.0;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<int> goToTarget(const QString& typed, int count, int position) {
  const double rounded = roundHalfToEven(leadingNumber(typed));
  if (!(rounded >= 1.0 && rounded <= double(count))) return std::nullopt;
  const int target = static_cast<int>(rounded);
  if (target == position) return std::nullopt;
  return target;
}

QString ordinal(int position, QString& lastOrdinal) {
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

bool Navigation::canGoBack() const {
  return policy_.strictGuards ? numero_courant_ > 1 : numero_courant_ != 1;
}

bool Navigation::canGoForward() const {
  return policy_.strictGuards ? numero_courant_ < count_ : numero_courant_ != count_;
}

void Navigation::moveTo(int target) {
  // Checked here and not only before the press effect: a press dispatched during the
  // effect may already have moved the position.
  if (target < 1 || target > count_) return;
  numero_courant_ = target;
  if (display_) display_();
}

void Navigation::effet_appui(NavButton button) {
  feedback_.showPress(button);
  if (routines_.sans_bruitage == 1)
    routines_.sans_bruitage = 0;
  else
    feedback_.clickSound();
}

void Navigation::first() {
  if (!canGoBack()) return;
  effet_appui(NavButton::premier);
  moveTo(1);
}

void Navigation::last() {
  if (numero_courant_ == count_) return;
  effet_appui(NavButton::dernier);
  moveTo(count_);
}

void Navigation::previous(Qt::MouseButton button) {
  if (!canGoBack()) return;
  if (policy_.previousEffectFirst) effet_appui(NavButton::precedent);
  if (button == Qt::LeftButton)
    moveTo(numero_courant_ - 1);
  else if (button == Qt::RightButton && numero_courant_ > navigation::kBigStep)
    moveTo(numero_courant_ - navigation::kBigStep);
  if (!policy_.previousEffectFirst) effet_appui(NavButton::precedent);
}

void Navigation::next(Qt::MouseButton button) {
  if (!canGoForward()) return;
  if (policy_.nextEffectFirst) {
    effet_appui(NavButton::suivant);
    if (button == Qt::LeftButton)
      moveTo(numero_courant_ + 1);
    else if (button == Qt::RightButton && numero_courant_ < count_ - (navigation::kBigStep - 1))
      moveTo(numero_courant_ + navigation::kBigStep);
    return;
  }
  // The reader gives no press effect when nothing would move.
  if (button == Qt::LeftButton) {
    effet_appui(NavButton::suivant);
    moveTo(numero_courant_ + 1);
  } else if (button == Qt::RightButton && numero_courant_ < count_ - (navigation::kBigStep - 1)) {
    effet_appui(NavButton::suivant);
    moveTo(numero_courant_ + navigation::kBigStep);
  }
}

void Navigation::goTo(const QString& typed) {
  const std::optional<int> target = navigation::goToTarget(typed, count_, numero_courant_);
  if (!target) return;
  if (policy_.goToSoundFirst) feedback_.clickSound();
  feedback_.flashGoTo();
  moveTo(*target);
  // The go-to neither uses nor clears the arrow keys' request for silence.
  if (!policy_.goToSoundFirst) feedback_.clickSound();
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

QString Navigation::caption() { return navigation::caption(numero_courant_, count_, routines_.texte_ordinal); }
