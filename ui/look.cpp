// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look.h"

#include "ui/picturesheet.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

// The sheet of pictures ready to draw, linked into the program (ui/CMakeLists.txt).
extern "C" const char farfelume_pictures[];
extern "C" const char farfelume_pictures_end[];

namespace look {

void installFontSubstitutes() {
  // The font matching takes the first of these that is installed. Given as a list, they
  // need no look at the installed fonts now: the font database is then filled when the
  // first text is laid out, once the start window is on its way to the screen, rather than
  // before it is shown.
  QFont::insertSubstitutions(QString::fromUtf16(kFontFamily),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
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

QByteArrayView pictureSheet() { return QByteArrayView(farfelume_pictures, farfelume_pictures_end); }

QPixmap picture(const QString& name) {
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  if (ratio <= 1.0) {
    // In the painter's own format: the pixmap is the sheet's memory, neither decoded nor copied.
    const QImage ready = picturesheet::find(pictureSheet(), name);
    if (!ready.isNull()) return QPixmap::fromImage(ready, Qt::NoFormatConversion);
  }
  // QIcon picks the @2x file on high-density screens.
  const QString path = QStringLiteral(":/ui/") + name + QStringLiteral(".png");
  QPixmap pixmap(path);
  if (pixmap.isNull()) return pixmap;
  if (ratio > 1.0) {
    const QPixmap sharp = QIcon(path).pixmap(pixmap.size(), ratio);
    if (!sharp.isNull()) return sharp;
  }
  return pixmap;
}

}  // namespace look
