// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The own-texts reader against any file: no text holds a line break, every line break of
// the file (CR LF, a lone CR or a lone LF) ends one text, and what the program writes back
// is the file with every break made CR LF and one added after a last line without it.

#include "collection/owntextsfile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

QByteArray withCrLfBreaks(QByteArrayView bytes) {
  QByteArray out;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      out += "\r\n";
    } else {
      out += bytes[i];
    }
  }
  if (!out.isEmpty() && !out.endsWith("\r\n")) out += "\r\n";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QStringList texts = OwnTextsFile::parse(bytes);
  for (const QString& text : texts) check(!text.contains(u'\r') && !text.contains(u'\n'));
  const QByteArray written = OwnTextsFile::format(texts);
  check(written == withCrLfBreaks(bytes));
  check(OwnTextsFile::parse(written) == texts);
  check(texts.size() == written.count("\r\n"));
  return 0;
}
