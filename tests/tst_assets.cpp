#include "ui/look.h"

#include <QImage>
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
};

QTEST_APPLESS_MAIN(TestAssets)
#include "tst_assets.moc"
