// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The go-to number parser against anything typed into the number box: the first two bytes
// give the list's length N (0..2000) and the text shown, the rest is the typed text as
// UTF-16. The leading number is finite, blanks before the typed text change nothing, a
// plain whole number followed by anything but a digit or a point reads as itself, and an
// accepted go-to names a text of 1..N other than the one shown, the leading number's
// rounding.

#include "core/navigation.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int count = data[0] * 8 % 2001;
  const int position = count > 0 ? data[1] % (count + 2) : data[1] % 2;  // 0..N+1 also happens
  const QString typed = QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 2), qsizetype((size - 2) / 2));

  const double value = navigation::leadingNumber(typed);
  check(std::isfinite(value));
  check(navigation::leadingNumber(QStringLiteral(" \t ") + typed) == value);

  const double rounded = navigation::roundHalfToEven(value);
  check(rounded == std::floor(rounded) && std::fabs(rounded - value) <= 0.5);

  const std::optional<int> target = navigation::goToTarget(typed, count, position);
  if (target) {
    check(*target >= 1 && *target <= count && *target != position);
    check(double(*target) == rounded);
  } else {
    check(!(rounded >= 1 && rounded <= count) || int(rounded) == position);
  }

  // A whole number the user could type, then the typed text as its tail.
  const int whole = int(data[0]) * 257 + data[1];
  const bool tailContinuesNumber = !typed.isEmpty() && ((typed[0] >= u'0' && typed[0] <= u'9') || typed[0] == u'.');
  if (!tailContinuesNumber) check(navigation::leadingNumber(QString::number(whole) + typed) == double(whole));
  return 0;
}
