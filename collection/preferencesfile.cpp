// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/preferencesfile.h"

#include "collection/cp1252.h"
#include "collection/storedfile.h"

#include <limits>

namespace {

// Reads delimited fields the way the file has always been read: a field ends at a comma
// or a line end; a field that opens with a double quote runs to the next double quote.
class FieldReader {
 public:
  explicit FieldReader(QByteArrayView bytes) : bytes_(bytes) {}

  std::optional<QByteArray> next() {
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
    if (pos_ >= bytes_.size()) return std::nullopt;
    QByteArray value;
    if (bytes_[pos_] == '"') {
      const qsizetype close = bytes_.indexOf('"', pos_ + 1);
      if (close < 0) return std::nullopt;
      value = bytes_.sliced(pos_ + 1, close - pos_ - 1).toByteArray();
      pos_ = close + 1;
      while (pos_ < bytes_.size() && !isEnd(bytes_[pos_])) ++pos_;
    } else {
      const qsizetype start = pos_;
      while (pos_ < bytes_.size() && !isEnd(bytes_[pos_])) ++pos_;
      value = bytes_.sliced(start, pos_ - start).toByteArray().trimmed();
    }
    skipDelimiter();
    return value;
  }

 private:
  static bool isEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }
  void skipDelimiter() {
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }

  QByteArrayView bytes_;
  qsizetype pos_ = 0;
};

}  // namespace

std::optional<DisplayPreferences> PreferencesFile::parse(QByteArrayView bytes) {
  FieldReader fields(bytes);
  const std::optional<QByteArray> name = fields.next();
  const std::optional<QByteArray> cursor = fields.next();
  if (!name || name->isEmpty() || !cursor) return std::nullopt;
  bool ok = false;
  const int index = cursor->toInt(&ok);
  if (!ok || index < 0 || index > std::numeric_limits<qint16>::max()) return std::nullopt;
  return DisplayPreferences{cp1252::decode(*name), static_cast<qint16>(index)};
}

QByteArray PreferencesFile::format(const DisplayPreferences& preferences) {
  QString name = preferences.fontName;
  name.remove(u'"');  // a quote would end the field early when read back
  return '"' + cp1252::encode(name) + "\"\r\n" + QByteArray::number(preferences.fontIndex) + "\r\n";
}

DisplayPreferences PreferencesFile::read(storedfile::Problem* problem) const {
  const storedfile::Contents contents = storedfile::read(path_, kSizeLimit);
  if (problem) *problem = contents.problem;
  return parse(contents.bytes).value_or(DisplayPreferences{});
}

bool PreferencesFile::write(const DisplayPreferences& preferences, storedfile::Problem* problem) const {
  return storedfile::write(path_, format(preferences), kSizeLimit, problem);
}
