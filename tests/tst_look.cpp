#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

class TestLook : public QObject {
  Q_OBJECT

 private slots:
  // The program's typeface is drawn with the first of its substitutes that is installed,
  // in the order Liberation Sans, Arimo, DejaVu Sans.
  void typefaceTakesTheFirstInstalledSubstitute() {
    look::installFontSubstitutes();
    const QStringList installed = QFontDatabase::families();
    QString expected;
    for (const QString& candidate : {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")}) {
      if (installed.contains(candidate)) {
        expected = candidate;
        break;
      }
    }
    if (expected.isEmpty()) QSKIP("none of the substitutes is installed");
    for (const qreal size : {look::kSmall, look::kMedium, look::kLarge})
      QCOMPARE(QFontInfo(look::font(size, true)).family(), expected);
  }

  // Every picture of ui/assets is compiled into the program and loads at its own size:
  // a build that compiled the pictures' resource file while it was still being written
  // gave a program without any picture.
  void everyPictureIsInTheProgram() {
    const QDir assets(qEnvironmentVariable("FARFELUME_SOURCE_DIR") + QStringLiteral("/ui/assets"));
    const QStringList files = assets.entryList({QStringLiteral("*.png")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) {
      const QSize size = QImageReader(assets.filePath(file)).size();
      const QPixmap compiled(QStringLiteral(":/ui/") + file);
      QVERIFY2(!compiled.isNull(), qPrintable(file));
      QCOMPARE(compiled.size(), size);
      if (!file.contains(u'@')) QVERIFY(!look::picture(file.chopped(4)).isNull());
    }
  }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
