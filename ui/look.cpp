#include "ui/look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace look {

void installFontSubstitutes() {
  const QString family = QString::fromUtf16(kFontFamily);
  const QStringList installed = QFontDatabase::families();
  for (const QString& candidate : {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("DejaVu Sans")}) {
    if (installed.contains(candidate)) {
      QFont::insertSubstitution(family, candidate);
      return;
    }
  }
}

QFont font(qreal pointSize, bool bold) {
  QFont f(QString::fromUtf16(kFontFamily));
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

void setTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

QLabel* label(QWidget* parent, const QString& objectName, const QRect& geometry, const QString& text,
              const QFont& font, const QColor& color, Qt::Alignment alignment) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(objectName);
  l->setGeometry(geometry);
  l->setFont(font);
  l->setAlignment(alignment);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setAutoFillBackground(false);
  l->setTextFormat(Qt::PlainText);
  setTextColor(l, color);
  return l;
}

QString shown(QString caption) { return caption.replace(u'\r', u'\n'); }

void placePicture(QLabel* label, const QPoint& position, const QString& name) {
  const QPixmap pixmap = picture(name);
  label->setPixmap(pixmap);
  label->setGeometry(QRect(position, pixmap.isNull() ? QSize(32, 32) : pixmap.deviceIndependentSize().toSize()));
}

QIcon programIcon() {
  // The 32-pixel picture is drawn for that size; the larger ones come from the drawing.
  QIcon icon(QStringLiteral(":/ui/icone_programme.png"));
  for (int size : {48, 64, 128, 256}) icon.addFile(QStringLiteral(":/ui/icons/farfelume-%1.png").arg(size));
  return icon;
}

QPixmap picture(const QString& name) {
  // QIcon picks the @2x file on high-density screens.
  const QString path = QStringLiteral(":/ui/") + name + QStringLiteral(".png");
  QPixmap pixmap(path);
  if (pixmap.isNull()) return pixmap;
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  if (ratio > 1.0) {
    const QPixmap sharp = QIcon(path).pixmap(pixmap.size(), ratio);
    if (!sharp.isNull()) return sharp;
  }
  return pixmap;
}

}  // namespace look
