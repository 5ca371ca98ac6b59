// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/cp1252.h"

#include <QList>

#include <array>

namespace cp1252 {
namespace {

// Bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char16_t, 32> kHighControls{{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
}};

// Only 0x80..0x9F go through the table. Every other byte keeps its own value as a code point, for
// example 0x41 decodes to U+0041.
char16_t toUnicode(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : char16_t(byte);
}

// Returns -1 when the character has no byte.
int toByte(char16_t c) {
  // The identity ranges mirror toUnicode. Anything else is found by a linear search over the 32
  // table values. Because the undefined bytes keep their own value in the table, U+0081 encodes
  // back to 0x81.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return int(0x80 + i);
  return -1;
}

}  // namespace

QString decode(QByteArrayView bytes) {
  // The result has one character per byte, and the loop writes every slot, so leaving it
  // uninitialized leaves nothing unset.
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (char byte : bytes) *out++ = QChar(toUnicode(static_cast<unsigned char>(byte)));
  return text;
}

QByteArray encode(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (QChar c : text) {
    const int byte = toByte(c.unicode());
    *out++ = static_cast<char>(byte < 0 ? '?' : byte);
  }
  return bytes;
}

bool canEncode(QChar c) { return toByte(c.unicode()) >= 0; }

namespace {

// Characters typed or pasted often enough to deserve a better stand-in than '?'.
QChar closeEquivalent(char32_t c) {
  // Any other character returns a null QChar, which storable tests with isNull.
  switch (c) {
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2015:
    case 0x2212:
      return u'-';
    case 0x2032:
    case 0x02BC:
    case 0x201B:
      return u'\'';
    case 0x2033:
    case 0x201F:
      return u'"';
    case 0x2000:
    case 0x2001:
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return u' ';
    case 0x2044:
    case 0x2215:
      return u'/';
    default:
      return {};
  }
}

bool allEncodable(const QString& text) {
  // An empty string counts as not encodable. So a character that decomposes to marks only becomes
  // '?' rather than vanishing.
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (!canEncode(c)) return false;
  return true;
}

}  // namespace

QString storable(QStringView text) {
  QString result;
  result.reserve(text.size());
  // Composing first turns a base letter plus a combining accent into the precomposed letter the
  // code page holds. toUcs4 then lets a surrogate pair be handled as one character.
  const QString composed = text.toString().normalized(QString::NormalizationForm_C);
  for (char32_t c : composed.toUcs4()) {
    // QChar holds one UTF-16 unit, so code points past the BMP skip straight to the fallbacks.
    if (c < 0x10000 && canEncode(QChar(char16_t(c)))) {
      result.append(QChar(char16_t(c)));
      continue;
    }
    if (const QChar close = closeEquivalent(c); !close.isNull()) {
      result.append(close);
      continue;
    }
    // Compatibility forms (ligatures, full-width letters) first, then the base letter of a
    // letter whose marks the code page lacks.
    const QString single = QString::fromUcs4(&c, 1);
    // Compatibility composition expands forms such as the ligature U+FB01 into "fi", so the result
    // may be longer than the input.
    const QString compatible = single.normalized(QString::NormalizationForm_KC);
    if (allEncodable(compatible)) {
      result.append(compatible);
      continue;
    }
    QString base;
    // Decomposing and dropping non-spacing marks keeps the base letter. For example U+0151 gives
    // 'o' plus a combining mark, which leaves "o".
    for (QChar d : single.normalized(QString::NormalizationForm_KD))
      if (d.category() != QChar::Mark_NonSpacing) base.append(d);
    base = base.normalized(QString::NormalizationForm_C);
    // A base that still has no byte, such as a CJK character, becomes one '?'.
    result.append(allEncodable(base) ? base : QStringLiteral("?"));
  }
  return result;
}

}  // namespace cp1252
