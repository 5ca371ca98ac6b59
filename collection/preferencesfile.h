// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/storedfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The typeface of the reading screens and the font cursor that goes with it.
struct DisplayPreferences {
  // The readable typeface, which is also what a missing or damaged file gives.
  static constexpr char16_t kReadableFont[] = u"MS Sans Serif";

  QString fontName = QString::fromUtf16(kReadableFont);
  qint16 fontIndex = 0;

  friend bool operator==(const DisplayPreferences&, const DisplayPreferences&) = default;
};

// "8.bin": two CRLF-ended lines, the font name between double quotes, then the cursor in
// decimal. Fields may also be separated by a comma on one line; blanks before a field are
// skipped. Anything else (no name, no cursor, a negative or too large cursor) reads as
// the readable typeface with cursor 0, and so does a file larger than kSizeLimit or one
// that is not a regular file, which is never written over.
class PreferencesFile {
 public:
  static constexpr qint64 kSizeLimit = 512;

  explicit PreferencesFile(QString path) : path_(std::move(path)) {}

  // `problem` tells a file that could not be read from a missing or damaged one.
  DisplayPreferences read(storedfile::Problem* problem = nullptr) const;
  // False when the file was left as it was.
  bool write(const DisplayPreferences& preferences, storedfile::Problem* problem = nullptr) const;

  static std::optional<DisplayPreferences> parse(QByteArrayView bytes);
  static QByteArray format(const DisplayPreferences& preferences);

 private:
  QString path_;
};
