// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the single-byte code page of the stored text files. Every byte value
// decodes to one character and encodes back to the same byte, including the five
// bytes the code page leaves undefined (they map to the C1 controls of the same value).
namespace cp1252 {

QString decode(QByteArrayView bytes);
// Characters the code page cannot hold become '?'.
QByteArray encode(QStringView text);
bool canEncode(QChar c);

}  // namespace cp1252

namespace cp1252 {
// The text as the file can keep it: characters of the code page stay, others become a
// close equivalent where one exists (a letter without its accent, a plain dash or space)
// and '?' otherwise. The user sees this before it is kept, so nothing changes later.
QString storable(QStringView text);
}  // namespace cp1252
