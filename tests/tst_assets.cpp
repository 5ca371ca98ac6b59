// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doubles.h"
#include "ui/look.h"
#include "ui/picturesheet.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

// Every picture the screens ask for is in the program's resources at its size, with a
// twice-as-large copy for high-density screens.
class TestAssets : public QObject {
  Q_OBJECT

 private slots:
  void pictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    const auto row = [](const QString& name, QSize size, bool transparent) {
      QTest::newRow(qPrintable(name)) << name << size << transparent;
    };
    row(QStringLiteral("bg_depart"), {800, 600}, false);
    for (const char* name : {"bg_affichage", "bg_selections", "bg_ajout"}) row(QLatin1String(name), {614, 399}, false);
    row(QStringLiteral("bg_aide"), {498, 374}, false);
    row(QStringLiteral("titre_programme"), {479, 65}, true);
    row(QStringLiteral("titre_la_selection"), {194, 40}, true);
    row(QStringLiteral("titre_du_jour"), {126, 40}, true);
    const QSize menu[] = {{134, 27}, {200, 37}, {185, 43}, {276, 32}, {251, 41},
                          {165, 41}, {105, 43}, {181, 44}, {151, 35}, {271, 37}};
    for (int i = 0; i < 10; ++i) row(QStringLiteral("menu_%1").arg(i), menu[i], true);
    for (int f = 1; f <= 35; ++f) row(QStringLiteral("tete_%1").arg(f, 2, 10, QLatin1Char('0')), {49, 46}, true);
    for (const char* name : {"icone_programme", "aide", "main_haut", "main_gauche", "main_droite", "main_bas",
                             "fontes_abc", "fontes_carte"})
      row(QLatin1String(name), {32, 32}, true);
    for (const char* name : {"plaque_nouveau", "plaque_ajouter", "plaque_annuler", "plaque_effacer", "plaque_terminer"})
      row(QLatin1String(name), {107, 37}, true);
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
    for (int i = 0; i < 10; ++i) QTest::newRow(qPrintable(QStringLiteral("menu_%1").arg(i))) << QStringLiteral("menu_%1").arg(i);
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
    const QByteArray sheet = picturesheet::make({{QStringLiteral("zeta"), opaque}, {QStringLiteral("alpha"), clear},
                                                 {QStringLiteral("mid"), indexed}});
    QCOMPARE(picturesheet::names(sheet), QStringList({QStringLiteral("alpha"), QStringLiteral("mid"), QStringLiteral("zeta")}));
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
