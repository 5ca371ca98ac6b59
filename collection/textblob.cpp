// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/textblob.h"

#include <cstring>

namespace textblob {

namespace {

constexpr char kMagic[4] = {'F', 'M', 'T', 'X'};
constexpr qsizetype kHeaderWords = 4;

// Writes the word in the machine's own byte order, which is the order tablesOf reads it back in.
void appendWord(QByteArray& bytes, quint32 word) { bytes.append(reinterpret_cast<const char*>(&word), sizeof word); }

// The tables of a block, checked once: every index and start in range and in order.
struct Tables {
  const quint32* first = nullptr;
  const quint32* start = nullptr;
  const char16_t* units = nullptr;
  quint32 lists = 0;
};

Tables tablesOf(QByteArrayView blob) {
  // A default Tables has lists 0, which listCount reports as 0 and list() treats as having no such
  // list.
  if (blob.size() < kHeaderWords * 4 || std::memcmp(blob.data(), kMagic, 4) != 0) return {};
  // The block is made by the program's own build, in the program's own alignment.
  if (reinterpret_cast<quintptr>(blob.data()) % alignof(quint32) != 0) return {};
  const auto* words = reinterpret_cast<const quint32*>(blob.data());
  if (words[1] != kVersion) return {};
  const quint32 lists = words[2];
  const quint32 texts = words[3];
  // With L = 2 and T = 3, this is 4 + 3 + 4 = 11 words, so the characters begin at byte 44.
  const qsizetype tableWords = kHeaderWords + qsizetype(lists) + 1 + qsizetype(texts) + 1;
  // The caps on both counts bound the table sizes before the block is checked to be long enough to
  // hold them.
  if (lists > 0xFFFF || texts > 0xFFFFFF || blob.size() < tableWords * 4) return {};
  Tables tables;
  tables.lists = lists;
  tables.first = words + kHeaderWords;
  tables.start = tables.first + lists + 1;
  tables.units = reinterpret_cast<const char16_t*>(words + tableWords);
  const qsizetype units = (blob.size() - tableWords * 4) / 2;
  // first[L] = T keeps every text index inside start[], and start[T] within the units keeps every
  // text inside the block.
  if (tables.first[0] != 0 || tables.first[lists] != texts || tables.start[0] != 0 ||
      tables.start[texts] > quint64(units))
    return {};
  // Both tables must never decrease, so the unsigned differences taken in list() cannot wrap
  // around.
  for (quint32 i = 0; i < lists; ++i)
    if (tables.first[i] > tables.first[i + 1]) return {};
  for (quint32 i = 0; i < texts; ++i)
    if (tables.start[i] > tables.start[i + 1]) return {};
  return tables;
}

}  // namespace

QByteArray make(const QList<QStringList>& lists) {
  quint32 texts = 0;
  for (const QStringList& list : lists) texts += quint32(list.size());
  QByteArray bytes;
  bytes.append(kMagic, 4);
  appendWord(bytes, kVersion);
  appendWord(bytes, quint32(lists.size()));
  appendWord(bytes, texts);
  quint32 first = 0;
  appendWord(bytes, first);
  // These are running sums of list sizes. Lists of 2 and 1 texts write first = 0, 2, 3.
  for (const QStringList& list : lists) appendWord(bytes, first += quint32(list.size()));
  quint32 start = 0;
  appendWord(bytes, start);
  for (const QStringList& list : lists)
    for (const QString& text : list) appendWord(bytes, start += quint32(text.size()));
  for (const QStringList& list : lists)
    for (const QString& text : list) bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return bytes;
}

int listCount(QByteArrayView blob) { return int(tablesOf(blob).lists); }

QStringList list(QByteArrayView blob, int index) {
  const Tables tables = tablesOf(blob);
  // An invalid block has lists 0, so every index fails this test and an empty list is returned.
  if (index < 0 || quint32(index) >= tables.lists) return {};
  QStringList texts;
  texts.reserve(tables.first[index + 1] - tables.first[index]);
  // Each string wraps its slice of the block without copying it.
  for (quint32 t = tables.first[index]; t < tables.first[index + 1]; ++t)
    texts.append(QString::fromRawData(reinterpret_cast<const QChar*>(tables.units + tables.start[t]),
                                      tables.start[t + 1] - tables.start[t]));
  return texts;
}

}  // namespace textblob
