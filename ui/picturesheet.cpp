// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picturesheet.h"

#include <algorithm>
#include <cstring>

namespace picturesheet {

namespace {

constexpr char kMagic[4] = {'F', 'M', 'P', 'S'};
constexpr qsizetype kAlignment = 64;

struct Header {
  char magic[4];
  quint32 version;
  quint32 count;
  quint32 reserved;
};

// Forty name bytes and four 32-bit words put offset at byte 56, on its 8-byte boundary, so no
// padding arises.
struct Entry {
  char name[kNameSize];
  quint32 width;
  quint32 height;
  quint32 bytesPerLine;
  quint32 format;
  quint64 offset;
};
// Header and entries are copied and read byte for byte, so any padding would shift every field.
static_assert(sizeof(Header) == 16 && sizeof(Entry) == 64);

// Rounds up to the next multiple of 64: 16 + 3 × 64 = 208 becomes 256, and 256 stays 256.
qsizetype aligned(qsizetype at) { return (at + kAlignment - 1) / kAlignment * kAlignment; }

QImage::Format readyFormat(const QImage& image) {
  return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// The entries of a sheet, or none when it is not in this layout.
std::pair<const Entry*, quint32> entriesOf(QByteArrayView sheet) {
  // Entries are read in place, so the data must sit on Entry's alignment. The count check keeps
  // every entry inside the sheet: 144 bytes allow at most two.
  if (sheet.size() < qsizetype(sizeof(Header)) || reinterpret_cast<quintptr>(sheet.data()) % alignof(Entry) != 0)
    return {};
  const auto* header = reinterpret_cast<const Header*>(sheet.data());
  if (std::memcmp(header->magic, kMagic, 4) != 0 || header->version != kVersion ||
      header->count > (sheet.size() - sizeof(Header)) / sizeof(Entry))
    return {};
  return {reinterpret_cast<const Entry*>(header + 1), header->count};
}

QString nameOf(const Entry& entry) { return QString::fromLatin1(entry.name, qstrnlen(entry.name, kNameSize)); }

}  // namespace

QByteArray make(QList<std::pair<QString, QImage>> pictures) {
  // The pictures are sorted by name so that find can search by halves. For ASCII names this order
  // matches the byte comparison that find uses.
  std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QByteArray bytes(aligned(qsizetype(sizeof(Header) + pictures.size() * sizeof(Entry))), '\0');
  Header header{};
  std::memcpy(header.magic, kMagic, 4);
  header.version = kVersion;
  header.count = quint32(pictures.size());
  std::memcpy(bytes.data(), &header, sizeof header);
  for (qsizetype i = 0; i < pictures.size(); ++i) {
    const QByteArray name = pictures[i].first.toLatin1();
    const QImage image = pictures[i].second.convertToFormat(readyFormat(pictures[i].second));
    Entry entry{};
    // At most kNameSize - 1 bytes are copied, so each stored name keeps a terminating zero.
    std::memcpy(entry.name, name.constData(), std::min<qsizetype>(name.size(), kNameSize - 1));
    entry.width = quint32(image.width());
    entry.height = quint32(image.height());
    entry.bytesPerLine = quint32(image.bytesPerLine());
    entry.format = quint32(image.format());
    // The size is a multiple of 64 here, since the header block and each picture before are padded
    // to one.
    entry.offset = quint64(bytes.size());
    std::memcpy(bytes.data() + sizeof(Header) + i * sizeof(Entry), &entry, sizeof entry);
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    bytes.append(aligned(bytes.size()) - bytes.size(), '\0');
  }
  return bytes;
}

QImage find(QByteArrayView sheet, QStringView name) {
  // A sheet not in this layout gives no entries, so the search finds nothing and a null image
  // comes back.
  const auto [entries, count] = entriesOf(sheet);
  const QByteArray wanted = name.toLatin1();
  const Entry* end = entries + count;
  const Entry* entry = std::lower_bound(entries, end, wanted, [](const Entry& e, const QByteArray& n) {
    return qstrncmp(e.name, n.constData(), kNameSize) < 0;
  });
  if (entry == end || qstrncmp(entry->name, wanted.constData(), kNameSize) != 0) return {};
  const auto format = QImage::Format(entry->format);
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
  const quint64 size = quint64(entry->bytesPerLine) * entry->height;
  // The pixels must lie wholly within the sheet, compared by subtraction so that a large offset
  // cannot wrap around, and each line must hold width pixels of four bytes.
  if (entry->offset % kAlignment != 0 || entry->offset > quint64(sheet.size()) ||
      size > quint64(sheet.size()) - entry->offset || entry->bytesPerLine < quint64(entry->width) * 4)
    return {};
  return QImage(reinterpret_cast<const uchar*>(sheet.data()) + entry->offset, int(entry->width), int(entry->height),
                qsizetype(entry->bytesPerLine), format);
}

QStringList names(QByteArrayView sheet) {
  const auto [entries, count] = entriesOf(sheet);
  QStringList list;
  for (quint32 i = 0; i < count; ++i) list.append(nameOf(entries[i]));
  return list;
}

}  // namespace picturesheet
