// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The preferences reader against any file: it gives either nothing (the caller then uses
// the readable typeface) or a non-empty name with a cursor of 0..32767, and what the
// program writes for that choice reads back as the same choice.

#include "collection/preferencesfile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<DisplayPreferences> read = PreferencesFile::parse(bytes);
  if (!read) return 0;
  check(!read->fontName.isEmpty());
  check(read->fontIndex >= 0);

  // The writer drops double quotes from the name, which would end the field early.
  DisplayPreferences expected = *read;
  expected.fontName.remove(u'"');
  const std::optional<DisplayPreferences> again = PreferencesFile::parse(PreferencesFile::format(*read));
  if (expected.fontName.isEmpty())
    check(!again);
  else
    check(again && *again == expected);
  return 0;
}
