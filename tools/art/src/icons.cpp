// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 32 x 32 pictures (help book, pointing hands, font buttons) and the
// program icon, a grey mouse peeking over a plank, kept as SVG.
#include "scenery.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

namespace art {

namespace {

// Hinting is off so the glyph outlines keep the font's own shapes rather than ones fitted to this
// pixel size.
QFont serifBold(double px) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(qRound(px));
  f.setBold(true);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// A white cartoon glove pointing to the right, drawn in a 32 x 32 box.
void hand(Ctx& c, const QTransform& orient) {
  QPainter& p = c.p;
  p.save();
  p.setTransform(orient, true);
  const QColor ink(28, 28, 46);
  const QPen outline(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Each piece is shaded over its own bounding box, so the hand, thumb and cuff each run from
  // white at the top to blue-grey at the bottom.
  auto gloveFill = [](const QRectF& b) {
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.55, QColor(242, 244, 252));
    g.setColorAt(1, QColor(186, 194, 216));
    return QBrush(g);
  };

  // The hand: back of the hand, the pointing finger, three curled fingers.
  QPainterPath h;
  // The outline runs from the back of the hand along the pointing finger to its tip near x = 30,
  // then down three knuckle bumps back to the wrist.
  h.moveTo(9.0, 10.6);
  h.cubicTo(10.5, 9.2, 13.0, 8.9, 16.0, 9.3);
  h.lineTo(28.2, 9.6);
  h.cubicTo(30.4, 9.6, 30.4, 14.6, 28.2, 14.7);
  h.lineTo(20.2, 15.0);
  h.cubicTo(23.2, 15.1, 23.2, 18.5, 20.2, 18.6);
  h.cubicTo(22.9, 18.7, 22.9, 21.9, 20.0, 22.0);
  h.cubicTo(22.3, 22.2, 21.8, 25.3, 18.8, 25.3);
  h.cubicTo(15.0, 25.6, 11.5, 25.2, 9.0, 23.4);
  h.closeSubpath();
  // The shadow is drawn before the fill, offset down and right, so the glove covers its inner
  // part.
  softPath(c, h, QColor(0, 0, 0, 120), 1.1, QPointF(0.7, 1.1));
  p.setPen(outline);
  p.setBrush(gloveFill(h.boundingRect()));
  p.drawPath(h);
  // Creases between the curled fingers.
  p.setPen(QPen(withAlpha(ink, 0.7), 0.75, Qt::SolidLine, Qt::RoundCap));
  // The creases start at the points where the knuckle bumps meet in the outline.
  p.drawLine(QPointF(20.2, 18.6), QPointF(17.6, 18.5));
  p.drawLine(QPointF(20.0, 22.0), QPointF(17.4, 22.0));
  // The thumb tucked across the fingers.
  QPainterPath th;
  th.moveTo(11.5, 15.0);
  th.cubicTo(14.0, 14.2, 18.0, 14.6, 19.6, 15.6);
  th.cubicTo(20.6, 16.4, 19.8, 17.7, 18.6, 17.6);
  th.cubicTo(16.0, 17.4, 13.5, 17.6, 11.8, 18.2);
  th.closeSubpath();
  p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(gloveFill(th.boundingRect()));
  p.drawPath(th);
  // Stitching on the back of the glove.
  p.setPen(QPen(withAlpha(ink, 0.5), 0.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(11.0 + i * 2.0, 10.9), QPointF(11.6 + i * 2.0, 13.0));
  // Sheen along the pointing finger.
  p.setPen(QPen(QColor(255, 255, 255, 230), 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19.0, 10.8), QPointF(27.6, 10.9));

  // The rolled cuff, flaring a little.
  QPainterPath cuff;
  cuff.moveTo(3.0, 8.2);
  cuff.cubicTo(5.5, 7.6, 7.8, 8.0, 9.6, 8.8);
  cuff.cubicTo(10.4, 13.0, 10.4, 21.0, 9.6, 25.2);
  cuff.cubicTo(7.8, 26.0, 5.5, 26.4, 3.0, 25.8);
  cuff.cubicTo(2.2, 20.0, 2.2, 14.0, 3.0, 8.2);
  cuff.closeSubpath();
  p.setPen(outline);
  p.setBrush(gloveFill(cuff.boundingRect()));
  p.drawPath(cuff);
  p.setPen(QPen(withAlpha(ink, 0.55), 0.7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5.6, 8.6), QPointF(5.6, 25.4));
  p.setPen(QPen(QColor(255, 255, 255, 200), 0.7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.0, 10.0), QPointF(4.0, 16.0));
  p.restore();
}

// The pages block is offset right and down from the cover and drawn first, so only its bottom and
// right edges show. The cover, spine, gilt frame, question mark and sheen follow in that order.
void helpBook(Ctx& c) {
  QPainter& p = c.p;
  const QColor ink(30, 10, 40);
  // Pages block seen at the bottom and right edges.
  QPainterPath pages;
  pages.addRoundedRect(QRectF(8, 5.5, 20.5, 24), 1.5, 1.5);
  softPath(c, pages, QColor(0, 0, 0, 120), 1.2, QPointF(0.8, 1.2));
  p.setPen(QPen(ink, 0.9));
  p.setBrush(QColor(250, 244, 225));
  p.drawPath(pages);
  p.setPen(QPen(QColor(190, 175, 140), 0.45));
  // Three lines at 0.75 spacing along each visible edge suggest the stacked pages.
  for (int i = 1; i < 4; ++i) {
    p.drawLine(QPointF(9, 29.5 - i * 0.75), QPointF(27.5, 29.5 - i * 0.75));
    p.drawLine(QPointF(28.5 - i * 0.75, 7), QPointF(28.5 - i * 0.75, 28.5));
  }
  // Cover.
  QPainterPath cover;
  cover.addRoundedRect(QRectF(4.5, 2.5, 21.5, 25), 2, 2);
  QLinearGradient cg(QPointF(4.5, 2.5), QPointF(26, 27.5));
  cg.setColorAt(0, QColor(170, 100, 220));
  cg.setColorAt(0.5, QColor(118, 48, 170));
  cg.setColorAt(1, QColor(70, 20, 110));
  p.setPen(QPen(ink, 1.0));
  p.setBrush(cg);
  p.drawPath(cover);
  // Spine band and gilt lines.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 15, 90, 200));
  p.drawRect(QRectF(4.5, 2.5, 3.5, 25));
  p.setPen(QPen(QColor(240, 200, 90), 0.6));
  p.drawLine(QPointF(5.2, 6), QPointF(7.5, 6));
  p.drawLine(QPointF(5.2, 24), QPointF(7.5, 24));
  p.setPen(QPen(QColor(240, 200, 90, 160), 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(9.5, 4.5, 14.5, 21), 1.2, 1.2);
  // Question mark.
  const QPainterPath q = fittedText(QStringLiteral("?"), serifBold(40), QRectF(11.0, 6.0, 11.5, 17.5), 0.1);
  softPath(c, q, QColor(20, 0, 30, 200), 0.8, QPointF(0.6, 0.9));
  QLinearGradient qg(QPointF(0, 6), QPointF(0, 24));
  qg.setColorAt(0, QColor(255, 250, 150));
  qg.setColorAt(1, QColor(255, 190, 20));
  p.setPen(QPen(QColor(120, 60, 0), 0.7));
  p.setBrush(qg);
  p.drawPath(q);
  // Sheen.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 45));
  // A faint white wedge over the upper left of the cover, matching the light direction of the
  // other icons.
  QPainterPath sheen;
  sheen.moveTo(8.5, 3.5);
  sheen.lineTo(16, 3.5);
  sheen.lineTo(9, 15);
  sheen.lineTo(8.5, 15);
  sheen.closeSubpath();
  p.drawPath(sheen);
}

// Three letters stepping diagonally down across the icon. Each later letter, with its shadow, is
// drawn over the ones before.
void lettersABC(Ctx& c) {
  QPainter& p = c.p;
  struct G {
    const char* ch;
    QRectF box;
    QColor colour;
    double angle;
  };
  const G gl[] = {
      {"A", QRectF(0.5, 1.5, 13.5, 16), QColor(225, 50, 45), -8},
      {"B", QRectF(9.5, 8.5, 12.5, 15), QColor(60, 170, 60), 4},
      {"C", QRectF(18.0, 14.5, 13.0, 16), QColor(45, 110, 225), -6},
  };
  for (const G& g : gl) {
    QPainterPath path = fittedText(QString::fromLatin1(g.ch), serifBold(40), g.box, 0.05);
    // Translating to the box centre, rotating and translating back turns the letter about its own
    // centre rather than the icon's corner.
    QTransform t;
    t.translate(g.box.center().x(), g.box.center().y());
    t.rotate(g.angle);
    t.translate(-g.box.center().x(), -g.box.center().y());
    path = t.map(path);
    softPath(c, path, QColor(0, 0, 0, 150), 0.9, QPointF(0.7, 1.0));
    const QRectF b = path.boundingRect();
    QLinearGradient lg(b.topLeft(), b.bottomLeft());
    // The fill runs from a lightened to a darkened shade of the letter's colour, and the outline
    // uses a much darker shade.
    lg.setColorAt(0, shade(g.colour, 1.45));
    lg.setColorAt(1, shade(g.colour, 0.75));
    p.setPen(QPen(shade(g.colour, 0.35), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(lg);
    p.drawPath(path);
  }
}

void fontCard(Ctx& c) {
  QPainter& p = c.p;
  p.save();
  // The whole card, including its shadow and text, is turned 7 degrees about the icon's centre.
  p.translate(16, 16);
  p.rotate(-7);
  p.translate(-16, -16);
  QPainterPath card;
  card.addRoundedRect(QRectF(2.5, 4.5, 27, 23), 2.2, 2.2);
  softPath(c, card, QColor(0, 0, 0, 130), 1.3, QPointF(0.9, 1.3));
  QLinearGradient cg(QPointF(0, 4.5), QPointF(0, 27.5));
  cg.setColorAt(0, QColor(255, 255, 255));
  cg.setColorAt(1, QColor(225, 228, 238));
  p.setPen(QPen(QColor(60, 60, 80), 0.9));
  p.setBrush(cg);
  p.drawPath(card);
  // ruled line between the two rows
  p.setPen(QPen(QColor(230, 120, 120), 0.5));
  // The ruled line at y = 16.2 separates the bold ABC row above from the italic xyz row below.
  p.drawLine(QPointF(4.5, 16.2), QPointF(27.5, 16.2));
  const QPainterPath abc = fittedText(QStringLiteral("ABC"), serifBold(40), QRectF(5, 6.5, 22, 8.8), 0.1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(25, 45, 120));
  p.drawPath(abc);
  QFont it(QStringLiteral("DejaVu Serif"));
  it.setPixelSize(40);
  it.setItalic(true);
  it.setHintingPreference(QFont::PreferNoHinting);
  const QPainterPath xyz = fittedText(QStringLiteral("xyz"), it, QRectF(6, 17.5, 20, 8.5), 0.15);
  p.setBrush(QColor(190, 40, 50));
  p.drawPath(xyz);
  p.restore();
}

}  // namespace

// Builds the 32 x 32 icons, none opaque, so none is reduced to a palette. The four hands are one
// drawing with different transforms.
QList<Asset> iconAssets() {
  QList<Asset> out;
  out.append({QStringLiteral("aide"), QSize(32, 32), false, [](Ctx& c) { helpBook(c); }});
  // Returns a drawing function that turns the right-pointing glove about the icon centre,
  // optionally mirroring it first. -90 points it up, 90 points it down, and a mirror with no
  // rotation points it left.
  auto handAt = [](double angle, bool mirror) {
    return [angle, mirror](Ctx& c) {
      QTransform t;
      t.translate(16, 16);
      t.rotate(angle);
      if (mirror) t.scale(-1, 1);
      t.translate(-16, -16);
      hand(c, t);
    };
  };
  out.append({QStringLiteral("main_haut"), QSize(32, 32), false, handAt(-90, false)});
  out.append({QStringLiteral("main_gauche"), QSize(32, 32), false, handAt(0, true)});
  out.append({QStringLiteral("main_droite"), QSize(32, 32), false, handAt(0, false)});
  out.append({QStringLiteral("main_bas"), QSize(32, 32), false, handAt(90, false)});
  out.append({QStringLiteral("fontes_abc"), QSize(32, 32), false, [](Ctx& c) { lettersABC(c); }});
  out.append({QStringLiteral("fontes_carte"), QSize(32, 32), false, [](Ctx& c) { fontCard(c); }});
  return out;
}

// The mouse is written as SVG so that the desktop icon scales cleanly; the
// raster icons are rendered from this same text.
QByteArray mouseSvg() {
  // A 64 x 64 picture drawn back to front: ears, head, tuft, eyes and cheeks, then the plank,
  // which hides the head's lower part (the head reaches y = 50 and the plank starts at 44). The
  // nose, whiskers and paws come after the plank so they sit over its edge.
  return QByteArrayLiteral(R"SVG(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="64" height="64" viewBox="0 0 64 64">
  <title>Le Devov Farfelume</title>
  <defs>
    <radialGradient id="fur" cx="26" cy="24" r="26" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#d9dce4"/>
      <stop offset="0.55" stop-color="#a4a9b6"/>
      <stop offset="1" stop-color="#6b7080"/>
    </radialGradient>
    <radialGradient id="earFur" cx="0.4" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#c9ccd6"/>
      <stop offset="1" stop-color="#767b8a"/>
    </radialGradient>
    <radialGradient id="earIn" cx="0.45" cy="0.45" r="0.6">
      <stop offset="0" stop-color="#ffc8d2"/>
      <stop offset="1" stop-color="#e47f98"/>
    </radialGradient>
    <radialGradient id="nose" cx="0.35" cy="0.3" r="0.7">
      <stop offset="0" stop-color="#ffd0dc"/>
      <stop offset="0.5" stop-color="#f06a8c"/>
      <stop offset="1" stop-color="#a8304f"/>
    </radialGradient>
    <linearGradient id="wood" x1="0" y1="44" x2="0" y2="64" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#d99a55"/>
      <stop offset="0.18" stop-color="#b8733a"/>
      <stop offset="1" stop-color="#6e3f1c"/>
    </linearGradient>
    <linearGradient id="paw" x1="0" y1="40" x2="0" y2="52" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#e6e8ee"/>
      <stop offset="1" stop-color="#9aa0ae"/>
    </linearGradient>
  </defs>
  <!-- ears -->
  <circle cx="14" cy="19" r="11.5" fill="url(#earFur)" stroke="#2e3038" stroke-width="1.6"/>
  <circle cx="50" cy="19" r="11.5" fill="url(#earFur)" stroke="#2e3038" stroke-width="1.6"/>
  <circle cx="14.8" cy="19.8" r="7.2" fill="url(#earIn)"/>
  <circle cx="49.2" cy="19.8" r="7.2" fill="url(#earIn)"/>
  <!-- head, its lower half hidden behind the plank -->
  <path d="M32 14 C45 14 51 24 51 35 C51 44 45 50 32 50 C19 50 13 44 13 35 C13 24 19 14 32 14 Z"
        fill="url(#fur)" stroke="#2e3038" stroke-width="1.6"/>
  <!-- tuft -->
  <path d="M29 15 C29 11 31 9.5 33 9 C32 11 33 12.5 35 13 C34 14 32 14.5 29 15 Z" fill="#8d92a0" stroke="#2e3038" stroke-width="1"/>
  <!-- eyes -->
  <ellipse cx="25" cy="31" rx="3.6" ry="4.6" fill="#15151c"/>
  <ellipse cx="39" cy="31" rx="3.6" ry="4.6" fill="#15151c"/>
  <circle cx="23.8" cy="29.3" r="1.5" fill="#ffffff"/>
  <circle cx="37.8" cy="29.3" r="1.5" fill="#ffffff"/>
  <!-- cheeks -->
  <ellipse cx="19" cy="39" rx="3.4" ry="2.2" fill="#f08aa0" fill-opacity="0.45"/>
  <ellipse cx="45" cy="39" rx="3.4" ry="2.2" fill="#f08aa0" fill-opacity="0.45"/>
  <!-- plank -->
  <rect x="1" y="44" width="62" height="19" rx="2.5" fill="url(#wood)" stroke="#3c2210" stroke-width="1.6"/>
  <path d="M4 49.5 C16 48 26 51 40 49.5 S56 48.5 60 50" fill="none" stroke="#5a3216" stroke-width="0.9" stroke-opacity="0.7"/>
  <path d="M4 56 C14 55 30 57.5 42 56 S55 55.5 60 57" fill="none" stroke="#5a3216" stroke-width="0.9" stroke-opacity="0.6"/>
  <path d="M3 45.6 L61 45.6" stroke="#f0c48c" stroke-width="1.1" stroke-opacity="0.8"/>
  <!-- nose resting on the edge -->
  <ellipse cx="32" cy="41.5" rx="4.2" ry="3.4" fill="url(#nose)" stroke="#5c1f30" stroke-width="1"/>
  <ellipse cx="30.6" cy="40.3" rx="1.3" ry="0.8" fill="#ffffff" fill-opacity="0.8"/>
  <!-- whiskers -->
  <g stroke="#2e3038" stroke-width="0.9" stroke-linecap="round" fill="none">
    <path d="M27 41 C22 39.5 17 39.5 9 41"/>
    <path d="M27 42.6 C21 42.5 16 43.5 10 46"/>
    <path d="M37 41 C42 39.5 47 39.5 55 41"/>
    <path d="M37 42.6 C43 42.5 48 43.5 54 46"/>
  </g>
  <!-- paws gripping the plank -->
  <g stroke="#2e3038" stroke-width="1.2" fill="url(#paw)">
    <path d="M13 46 C13 41.5 22 41.5 22 46 C22 48.5 13 48.5 13 46 Z"/>
    <path d="M42 46 C42 41.5 51 41.5 51 46 C51 48.5 42 48.5 42 46 Z"/>
  </g>
  <g stroke="#2e3038" stroke-width="0.8" stroke-linecap="round">
    <path d="M16 45 L16 47.3"/><path d="M19 45 L19 47.3"/>
    <path d="M45 45 L45 47.3"/><path d="M48 45 L48 47.3"/>
  </g>
</svg>
)SVG");
}

// Writes the SVG text first, then rasterises it at each size. A failed write or an SVG that does
// not parse returns false at once. Otherwise every raster is attempted and the result is false if
// any of them failed.
bool writeProgramIcons(const QString& iconDir, const QString& assetDir) {
  const QByteArray svg = mouseSvg();
  QFile f(QDir(iconDir).filePath(QStringLiteral("farfelume.svg")));
  // A short write counts as a failure, just like a failed open.
  if (!f.open(QIODevice::WriteOnly) || f.write(svg) != svg.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
    return false;
  }
  f.close();
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "the program icon's SVG does not parse\n");
    return false;
  }
  auto raster = [&](int size, const QString& path) {
    // The image is filled with transparent pixels first, since a new QImage's contents are
    // uninitialised.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(0, 0, size, size));
    p.end();
    QImageWriter w(path, "png");
    // PNG is lossless, so this setting affects only compression, not the pixels.
    w.setQuality(0);
    // The image is converted from premultiplied to plain ARGB before being written.
    return w.write(img.convertToFormat(QImage::Format_ARGB32));
  };
  bool ok = true;
  // ok &= keeps going after a failure, so every size is still written.
  for (int size : {48, 64, 128, 256})
    ok &= raster(size, QDir(iconDir).filePath(QStringLiteral("farfelume-%1.png").arg(size)));
  // The 32 and 64 pixel rasters form the 1x and @2x pair of the in-program icon, following the
  // naming of the other assets.
  ok &= raster(32, QDir(assetDir).filePath(QStringLiteral("icone_programme.png")));
  ok &= raster(64, QDir(assetDir).filePath(QStringLiteral("icone_programme@2x.png")));
  return ok;
}

}  // namespace art
