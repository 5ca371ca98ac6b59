#include "ui/layout.h"

#include <QImage>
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
};

QTEST_APPLESS_MAIN(TestAssets)
#include "tst_assets.moc"
