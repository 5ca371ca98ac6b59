// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// farfelume-prepare: run by the build, it makes the forms in which the program carries its
// texts and the start screen's pictures, so that start-up has nothing to parse or decode.
//
//   farfelume-prepare texts OUTPUT 0.json 1.json ...     one list per file, in this order
//   farfelume-prepare pictures OUTPUT a.png b.png ...    each picture under its base name
//
// A text file is a JSON array of strings. A file that cannot be read or is not such an array
// stops the build with a message naming it: the program would otherwise lack those texts.

#include "collection/textblob.h"
#include "ui/picturesheet.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace {

int failure(const QString& message) {
  std::fprintf(stderr, "farfelume-prepare: %s\n", qPrintable(message));
  return 1;
}

std::optional<QStringList> readTexts(const QString& path, QString* problem) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *problem = path + QStringLiteral(": ") + file.errorString();
    return std::nullopt;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) {
    *problem = path + QStringLiteral(": %1 at byte %2").arg(error.errorString()).arg(error.offset);
    return std::nullopt;
  }
  if (!document.isArray()) {
    *problem = path + QStringLiteral(": not an array of texts");
    return std::nullopt;
  }
  QStringList texts;
  const QJsonArray array = document.array();
  for (qsizetype i = 0; i < array.size(); ++i) {
    if (!array.at(i).isString()) {
      *problem = path + QStringLiteral(": entry %1 is not a string").arg(i + 1);
      return std::nullopt;
    }
    texts.append(array.at(i).toString());
  }
  return texts;
}

bool write(const QString& path, const QByteArray& bytes, QString* problem) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  *problem = path + QStringLiteral(": ") + file.errorString();
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  if (arguments.size() < 2 || (arguments[0] != QLatin1String("texts") && arguments[0] != QLatin1String("pictures")))
    return failure(QStringLiteral("usage: farfelume-prepare texts|pictures OUTPUT INPUT..."));
  const QString output = arguments[1];
  const QStringList inputs = arguments.mid(2);
  QString problem;

  if (arguments[0] == QLatin1String("texts")) {
    QList<QStringList> lists;
    for (const QString& input : inputs) {
      const std::optional<QStringList> texts = readTexts(input, &problem);
      if (!texts) return failure(problem);
      lists.append(*texts);
    }
    return write(output, textblob::make(lists), &problem) ? 0 : failure(problem);
  }

  QList<std::pair<QString, QImage>> pictures;
  for (const QString& input : inputs) {
    const QString name = QFileInfo(input).completeBaseName();
    if (name.size() >= picturesheet::kNameSize || name.toLatin1() != name.toUtf8())
      return failure(input +
                     QStringLiteral(": the name must be ASCII and shorter than %1").arg(picturesheet::kNameSize));
    const QImage image(input);
    if (image.isNull()) return failure(input + QStringLiteral(": not a picture"));
    pictures.append({name, image});
  }
  return write(output, picturesheet::make(pictures), &problem) ? 0 : failure(problem);
}
