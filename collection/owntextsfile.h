// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/storedfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// "44.bin": the user's own texts, one per line, Windows-1252, each line ended by CR LF.
// The first line is the permanent first text, which the own-texts screen never deletes.
// A file larger than kSizeLimit, or one that is not a regular file, reads as a missing
// one and is never written over; texts that would make the file larger are not saved.
class OwnTextsFile {
 public:
  // Some megabytes: any text such a file holds is shown at once (the own-texts box).
  static constexpr qint64 kSizeLimit = 8 * 1024 * 1024;

  // What a missing, unreadable or empty file gives, so the screen always has a first text.
  static QString permanentFirstText();

  explicit OwnTextsFile(QString path) : path_(std::move(path)) {}

  // `problem` tells a file that could not be read from a missing or empty one.
  QStringList load(storedfile::Problem* problem = nullptr) const;
  // False when the file was left as it was.
  bool save(const QStringList& texts, storedfile::Problem* problem = nullptr) const;

  // A line ends at CR (a LF right after it belongs to the break) or at a lone LF. A last
  // line without a break is still a text; a final break adds no empty text after it.
  static QStringList parse(QByteArrayView bytes);
  static QByteArray format(const QStringList& texts);

 private:
  QString path_;
};
