// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Pictures ready to draw: decoded at build time (from ui/assets/*.png), in the pixel format
// the painter draws from (32-bit RGB, or premultiplied ARGB for those with transparency),
// and linked into the program in one block. A picture taken from the sheet is an image over
// the block's own bytes: showing it decodes and copies nothing.
//
// Layout, in the byte order of the machine that builds and runs the program:
//   "FMPS", version, number of pictures N, 0                      (four 32-bit words)
//   N entries, sorted by name: the name (kNameSize bytes, zero-padded), width, height,
//     bytes per line, pixel format (32-bit words), where the pixels start (64-bit)
//   the pixels of each picture, each starting at a multiple of 64 bytes
namespace picturesheet {

inline constexpr quint32 kVersion = 1;
inline constexpr int kNameSize = 40;

// `pictures`: names (ASCII, shorter than kNameSize) and images, converted as above.
QByteArray make(QList<std::pair<QString, QImage>> pictures);

// The picture `name` over the bytes of `sheet`, which must outlive it and stay where it is;
// a null image when the sheet holds no such picture or is not in this layout.
QImage find(QByteArrayView sheet, QStringView name);
QStringList names(QByteArrayView sheet);

}  // namespace picturesheet
