// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/storedfile.h"

#include <QString>
#include <QStringList>

#include <functional>

class Dialogs;
class QWidget;

// What the leaving sequence of a screen could not keep, told to the user once, in one
// message over the screen being left: a line for each thing lost (the marks, the
// typeface, the own texts) with its file and the reason in plain words, then where the
// files are. The files themselves stay as they were.
//
// A file that could not be read when the screen was entered is never saved over: the
// screen worked without what it holds, and saving would throw that away.
class SaveReport {
 public:
  enum class What { Marks, Typeface, OwnTexts };

  explicit SaveReport(QString folder) : folder_(std::move(folder)) {}

  // Saves with `save` unless `whenRead`, the problem met when the file was read on entry,
  // says the file was not read; notes what was not kept.
  void save(What what, const QString& path, storedfile::Problem whenRead,
            const std::function<bool(storedfile::Problem*)>& save);
  // Notes that `what` was not kept, for `problem`; None notes nothing.
  void note(What what, const QString& path, storedfile::Problem problem);

  bool isEmpty() const { return lines_.isEmpty(); }
  static QString title();
  QString prompt() const;
  // The message, when something was not kept.
  void tell(Dialogs& dialogs, QWidget* screen) const;

  // The reason in plain words, naming the file.
  static QString reason(storedfile::Problem problem, const QString& fileName);

 private:
  QString folder_;
  QStringList lines_;
};
