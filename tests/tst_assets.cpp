// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doubles.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/picturesheet.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

// Every picture the screens ask for is in the program's resources at the size their layout
// tables give it, with a twice-as-large copy for high-density screens.
class TestAssets : public QObject {
  Q_OBJECT

 private slots:
  void pictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    QSet<QString> seen;
    const auto row = [&](const QString& name, QSize size, bool transparent) {
      if (seen.contains(name)) return;
      seen.insert(name);
      QTest::newRow(qPrintable(name)) << name << size << transparent;
    };
    for (const char* screen : {"depart", "affichage", "selections", "ajout", "aide"}) {
      const layout::Form& form = layout::Form::of(QLatin1String(screen));
      // The help's background is drawn a little larger than its panel, which cuts it off.
      row(form.background(), form.background() == u"bg_aide" ? QSize(498, 374) : form.size(), false);
      for (const layout::Control& control : form.controls())
        if (control.kind == u"picture") row(control.picture, control.rect.size(), true);
    }
    // The frames of the heads' animation, at the size of the head at rest.
    const QSize head = layout::Form::of(QStringLiteral("depart"))[u"bouton_farfelume_0"].rect.size();
    for (int f = 1; f <= 35; ++f) row(QStringLiteral("tete_%1").arg(f, 2, 10, QLatin1Char('0')), head, true);
    row(QStringLiteral("icone_programme"), {32, 32}, true);
  }
  void pictures() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    const QImage normal(QStringLiteral(":/ui/%1.png").arg(name));
    const QImage sharp(QStringLiteral(":/ui/%1@2x.png").arg(name));
    QCOMPARE(normal.size(), size);
    QCOMPARE(sharp.size(), size * 2);
    if (transparent) QVERIFY(normal.hasAlphaChannel());
  }

  // The flat areas the screens draw text on are where the screens expect them.
  void paintedAreas_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("color");
    QTest::newRow("reader band") << "bg_affichage" << QRect(16, 108, 583, 136) << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("selections band") << "bg_selections" << QRect(16, 108, 583, 136) << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("own texts white") << "bg_ajout" << QRect(45, 70, 521, 131) << QColor(0xFF, 0xFF, 0xFF);
  }
  void paintedAreas() {
    QFETCH(QString, name);
    QFETCH(QRect, area);
    QFETCH(QColor, color);
    const QImage image(QStringLiteral(":/ui/%1.png").arg(name));
    for (const QPoint p : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight(), area.center()})
      QCOMPARE(image.pixelColor(p), color);
  }

  // The start screen's pictures are in the sheet ready to draw, pixel for pixel what their
  // PNG files give when they are decoded and made into pixmaps; at normal density the
  // screens get them from the sheet, without a copy, and every other picture from its file.
  void pictureSheet_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"bg_depart", "titre_programme", "titre_la_selection", "titre_du_jour", "aide"})
      QTest::newRow(name) << QString::fromLatin1(name);
    for (int i = 0; i < 10; ++i)
      QTest::newRow(qPrintable(QStringLiteral("menu_%1").arg(i))) << QStringLiteral("menu_%1").arg(i);
    for (int f = 1; f <= 35; ++f) {
      const QString name = QStringLiteral("tete_%1").arg(f, 2, 10, QLatin1Char('0'));
      QTest::newRow(qPrintable(name)) << name;
    }
  }
  void pictureSheet() {
    QFETCH(QString, name);
    const QImage ready = picturesheet::find(look::pictureSheet(), name);
    QVERIFY(!ready.isNull());
    const QImage decoded = QPixmap(QStringLiteral(":/ui/%1.png").arg(name)).toImage();
    QCOMPARE(ready.format(), decoded.format());
    QCOMPARE(ready.size(), decoded.size());
    QVERIFY(ready == decoded);
    QCOMPARE(look::picture(name).toImage(), decoded);
    QVERIFY(inSheet(look::picture(name).toImage()));
  }

  void sheetHoldsOnlyTheStartScreen() {
    QCOMPARE(picturesheet::names(look::pictureSheet()).size(), 5 + 10 + 35);
    QVERIFY(picturesheet::find(look::pictureSheet(), QStringLiteral("bg_affichage")).isNull());
    const QPixmap other = look::picture(QStringLiteral("bg_affichage"));
    QCOMPARE(other.size(), QSize(614, 399));
    QVERIFY(!inSheet(other.toImage()));
  }

  // A sheet keeps any set of pictures exactly, each found by its name; a damaged or foreign
  // block holds none.
  void sheetFormat() {
    QImage opaque(3, 2, QImage::Format_RGB32);
    opaque.fill(QColor(10, 20, 30));
    opaque.setPixelColor(2, 1, QColor(200, 100, 0));
    QImage clear(5, 1, QImage::Format_ARGB32);
    clear.fill(QColor(0, 0, 0, 0));
    clear.setPixelColor(1, 0, QColor(255, 0, 0, 128));
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(250, 240, 230)});
    indexed.fill(1);
    const QByteArray sheet = picturesheet::make(
        {{QStringLiteral("zeta"), opaque}, {QStringLiteral("alpha"), clear}, {QStringLiteral("mid"), indexed}});
    QCOMPARE(picturesheet::names(sheet),
             QStringList({QStringLiteral("alpha"), QStringLiteral("mid"), QStringLiteral("zeta")}));
    QCOMPARE(picturesheet::find(sheet, u"zeta"), opaque);
    QCOMPARE(picturesheet::find(sheet, u"alpha"), clear.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(picturesheet::find(sheet, u"mid"), indexed.convertToFormat(QImage::Format_RGB32));
    for (const QString& name : {QStringLiteral("alpha"), QStringLiteral("mid"), QStringLiteral("zeta")})
      QCOMPARE(quintptr(picturesheet::find(sheet, name).constBits()) % 64, quintptr(sheet.constData()) % 64);
    QVERIFY(picturesheet::find(sheet, u"zet").isNull());
    QVERIFY(picturesheet::find(sheet, u"zetas").isNull());
    // "zeta" comes last: 24 bytes of pixels, padded to 64.
    QVERIFY(!picturesheet::find(sheet.left(sheet.size() - 64 + 24), u"zeta").isNull());
    QVERIFY(picturesheet::find(sheet.left(sheet.size() - 64 + 23), u"zeta").isNull());
    QVERIFY(picturesheet::find(sheet.left(100), u"alpha").isNull());
    QVERIFY(picturesheet::names(sheet.left(15)).isEmpty());
    QByteArray foreign = sheet;
    foreign[0] = 'X';
    QVERIFY(picturesheet::names(foreign).isEmpty());
    QVERIFY(picturesheet::find(foreign, u"alpha").isNull());
  }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
