// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Screen mock-ups for checking the artwork by eye: each background with the
// screen's controls at the places of its layout table (ui/layouts), showing sample
// texts, plus contact sheets of the heads, icons, lettering and plates. Hot zones
// over painted plates are outlined in dotted red so their fit can be checked.
#include "collection/catalogue.h"
#include "scenery.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <cstdio>

namespace art {

namespace {

// Offscreen canvas for one screen mock-up. The painter is begun on the image in the constructor
// and ended in save, so every drawing call must fall between the two. Callers give coordinates in
// the layout's own units, and the painter's scale turns them into pixels.
struct Mock {
  QString dir;
  double scale;
  QImage img;
  QPainter p;

  // The image is the layout size times the scale, rounded: a 100 x 50 layout at scale 2 gives 200
  // x 100 pixels. It is filled black first, so any gap in the background shows. The background is
  // then drawn at the origin, under every control.
  Mock(const QString& assetDir, const QString& bg, QSize size, double s) : dir(assetDir), scale(s) {
    img = QImage(QSize(qRound(size.width() * s), qRound(size.height() * s)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    p.begin(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(s, s);
    picture(bg, 0, 0);
  }
  QImage load(const QString& name) const {
    // Any scale above 1 reads the double-size file. A file that fails to load is reported on
    // stderr and gives a null image, so one missing picture does not stop the preview.
    const QString file = QDir(dir).filePath(name + (scale > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    QImage i(file);
    if (i.isNull()) std::fprintf(stderr, "missing %s\n", qPrintable(file));
    return i;
  }
  void picture(const QString& name, double x, double y) {
    const QImage i = load(name);
    // Dividing by the scale keeps the picture at its logical size. A 958-pixel-wide @2x file
    // becomes 479 units, and the painter's scale of 2 turns that back into 958 pixels, so nothing
    // is resampled.
    p.drawImage(QRectF(x, y, i.width() / scale, i.height() / scale), i);
  }
  void text(const QRectF& r, const QString& t, double px, bool bold, const QColor& col,
            int align = Qt::AlignLeft | Qt::AlignTop) {
    p.setFont(uiFont(px, bold));
    p.setPen(col);
    // Labels sized to their text do not wrap; the others do.
    const bool oneLine = r.height() < 20 && !t.contains(QLatin1Char('\n'));
    // For example, a 15-unit-high label with no newline is drawn on one line and may run past its
    // box. A 40-unit box, or any text with a newline, wraps within the box.
    p.drawText(r, oneLine ? (align | Qt::TextDontClip) : (align | Qt::TextWordWrap), t);
  }
  // The half-unit inset puts a 1-unit pen on pixel centres, so the frame stays inside the
  // rectangle at scale 1.
  void border(const QRectF& r, const QColor& col = Qt::black) {
    p.setPen(QPen(col, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  void zone(const QRectF& r) {
    // A translucent red dotted frame marks a hot zone without hiding the plate painted under it.
    p.setPen(QPen(QColor(255, 40, 40, 200), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  void field(const QRectF& r, const QString& t = QString(), const QColor& col = Qt::black, bool bold = false) {
    // A white field with a sunken edge. Grey and dark lines run only along the top and left, one
    // unit apart, which gives the inset look.
    p.fillRect(r, Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.topRight() + QPointF(-0.5, 0.5));
    p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.bottomLeft() + QPointF(0.5, -0.5));
    p.setPen(QColor(40, 40, 40));
    p.drawLine(r.topLeft() + QPointF(1.5, 1.5), r.topRight() + QPointF(-1.5, 1.5));
    p.drawLine(r.topLeft() + QPointF(1.5, 1.5), r.bottomLeft() + QPointF(1.5, -1.5));
    // The text sits 3 units from the left and 2 from the top, at a fixed 11 px, whatever font the
    // control's table names.
    if (!t.isEmpty()) text(r.adjusted(3, 2, -2, -1), t, 11, bold, col);
  }
  void check(double x, double y, bool ticked) {
    // A 12 x 13 field serves as the box. The tick is two strokes meeting at (x+5, y+9).
    field(QRectF(x, y, 12, 13));
    if (ticked) {
      p.setPen(QPen(Qt::black, 1.6));
      p.drawLine(QPointF(x + 3, y + 6.5), QPointF(x + 5, y + 9));
      p.drawLine(QPointF(x + 5, y + 9), QPointF(x + 9.5, y + 3.5));
    }
  }
  void bar(const QRectF& r, double fraction) {
    p.fillRect(r, QColor(230, 230, 230));
    // The fill starts 2 units inside the frame and is not clamped. A 104-unit bar at 0.37 fills
    // (104 - 4) * 0.37 = 37 units.
    p.fillRect(QRectF(r.left() + 2, r.top() + 2, (r.width() - 4) * fraction, r.height() - 4), QColor(60, 110, 200));
    border(r, QColor(120, 120, 120));
  }
  bool save(const QString& file) {
    // The painter is ended before saving, so the image is no longer being painted when it is
    // written. The Mock cannot draw afterwards.
    p.end();
    return img.save(file);
  }
};

// Long body text used in the preview screens, so wrapping and overflow in the text areas can be
// judged.
const QString sample = QString::fromUtf8(
    "Un élève, interrogé sur les volcans : « Quand un volcan se réveille, il faut vite lui préparer son café, "
    "sinon il fait éruption. » Son voisin ajoute que la lave, ça tache.");

// What a screen shows while it is used, where its table gives the text it holds at first.
struct Showing {
  // Texts keyed by control name. A control that is not listed keeps the text from its table.
  QHash<QString, QString> texts;
  QSet<QString> ticked;  // check boxes
  QSet<QString> shown;   // controls hidden at first
  // Picture names keyed by control name, which replace the picture named in the table.
  QHash<QString, QString> pictures;
  // Fraction of every progress bar that is filled.
  double progress = 0.37;
};

QColor colourOf(const QString& name) {
  // The system's own colours of text, as a desktop usually has them.
  if (name == QLatin1String("windowText") || name == QLatin1String("buttonText")) return Qt::black;
  // Any other name is handed to QColor as a colour name or a #-hex string.
  return QColor::fromString(name);
}

int alignmentOf(const QString& words) {
  // Words are applied in order, so a later word overrides an earlier one. "center right" gives
  // AlignRight | AlignVCenter, and an empty string leaves left and top.
  int h = Qt::AlignLeft, v = Qt::AlignTop;
  for (const QString& w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (w == QLatin1String("center"))
      h = Qt::AlignHCenter, v = Qt::AlignVCenter;
    else if (w == QLatin1String("hcenter"))
      h = Qt::AlignHCenter;
    else if (w == QLatin1String("right"))
      h = Qt::AlignRight;
    else if (w == QLatin1String("vcenter"))
      v = Qt::AlignVCenter;
  }
  return h | v;
}

// A control as the screen draws it, from its layout table.
void draw(Mock& m, const layout::Control& c, const Showing& showing) {
  // A hidden control is drawn only when the Showing names it in shown.
  if (c.hidden && !showing.shown.contains(c.name)) return;
  const QString text = showing.texts.value(c.name, c.text);
  // The program's typeface in points, drawn here in pixels at 96 dots per inch.
  const double px = look::pointSize(c.font) * 96 / 72;
  // The control's kind string chooses how it is drawn. A kind not handled here draws nothing.
  if (c.kind == QLatin1String("picture")) {
    m.picture(showing.pictures.value(c.name, c.picture), c.rect.x(), c.rect.y());
  } else if (c.kind == QLatin1String("label")) {
    // A bordered label takes its border colour when one is given, and its text colour otherwise.
    // An unbordered label gets no frame, even when it has a border colour.
    if (!c.border.isEmpty() && c.bordered)
      m.border(c.rect, colourOf(c.border));
    else if (c.bordered)
      m.border(c.rect, colourOf(c.colour));
    m.text(c.rect, text, px, c.bold, colourOf(c.colour), alignmentOf(c.align));
  } else if (c.kind == QLatin1String("zone")) {
    m.zone(c.rect);
  } else if (c.kind == QLatin1String("outline")) {
    m.border(c.rect, colourOf(c.colour));
  } else if (c.kind == QLatin1String("check")) {
    m.check(c.rect.x(), c.rect.y(), showing.ticked.contains(c.name));
  } else if (c.kind == QLatin1String("line") || c.kind == QLatin1String("edit")) {
    // Single- and multi-line fields look the same here. An empty colour means black text.
    m.field(c.rect, text, c.colour.isEmpty() ? QColor(Qt::black) : colourOf(c.colour), c.bold);
  } else if (c.kind == QLatin1String("bar")) {
    m.bar(c.rect, showing.progress);
  }
}

// The form's background and size come from the named layout table. Controls are painted in table
// order, so later ones cover earlier ones.
bool drawScreen(const QString& dir, const QString& screen, double scale, const Showing& showing, const QString& out) {
  const layout::Form& form = layout::Form::of(screen);
  Mock m(dir, form.background(), form.size(), scale);
  for (const layout::Control& c : form.controls()) draw(m, c, showing);
  return m.save(out);
}

// The start screen with the text of the day. With comments, it also shows the ten menu comments
// and a head picture in one button.
Showing startShowing(bool comments) {
  Showing s;
  s.texts[QStringLiteral("label_betise_du_jour")] =
      sample + QString::fromUtf8("\n\n(choisie aujourd'hui dans le Farfelume des Elèves)");
  if (comments) {
    for (int i = 0; i < 10; ++i) {
      const QString name = QStringLiteral("commentaire_%1").arg(i);
      s.shown.insert(name);
      // The catalogue's line-break character is turned into '\n', so Mock::text wraps these
      // comments as several lines.
      s.texts[name] = catalogue::menuComment(i).replace(QChar(catalogue::kLineBreak), QLatin1Char('\n'));
    }
    s.pictures[QStringLiteral("bouton_farfelume_4")] = QStringLiteral("tete_27");
  }
  return s;
}

// One Showing serves the reading screen and the selections screen. Only the source line differs:
// short for the reader, two lines otherwise. The selection box is ticked in both.
Showing readingShowing(bool reader) {
  Showing s;
  s.texts[QStringLiteral("texte_farfelume")] = sample;
  s.texts[QStringLiteral("numero_betise")] = QString::fromUtf8("17ème bêtise sur 273");
  s.texts[QStringLiteral("commentaire")] = reader
                                               ? QString::fromUtf8("Le Farfelume des Elèves")
                                               : QString::fromUtf8("Bêtise extraite du\nFarfelume de l'Administration");
  s.ticked.insert(QStringLiteral("selection"));
  return s;
}

Showing ownShowing() {
  Showing s;
  s.texts[QStringLiteral("texte_farfelume")] = QStringLiteral("Entrez ici votre texte.\n") + sample;
  // The leading space is part of the sample text, as the control shows it.
  s.texts[QStringLiteral("numero_betise")] = QString::fromUtf8(" 3ème bêtise sur 5");
  s.progress = 0.6;
  return s;
}

// The help screen with a number in one field and one box ticked.
Showing helpShowing() {
  Showing s;
  s.texts[QStringLiteral("pp")] = QStringLiteral("17");
  s.ticked.insert(QStringLiteral("io"));
  return s;
}

bool headSheet(const QString& dir, const QString& out) {
  // 35 frames at 4x (from the @2x pictures), 7 to a row, over two backdrops.
  const int cols = 7, rows = 5, cw = 49 * 4 + 8, ch = 46 * 4 + 22;
  QImage img(cols * cw, rows * ch + 120, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(34, 40, 84));
  QPainter p(&img);
  p.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
  p.setFont(uiFont(14, true));
  for (int n = 1; n <= 35; ++n) {
    const QImage f(QDir(dir).filePath(QStringLiteral("tete_%1@2x.png").arg(n, 2, 10, QLatin1Char('0'))));
    const int cx = ((n - 1) % cols) * cw, cy = ((n - 1) / cols) * ch;
    // Every other cell gets a lighter backdrop, so each head is seen over two colours.
    if ((n - 1) % 2) p.fillRect(QRect(cx, cy, cw, ch), QColor(60, 50, 90));
    p.drawImage(QRectF(cx + 4, cy + 18, 49 * 4, 46 * 4), f);
    p.setPen(Qt::white);
    p.drawText(QPointF(cx + 6, cy + 15), QString::number(n));
  }
  // The strip at its real size on a piece of the start background.
  const QImage bg(QDir(dir).filePath(QStringLiteral("bg_depart.png")));
  // Rows 200 to 319 of the start background fill the bottom band, cut to the sheet's width.
  p.drawImage(QRect(0, rows * ch, img.width(), 120), bg, QRect(0, 200, img.width(), 120));
  for (int n = 1; n <= 35; ++n) {
    const QImage f(QDir(dir).filePath(QStringLiteral("tete_%1.png").arg(n, 2, 10, QLatin1Char('0'))));
    p.drawImage(
        QPointF(4 + (n - 1) * 40 % (img.width() - 50), rows * ch + 8 + ((n - 1) * 40 / (img.width() - 50)) * 52), f);
  }
  p.end();
  return img.save(out);
}

bool pictureSheet(const QString& dir, const QString& out) {
  QStringList icons{QStringLiteral("icone_programme"), QStringLiteral("aide"),        QStringLiteral("main_haut"),
                    QStringLiteral("main_gauche"),     QStringLiteral("main_droite"), QStringLiteral("main_bas"),
                    QStringLiteral("fontes_abc"),      QStringLiteral("fontes_carte")};
  QImage img(1100, 900, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(28, 34, 70));
  QPainter p(&img);
  p.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
  // The right half's top band is pale, so each icon is seen on a dark and a light ground.
  p.fillRect(QRect(550, 0, 550, 170), QColor(240, 226, 190));
  for (int i = 0; i < icons.size(); ++i) {
    const QImage big(QDir(dir).filePath(icons[i] + QStringLiteral("@2x.png")));
    const QImage one(QDir(dir).filePath(icons[i] + QStringLiteral(".png")));
    for (int side = 0; side < 2; ++side) {
      // Four icons to a row, 130 apart, with rows 80 apart. Each appears as its @2x file shrunk to
      // 64 x 64 and, beside it, its 1x file at real size.
      const int x = side * 550 + 10 + (i % 4) * 130, y = 10 + (i / 4) * 80;
      p.drawImage(QRectF(x, y, 64, 64), big);
      p.drawImage(QPointF(x + 74, y + 16), one);
    }
  }
  int y = 180;
  for (const char* name : {"titre_programme", "titre_la_selection", "titre_du_jour", "menu_0", "menu_1", "menu_2",
                           "menu_3", "menu_4", "menu_5", "menu_6", "menu_7", "menu_8", "menu_9"}) {
    const QImage one(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    const QImage big(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral("@2x.png")));
    p.setPen(QColor(255, 255, 255, 60));
    // A faint frame shows the full extent of each 1x picture, including its transparent margin.
    p.drawRect(QRect(10, y, one.width() - 1, one.height() - 1));
    p.drawImage(QPointF(10, y), one);
    p.drawImage(QPointF(520, y), big.scaled(big.size() / 2 * (big.width() > 600 ? 1 : 2) / 1, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
    // Rows advance by the 1x picture's height plus 6. A missing file reports a null image of
    // height 0, so that row still takes 6.
    y += std::max(one.height() + 6, 0);
  }
  int x = 10;
  for (const char* name : {"plaque_nouveau", "plaque_ajouter", "plaque_annuler", "plaque_effacer", "plaque_terminer"}) {
    const QImage big(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral("@2x.png")));
    // The five @2x plates are drawn at their file size along the bottom, 218 apart.
    p.drawImage(QPointF(x, 800), big);
    x += 218;
  }
  p.end();
  return img.save(out);
}

}  // namespace

bool writePreviews(const QString& dir, const QString& out) {
  QDir().mkpath(out);
  auto path = [&](const char* n) { return QDir(out).filePath(QString::fromLatin1(n)); };
  // Results are combined with &= and not returned early, so every preview is written even after
  // one fails. The result is false if any save failed.
  bool ok = true;
  ok &= drawScreen(dir, QStringLiteral("depart"), 1, startShowing(false), path("depart.png"));
  ok &= drawScreen(dir, QStringLiteral("depart"), 1, startShowing(true), path("depart_comments.png"));
  ok &= drawScreen(dir, QStringLiteral("depart"), 2, startShowing(true), path("depart@2x.png"));
  ok &= drawScreen(dir, QStringLiteral("affichage"), 1, readingShowing(true), path("affichage.png"));
  ok &= drawScreen(dir, QStringLiteral("selections"), 1, readingShowing(false), path("selections.png"));
  ok &= drawScreen(dir, QStringLiteral("affichage"), 2, readingShowing(true), path("affichage@2x.png"));
  ok &= drawScreen(dir, QStringLiteral("ajout"), 1, ownShowing(), path("ajout.png"));
  ok &= drawScreen(dir, QStringLiteral("aide"), 1, helpShowing(), path("aide.png"));
  ok &= headSheet(dir, path("tetes.png"));
  ok &= pictureSheet(dir, path("images.png"));
  std::printf("previews in %s\n", qPrintable(out));
  return ok;
}

}  // namespace art
