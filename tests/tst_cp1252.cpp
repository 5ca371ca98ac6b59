// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/cp1252.h"

#include <QTest>

class TestCp1252 : public QObject {
  Q_OBJECT

 private slots:
  // Every byte value decodes to one character and encodes back to the same byte.
  void everyByteRoundTrips() {
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) all[b] = char(b);
    const QString text = cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(cp1252::encode(text), all);
  }

  // The bytes that differ from Latin-1 carry the code page's own characters.
  void characters_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<QChar>("character");
    QTest::newRow("euro") << 0x80 << QChar(0x20AC);
    QTest::newRow("ellipsis") << 0x85 << QChar(0x2026);
    QTest::newRow("oe") << 0x9C << QChar(0x0153);
    QTest::newRow("right quote") << 0x92 << QChar(0x2019);
    QTest::newRow("undefined 81") << 0x81 << QChar(0x0081);
    QTest::newRow("Y diaeresis") << 0x9F << QChar(0x0178);
    QTest::newRow("e acute") << 0xE9 << QChar(0x00E9);
    QTest::newRow("degree") << 0xB0 << QChar(0x00B0);
    QTest::newRow("superscript two") << 0xB2 << QChar(0x00B2);
  }
  void characters() {
    QFETCH(int, byte);
    QFETCH(QChar, character);
    QCOMPARE(cp1252::decode(QByteArray(1, char(byte))), QString(character));
    QCOMPARE(cp1252::encode(QString(character)), QByteArray(1, char(byte)));
    QVERIFY(cp1252::canEncode(character));
  }

  // Characters outside the code page become '?'.
  void unrepresentable() {
    QCOMPARE(cp1252::encode(u"a\u0101b\u4E2D"), QByteArray("a?b?"));
    QVERIFY(!cp1252::canEncode(QChar(0x0101)));
  }
};

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
