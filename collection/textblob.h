// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

// The built-in texts as the program carries them: lists of texts made into one block of
// bytes at build time (from collection/texts/N.json) and linked into the program as they
// are. Start-up then parses nothing: a list is its count and, for each text, a string that
// points into the block, whose characters are only read when the text is shown or searched.
//
// Layout, in the byte order of the machine that builds and runs the program:
//   "FMTX", version, number of lists L, number of texts T      (four 32-bit words)
//   first[L + 1]  the index of each list's first text; first[L] = T
//   start[T + 1]  where each text starts, in UTF-16 code units from the characters
//   the characters of all texts in UTF-16, one after another, without terminators
namespace textblob {

inline constexpr quint32 kVersion = 1;

QByteArray make(const QList<QStringList>& lists);

// The number of lists, or 0 when `blob` is not in this layout.
int listCount(QByteArrayView blob);
// List `index` of `blob`, its strings pointing into `blob`, which must outlive them and stay
// where it is (the program's own block lives as long as the program). Empty when the block
// is not in this layout or has no such list.
QStringList list(QByteArrayView blob, int index);

}  // namespace textblob
