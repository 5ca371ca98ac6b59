// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look.h"

#include "ui/layout.h"
#include "ui/picturesheet.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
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
  QFont::insertSubstitutions(QString::fromUtf16(kFontFamily), {QStringLiteral("Liberation Sans"),
                                                               QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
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

QFont font(const layout::Control& control) { return font(pointSize(control.font), control.bold); }

QColor colour(const QString& name) {
  if (name == u"windowText") return QApplication::palette().color(QPalette::WindowText);
  if (name == u"buttonText") return QApplication::palette().color(QPalette::ButtonText);
  return QColor::fromString(name);
}

namespace {

Qt::Alignment alignment(const QString& words) {
  static const QHash<QString, Qt::Alignment> kWords{
      {QStringLiteral("left"), Qt::AlignLeft},       {QStringLiteral("hcenter"), Qt::AlignHCenter},
      {QStringLiteral("right"), Qt::AlignRight},     {QStringLiteral("top"), Qt::AlignTop},
      {QStringLiteral("vcenter"), Qt::AlignVCenter}, {QStringLiteral("bottom"), Qt::AlignBottom},
      {QStringLiteral("center"), Qt::AlignCenter}};
  Qt::Alignment result;
  for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) result |= kWords.value(word);
  if (!(result & Qt::AlignHorizontal_Mask)) result |= Qt::AlignLeft;
  if (!(result & Qt::AlignVertical_Mask)) result |= Qt::AlignTop;
  return result;
}

}  // namespace

void placeWidget(QWidget* widget, const layout::Control& control) {
  widget->setObjectName(control.name);
  widget->setGeometry(control.rect);
  if (!control.font.isEmpty()) widget->setFont(font(control));
  if (!control.colour.isEmpty()) setTextColor(widget, colour(control.colour));
  if (!control.toolTip.isEmpty()) widget->setToolTip(control.toolTip);
  if (control.hidden) widget->hide();
}

void placeCaption(QLabel* label, const layout::Control& control) {
  placeWidget(label, control);
  label->setTextFormat(Qt::PlainText);
  label->setText(control.text);
  label->setAlignment(alignment(control.align));
  label->setWordWrap(control.wrap);
  if (control.fit) fitToText(label);
}

QLabel* label(QWidget* parent, const layout::Control& control) {
  auto* l = new QLabel(parent);
  l->setAttribute(Qt::WA_TranslucentBackground);
  if (control.picture.isEmpty()) {
    placeCaption(l, control);
  } else {
    placeWidget(l, control);
    placePicture(l, control.rect.topLeft(), control.picture);
  }
  if (control.bordered) {
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
  }
  return l;
}

void fitToText(QLabel* label) {
  const QSize text = label->sizeHint();
  QRect box = label->geometry();
  if (text.width() > box.width()) {
    const int grow = text.width() - box.width();
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
      box.adjust(-grow / 2, 0, grow - grow / 2, 0);
    else if (horizontal & Qt::AlignRight)
      box.adjust(-grow, 0, 0, 0);
    else
      box.adjust(0, 0, grow, 0);
  }
  if (text.height() > box.height()) box.setHeight(text.height());
  label->setGeometry(box);
}

QString shown(QString caption) {
  caption.replace(u'\r', u'\n');
  // In French the space before ; : ! ? belongs to the mark: a no-break space keeps the
  // mark on its word's line, so no line of a wrapped text starts with it.
  for (qsizetype i = 1; i < caption.size(); ++i) {
    const QChar mark = caption.at(i);
    if (caption.at(i - 1) == u' ' && (mark == u';' || mark == u':' || mark == u'!' || mark == u'?'))
      caption[i - 1] = QChar(0x00A0);
  }
  return caption;
}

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
