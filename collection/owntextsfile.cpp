// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/owntextsfile.h"

#include "collection/cp1252.h"
#include "collection/storedfile.h"

QString OwnTextsFile::permanentFirstText() {
  return QStringLiteral(
      "Ici commencent vos propres bêtises : cliquez sur Nouveau pour écrire la vôtre, "
      "puis sur Ajouter pour la garder !");
}

// Splits at each line break and decodes every line from Windows-1252. For example, "a\r\nb\n\nc"
// gives "a", "b", "" and "c".
QStringList OwnTextsFile::parse(QByteArrayView bytes) {
  QStringList texts;
  qsizetype start = 0;
  qsizetype i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      texts.append(cp1252::decode(bytes.sliced(start, i - start)));
      // A CR followed by LF is taken as one break, so it does not add an empty text. A lone CR or
      // a lone LF each counts as one break.
      i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // A last line with no break after it is still a text. When the bytes end on a break, start
  // equals the size and nothing is added.
  if (start < bytes.size()) texts.append(cp1252::decode(bytes.sliced(start)));
  return texts;
}

QByteArray OwnTextsFile::format(const QStringList& texts) {
  QByteArray bytes;
  // Every text gets its own CR LF, the last one included, so an empty list gives no bytes at all.
  for (const QString& text : texts) bytes += cp1252::encode(text) + "\r\n";
  return bytes;
}

QStringList OwnTextsFile::load(storedfile::Problem* problem) const {
  const storedfile::Contents contents = storedfile::read(path_, kSizeLimit);
  // The reason is passed on before parsing, because a skipped file gives empty bytes just like a
  // missing one.
  if (problem) *problem = contents.problem;
  QStringList texts = parse(contents.bytes);
  // Only a file that yields no text gets the permanent first text. A file holding just "\r\n"
  // parses to one empty text and keeps it.
  if (texts.isEmpty()) texts.append(permanentFirstText());
  return texts;
}

bool OwnTextsFile::save(const QStringList& texts, storedfile::Problem* problem) const {
  // The size limit is checked by storedfile::write on the formatted bytes, so a list that would
  // grow past it is refused whole.
  return storedfile::write(path_, format(texts), kSizeLimit, problem);
}
