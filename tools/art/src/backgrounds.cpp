// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The five backgrounds. Each screen puts labels and pictures straight onto
// its background, so every scene keeps the places where text sits dark and
// calm (or, on the help parchment, light and calm), and carries exactly the
// flat areas the screens rely on: the cyan band behind the reading text, the
// white area behind the own-texts editor, and the painted Terminer plates.
#include "scenery.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// Opaque cyan as a QRgb value. readingBand fills the band with exactly this value, and
// backgroundAssets lists it with both reading backgrounds, so the two uses must change together.
constexpr QRgb Cyan = 0xFF00FFFF;
// Opaque white as a QRgb value. bgAjout fills the notice-board area with exactly this value, and
// backgroundAssets lists it with bg_ajout.
constexpr QRgb White = 0xFFFFFFFF;

// The flat band behind the displayed text of the reading screens, with a
// carved surround so that it sits in the scene like a panel.
void readingBand(Ctx& c) {
  // Band rectangle in the 614×399 space of the reading backgrounds. bgAffichage and bgSelections
  // both call readingBand, so moving or resizing it moves the band on both screens.
  const QRectF band(16, 108, 583, 136);
  QPainterPath surround;
  // The surround reaches 7 px beyond the band left and right and 6 px above and below. The light
  // outline drawn below sits half a pixel inside this edge.
  surround.addRoundedRect(band.adjusted(-7, -6, 7, 6), 3, 3);
  softPath(c, surround, QColor(0, 0, 0, 200), 4, QPointF(1.5, 3));
  // The gradient spans the surround's own height (band top −6 to band bottom +6), so the frame
  // runs from light at the top to dark at the bottom.
  QLinearGradient g(band.topLeft() - QPointF(0, 6), band.bottomLeft() + QPointF(0, 6));
  g.setColorAt(0, QColor(196, 160, 92));
  g.setColorAt(0.5, QColor(130, 96, 48));
  g.setColorAt(1, QColor(76, 52, 24));
  c.p.fillPath(surround, g);
  c.p.setPen(QPen(QColor(250, 225, 160, 170), 0.8));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawRoundedRect(band.adjusted(-6.5, -5.5, 6.5, 5.5), 3, 3);
  c.p.setPen(QPen(QColor(40, 25, 10), 1.0));
  c.p.drawRect(band.adjusted(-1.5, -1.5, 1.5, 1.5));
  // little studs at the corners
  for (QPointF at : {band.topLeft() + QPointF(-3.5, -3), band.topRight() + QPointF(3.5, -3),
                     band.bottomLeft() + QPointF(-3.5, 3), band.bottomRight() + QPointF(3.5, 3)}) {
    // The highlight centre is shifted 0.6 px up and left, so each stud looks lit from the upper
    // left. The 2.4 radius, just above the drawn 2.0, puts the dark stop at the rim.
    QRadialGradient sg(at - QPointF(0.6, 0.6), 2.4);
    sg.setColorAt(0, QColor(255, 240, 190));
    sg.setColorAt(1, QColor(110, 70, 20));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(sg);
    c.p.drawEllipse(at, 2.0, 2.0);
  }
  // The band itself: one flat colour, edge to edge.
  c.p.save();
  // Antialiasing is off so every pixel of the band, edges included, is exactly Cyan instead of a
  // blend with the surround. It is filled after the surround and studs so nothing overlaps it.
  // save/restore keep the hint change local to this fill.
  c.p.setRenderHint(QPainter::Antialiasing, false);
  c.p.fillRect(band, QColor::fromRgb(Cyan));
  c.p.restore();
}

// A plate on two short posts, painted into a background.
void signPlate(Ctx& c, const QRectF& r, double postBottom) {
  // Posts stand at 16% and 84% of the plate width. For the reading screens' plate (left 503, width
  // 103) that gives x ≈ 519.5 and 589.5.
  for (double fx : {0.16, 0.84}) {
    const double x = r.left() + r.width() * fx;
    // Each post is 5 px wide, centred on x, and runs from 4 px below the plate top down to
    // postBottom. For top 355 and postBottom 394 that is 35 px. The posts are painted before the
    // plate, so the plate covers their upper part.
    QRectF post(x - 2.5, r.top() + 4, 5, postBottom - r.top() - 4);
    QLinearGradient g(post.topLeft(), post.topRight());
    g.setColorAt(0, QColor(120, 82, 50));
    g.setColorAt(1, QColor(52, 32, 18));
    c.p.fillRect(post, g);
  }
  // The label is fixed, so every background that calls signPlate gets the same Terminer plate.
  plate(c, r, QStringLiteral("Terminer"), QColor(52, 122, 58), true);
}

// Draws count fireflies in each zone, so the total is zones.size() × count. With a fixed seed they
// land in the same places on every render.
void fireflies(Ctx& c, const QList<QRectF>& zones, int count, int seed) {
  // One generator runs through all zones in order. Adding or removing a zone therefore moves the
  // fireflies of every later zone.
  Rng rng(static_cast<std::uint64_t>(seed));
  for (const QRectF& z : zones)
    for (int i = 0; i < count; ++i) {
      // Two draws per point, x then y, each within the zone's edges; the glow radius below is the
      // third draw.
      const QPointF at(rng.range(z.left(), z.right()), rng.range(z.top(), z.bottom()));
      glow(c, at, rng.range(3, 6), QColor(230, 255, 120, 120));
      c.p.setPen(Qt::NoPen);
      c.p.setBrush(QColor(250, 255, 200));
      c.p.drawEllipse(at, 0.7, 0.7);
    }
}

// Closes a crest line into a filled land shape. The smoothed crest is followed by a straight drop
// at the last crest x, a run back at bottom level, and a close. The crest must not be empty
// (first() and last() are read), and for the shape to lie under the crest it must run left to
// right.
QPainterPath landShape(const QList<QPointF>& crest, double bottom) {
  QPainterPath p = smoothPath(crest);
  p.lineTo(crest.last().x(), bottom);
  p.lineTo(crest.first().x(), bottom);
  p.closeSubpath();
  return p;
}

// Text set along a path, each letter turned to follow it.
QPainterPath textAlong(const QPainterPath& along, const QString& text, const QFont& font) {
  // Letters are centred on the path: the start offset is (path length − text width) / 2. A text
  // longer than the path starts at a negative offset, and the clamp below then piles its outer
  // letters at the path ends.
  QFontMetricsF fm(font);
  const double total = fm.horizontalAdvance(text);
  const double len = along.length();
  double x = (len - total) / 2;
  QPainterPath out;
  for (int i = 0; i < text.size(); ++i) {
    const QString ch = text.mid(i, 1);
    // The advance is the difference of two prefix widths, not the width of the lone character, so
    // spacing between neighbours is kept. If "L" measures 17 and "Le" 30, the 'e' advances 13.
    const double adv = fm.horizontalAdvance(text.left(i + 1)) - fm.horizontalAdvance(text.left(i));
    const double mid = std::clamp(x + adv / 2, 0.0, len);
    // pointAtPercent and angleAtPercent take a fraction of the path, not a length, so the letter's
    // midpoint distance is converted first.
    const double t = along.percentAtLength(mid);
    const QPointF at = along.pointAtPercent(t);
    // angleAtPercent gives degrees counter-clockwise, while QTransform::rotate turns clockwise on
    // the y-down screen. The sign flip makes letters follow the path.
    const double angle = -along.angleAtPercent(t);
    QPainterPath glyph;
    // The glyph is placed with its horizontal centre at x = 0 and its baseline at y = 0, so the
    // rotation pivots on the letter's midpoint on the baseline.
    glyph.addText(-adv / 2, 0, font, ch);
    QTransform tr;
    tr.translate(at.x(), at.y());
    tr.rotate(angle);
    // QTransform applies the later rotate to the glyph first, then the translate, so each letter
    // is turned about its own centre before it moves onto the path.
    out.addPath(tr.map(glyph));
    // The offset grows by the unclamped advance, so letter spacing stays true even where the clamp
    // pinned a midpoint.
    x += adv;
  }
  return out;
}

// ---------------------------------------------------------------- start screen

void bgDepart(Ctx& c) {
  QPainter& p = c.p;
  // The start screen is 800×600, matching bg_depart in backgroundAssets. Every coordinate below is
  // in that space.
  const QRectF full(0, 0, 800, 600);
  sky(c, full,
      {{0.0, QColor(10, 16, 46)},
       {0.2, QColor(22, 30, 80)},
       {0.42, QColor(42, 40, 100)},
       {0.56, QColor(72, 54, 110)},
       {0.66, QColor(118, 72, 110)},
       {0.73, QColor(160, 92, 100)},
       {0.8, QColor(180, 110, 90)},
       {1.0, QColor(120, 70, 70)}});
  // The glow of the sun just set, low behind the far hills.
  glow(c, QPointF(330, 455), 300, QColor(255, 150, 100, 70));
  glow(c, QPointF(330, 450), 130, QColor(255, 190, 120, 80));
  // The weight lambda returns 1 − smoothstep(60, 250, y), so stars in the upper part of the
  // rectangle get weight 1, and the weight drops to 0 by y = 250.
  stars(c, QRectF(6, 6, 788, 260), 170, 21, 0.9, [](double, double y) { return 1 - smoothstep(60, 250, y); });
  moon(c, QPointF(60, 46), 17, 0.55);

  // High veils, then the low banks lit from below by the sunset.
  CloudStyle high;
  high.scaleX = 230;
  high.scaleY = 30;
  high.cover = 0.18;
  high.softness = 0.3;
  high.alpha = 0.55;
  high.body = QColor(40, 40, 90);
  high.top = QColor(60, 58, 110);
  high.lit = QColor(140, 100, 150);
  high.seed = 4;
  // Two negative terms: one fades out between y 40 and 160, the other sets in between 230 and 300.
  // At y 200 both are 0; near the top the value is −0.35, below 300 it is −0.3.
  high.density = [](double, double y) { return -0.35 * (1 - smoothstep(40, 160, y)) - 0.3 * smoothstep(230, 300, y); };
  clouds(c, QRectF(6, 6, 788, 320), high);
  CloudStyle low;
  low.scaleX = 170;
  low.scaleY = 26;
  low.cover = 0.1;
  low.softness = 0.28;
  low.alpha = 0.9;
  low.body = QColor(62, 48, 90);
  low.top = QColor(80, 62, 110);
  low.lit = QColor(235, 150, 130);
  low.seed = 9;
  // Zero between y 290 and 380, −0.4 above y 200 and −0.45 below 430. This keeps the low banks in
  // a strip above the far hills.
  low.density = [](double, double y) { return -0.4 * (1 - smoothstep(200, 290, y)) - 0.45 * smoothstep(380, 430, y); };
  // The low banks are painted after the high veils, so where they meet the low banks cover them.
  clouds(c, QRectF(6, 180, 788, 260), low);

  // Far hills, in layers of mist.
  QPainterPath far1 =
      landShape({{0, 398}, {90, 382}, {190, 392}, {290, 378}, {400, 394}, {520, 384}, {640, 396}, {800, 386}}, 600);
  // Land is painted from far to near (far1, far2, hill, front), so each nearer layer covers the
  // foot of the one behind.
  meadow(c, far1, QColor(70, 58, 104), QColor(50, 44, 80), 31, 0.2);
  QPainterPath far2 =
      landShape({{0, 424}, {120, 410}, {250, 426}, {360, 414}, {480, 428}, {600, 418}, {800, 430}}, 600);
  meadow(c, far2, QColor(44, 48, 76), QColor(30, 36, 56), 32, 0.3);
  // A little far-off village light or two.
  for (QPointF at : {QPointF(212, 420), QPointF(226, 422), QPointF(455, 424)}) {
    glow(c, at, 5, QColor(255, 200, 120, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 150));
    p.drawEllipse(at, 0.8, 0.8);
  }

  // The hill of the tower, on the right.
  const QList<QPointF> hillCrest{{430, 480}, {520, 430}, {610, 372}, {690, 342}, {760, 334}, {800, 336}};
  // The hill's crest climbs from y 480 at x 430 to about 334 near x 760, where the tower's ground
  // of 340 places it.
  QPainterPath hill = landShape(hillCrest, 600);
  meadow(c, hill, QColor(52, 84, 50), QColor(20, 36, 24), 33, 1.0);
  // rim of sunset light along the crest
  p.save();
  // The clip keeps the rim stroke, shifted 1 px down, inside the hill, so no light line shows in
  // the sky above the crest.
  p.setClipPath(hill);
  p.setPen(QPen(QColor(230, 160, 110, 90), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smoothPath(hillCrest).translated(0, 1));
  p.restore();

  // The round tower on the crest.
  Tower t;
  // A centre of 752 with radius 26 spans x 726 to 778, inside the 800-wide frame and the 6-px
  // bevel.
  t.cx = 752;
  t.ground = 340;
  t.radius = 26;
  t.height = 206;
  t.roofHeight = 96;
  t.overhang = 6;
  t.stone = QColor(176, 160, 140);
  t.roof = QColor(150, 70, 60);
  t.light = -1;
  t.dark = 0.78;
  t.windows = {{-0.35, 30}, {0.1, 96}, {-0.2, 160}};
  t.seed = 41;
  tower(c, t);
  // The grass line across the tower's foot is drawn after the tower, so it covers the join between
  // the tower base and the hill.
  grassEdge(c, smoothPath({{700, 344}, {760, 338}, {800, 340}}), QColor(40, 70, 40), 5, 7);

  // Foreground meadow where the text of the day is written.
  const QList<QPointF> frontCrest{{0, 468}, {110, 462}, {230, 474}, {380, 470}, {520, 482}, {640, 492}, {800, 500}};
  // The front meadow is painted after the hill and the tower, so it hides the hill's lower slope.
  // The tree, house and text patch come later and sit on it.
  QPainterPath front = landShape(frontCrest, 600);
  meadow(c, front, QColor(40, 64, 38), QColor(10, 20, 12), 34, 1.0);
  grassEdge(c, smoothPath(frontCrest), QColor(44, 72, 40), 6, 8, 0.8);

  // The big tree on the left.
  LeafyTree tree;
  tree.base = QPointF(70, 556);
  tree.height = 372;
  tree.crownW = 250;
  tree.crownH = 230;
  tree.leaf = QColor(62, 96, 56);
  tree.trunk = QColor(88, 62, 46);
  tree.light = 1;
  tree.dark = 0.8;
  tree.seed = 52;
  leafyTree(c, tree);
  // Bushes at the foot of the tree, painted after it so they overlap the trunk base.
  bush(c, QPointF(18, 560), 26, 16, QColor(40, 70, 42), 1, 61);
  bush(c, QPointF(118, 566), 20, 12, QColor(44, 76, 44), 1, 62);

  // The half-timbered house, down in the right corner, with its sign.
  House h;
  h.x = 690;
  h.ground = 538;
  h.width = 88;
  h.wallH = 54;
  h.roofH = 46;
  h.vanish = QPointF(380, 470);
  h.depth = 0.2;
  h.plaster = QColor(236, 214, 176);
  h.timber = QColor(80, 48, 30);
  h.roof = QColor(150, 66, 48);
  h.dark = 0.78;
  h.light = -1;
  h.seed = 71;
  house(c, h);
  bush(c, QPointF(782, 540), 16, 11, QColor(46, 80, 46), -1, 63);
  bush(c, QPointF(648, 541), 14, 9, QColor(46, 80, 46), -1, 64);
  // Two zones, under the tree and around the house, with 6 each: 12 fireflies from seed 81.
  fireflies(c, {QRectF(12, 445, 110, 90), QRectF(600, 420, 190, 110)}, 6, 81);

  // Keep the text of the day calm and dark.
  calmPatch(c, QRectF(150, 485, 500, 105), QColor(4, 10, 6), 0.35, 28);

  // Plate spans x 670 to 775 and y 543 to 578. Its posts run down to 594, above the 6-px frame at
  // 600.
  signPlate(c, QRectF(670, 543, 105, 35), 594);
  // The frame is painted last so it lies over everything along the edge.
  bevelFrame(c, full, 6, QColor(150, 108, 52), 91);
}

// ---------------------------------------------------------------- reader

void bgAffichage(Ctx& c) {
  QPainter& p = c.p;
  // Same 614×399 size as bg_selections and bg_ajout, so the band and plate rectangles can be
  // shared.
  const QRectF full(0, 0, 614, 399);
  sky(c, full,
      {{0.0, QColor(3, 6, 24)},
       {0.3, QColor(9, 16, 48)},
       {0.62, QColor(20, 32, 74)},
       {0.78, QColor(30, 44, 86)},
       {1.0, QColor(12, 20, 40)}});
  // A faint milky way across the top.
  paintPixels(c, full, [](double x, double y) {
    // Distance from the slanted line y − 20 = 0.18 (x − 300), in units of 40 px. At (300, 60), d =
    // 1 and band = e⁻¹ ≈ 0.37.
    const double d = std::abs((y - 20) - (x - 300) * 0.18) / 40.0;
    const double band = std::exp(-d * d);
    const double n = fbm(x / 30.0, y / 30.0, 4, 5) * 0.5 + 0.5;
    // Alpha is band × n × 0.16, so the milky way is faint and strongest along its centre line.
    return rgbaOf(0.7, 0.75, 1.0, band * n * 0.16);
  });
  stars(c, QRectF(6, 6, 602, 300), 230, 22, 1.0, [](double x, double y) {
    // softer behind the captions of the font controls
    const bool caption = y < 76 && x > 95 && x < 520;
    return caption ? 0.35 : 1.0;
  });
  moon(c, QPointF(566, 50), 21, 0.0, QColor(255, 250, 230));
  CloudStyle wisps;
  wisps.scaleX = 120;
  wisps.scaleY = 20;
  wisps.cover = 0.22;
  wisps.softness = 0.3;
  wisps.alpha = 0.45;
  wisps.body = QColor(30, 40, 70);
  wisps.top = QColor(40, 50, 80);
  wisps.lit = QColor(170, 180, 210);
  wisps.lightFromBelow = -1;
  wisps.seed = 12;
  // Zero within 60 of (560, 60), falling to −0.5 beyond 160. Vertical offsets count 1.6 times, so
  // the clear patch is wider than tall. At (660, 60) the distance is 100, giving ≈ −0.18.
  wisps.density = [](double x, double y) { return -0.5 * smoothstep(60, 160, std::hypot(x - 560, (y - 60) * 1.6)); };
  // The wisps are limited to the top-right corner around the moon at (566, 50).
  clouds(c, QRectF(420, 6, 188, 110), wisps);

  // Far hills and the ground.
  QPainterPath far1 = landShape({{0, 292}, {100, 280}, {220, 296}, {330, 284}, {450, 298}, {614, 286}}, 399);
  meadow(c, far1, QColor(26, 36, 66), QColor(16, 24, 44), 7, 0.2);
  const QList<QPointF> crest{{0, 318}, {140, 306}, {300, 316}, {440, 308}, {614, 320}};
  QPainterPath ground = landShape(crest, 399);
  meadow(c, ground, QColor(22, 40, 40), QColor(6, 12, 14), 8, 0.8);
  // moonlight catching the crest
  p.save();
  // Clipping to the ground keeps the moonlit stroke on the land only.
  p.setClipPath(ground);
  p.setPen(QPen(QColor(150, 170, 210, 70), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smoothPath(crest).translated(0, 1));
  p.restore();

  // Trees asleep on the far hill.
  {
    // Fixed seed: 14 crowns spaced 24 px from x 140, each jittered ±8, so they span roughly 132 to
    // 460.
    Rng tr(77);
    for (int i = 0; i < 14; ++i) {
      const double x = 140 + i * 24 + tr.range(-8, 8);
      // y follows a gentle sine near 300, about where the far hill's crest lies.
      const double y = 300 + std::sin(x / 60.0) * 4;
      const double h = tr.range(10, 20);
      QPainterPath crown;
      // i = 0, 3, 6, 9 and 12 give five firs; the other nine are round crowns on a thin trunk.
      if (i % 3 == 0) {  // a pointed fir
        crown.moveTo(x, y - h * 1.3);
        crown.lineTo(x + h * 0.35, y);
        crown.lineTo(x - h * 0.35, y);
        crown.closeSubpath();
      } else {
        crown.addEllipse(QPointF(x, y - h * 0.55), h * 0.42, h * 0.55);
        crown.addRect(QRectF(x - 0.8, y - h * 0.2, 1.6, h * 0.3));
      }
      p.fillPath(crown, QColor(10, 18, 26));
      // The rim light is added after the dark fill, so it lies on top of the crown.
      rimLight(c, crown, QPointF(0.8, -0.6), QColor(120, 140, 190, 90), 0.4);
    }
  }
  // A moonlit path from the house to the tower.
  {
    // Two cubic segments from the house at x 560 to the tower's foot at x 66.
    QPainterPath path;
    path.moveTo(560, 352);
    path.cubicTo(470, 360, 420, 335, 330, 334);
    path.cubicTo(230, 333, 150, 350, 66, 352);
    QPainterPathStroker st;
    st.setWidth(9);
    st.setCapStyle(Qt::RoundCap);
    // The stroker turns the centre line into a 9-px band with round ends. That band is the soft
    // light's shape and the clip for the speckle below.
    const QPainterPath band = st.createStroke(path);
    softPath(c, band, QColor(110, 120, 150, 50), 2.0);
    p.save();
    p.setClipPath(band);
    paintPixels(c, band.boundingRect(), [](double x, double y) {
      const double n = fbm(x / 2.5, y / 2.5, 3, 88);
      // Only noise above 0.1 adds a speckle; every other pixel returns a fully transparent 0.
      return n > 0.1 ? rgbaOf(0.7, 0.75, 0.9, 0.12) : QRgb(0);
    });
    p.restore();
  }

  // The stone tower on the left and the house on the right.
  Tower t;
  // Centre 52 and radius 27 put the tower across x 25 to 79. The door below, at x 41 to 61, is
  // centred on it.
  t.cx = 52;
  t.ground = 352;
  t.radius = 27;
  t.height = 290;
  t.roofHeight = 56;
  t.overhang = 5;
  t.stone = QColor(150, 150, 165);
  t.roof = QColor(70, 80, 120);
  t.light = 1;
  t.dark = 0.6;
  t.flag = false;
  t.windows = {{0.25, 12}, {-0.2, 205}, {0.3, 250}};
  t.seed = 42;
  tower(c, t);
  House h;
  h.x = 526;
  h.ground = 350;
  h.width = 76;
  h.wallH = 46;
  h.roofH = 38;
  h.vanish = QPointF(330, 320);
  h.depth = 0.22;
  h.plaster = QColor(190, 190, 205);
  h.timber = QColor(50, 36, 30);
  h.roof = QColor(90, 70, 90);
  h.dark = 0.62;
  h.light = 1;
  h.seed = 72;
  h.smoke = true;
  house(c, h);
  // The tower's door, with a lantern.
  {
    // The door's bottom at 352 equals the tower's ground.
    const QRectF door(41, 322, 20, 30);
    QPainterPath d;
    d.moveTo(door.bottomLeft());
    d.lineTo(door.left(), door.top() + 10);
    // The sides rise to 10 px below the door top. A half circle of the 20-px-high rect then sweeps
    // from 180° to 0° across the top to form the rounded head.
    d.arcTo(QRectF(door.left(), door.top(), door.width(), 20), 180, -180);
    d.lineTo(door.bottomRight());
    d.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 50), 2.5));
    p.setBrush(QColor(60, 38, 26));
    p.drawPath(d);
    p.setPen(QPen(QColor(25, 15, 10), 0.6));
    // Three plank lines at 5, 10 and 15 px from the door's left edge.
    for (int i = 1; i < 4; ++i)
      p.drawLine(QPointF(door.left() + i * 5, door.top() + 3), QPointF(door.left() + i * 5, door.bottom()));
    glow(c, QPointF(70, 328), 16, QColor(255, 190, 100, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 150));
    p.drawEllipse(QPointF(70, 328), 1.6, 2.2);
  }
  grassEdge(c, smoothPath({{20, 352}, {52, 354}, {86, 352}}), QColor(24, 44, 40), 5, 15);
  bush(c, QPointF(110, 355), 18, 10, QColor(30, 60, 50), 1, 65);
  bush(c, QPointF(490, 350), 14, 8, QColor(30, 60, 50), 1, 66);
  fireflies(c, {QRectF(120, 330, 60, 30), QRectF(440, 325, 50, 25)}, 3, 83);
  // The band comes after all the scenery, so the hills, path and bushes under it are covered edge
  // to edge.
  readingBand(c);
  // The same plate rectangle and post bottom as bgSelections, so the Terminer plate sits in the
  // same place on both reading screens.
  signPlate(c, QRectF(503, 355, 103, 35), 394);
  bevelFrame(c, full, 6, QColor(120, 96, 70), 92);
}

// ---------------------------------------------------------------- selections

void bgSelections(Ctx& c) {
  QPainter& p = c.p;
  const QRectF full(0, 0, 614, 399);
  sky(c, full,
      {{0.0, QColor(12, 14, 22)},
       {0.3, QColor(28, 32, 46)},
       {0.6, QColor(62, 72, 86)},
       {0.78, QColor(96, 108, 112)},
       {0.84, QColor(70, 80, 84)},
       {1.0, QColor(20, 24, 28)}});
  // A pale break in the clouds behind the castle, and the lightning's glow top right.
  glow(c, QPointF(400, 300), 230, QColor(150, 170, 170, 60));
  // This glow's centre, (565, 40), is also the centre of the rims density and lies near the
  // lightning's start, so the three read as one flash.
  glow(c, QPointF(565, 40), 200, QColor(140, 160, 235, 90));
  CloudStyle storm;
  storm.scaleX = 95;
  storm.scaleY = 58;
  storm.cover = -0.2;
  storm.softness = 0.55;
  storm.alpha = 0.92;
  storm.body = QColor(22, 24, 34);
  storm.top = QColor(52, 56, 74);
  storm.lit = QColor(110, 120, 160);
  storm.lightFromBelow = -1;
  storm.seed = 17;
  // −0.55 × smoothstep(180, 300, y) removes cloud towards the ridge, and a small term up to +0.08
  // thickens it towards the right. At (600, 100) the value is 0.08.
  storm.density = [](double x, double y) { return -0.55 * smoothstep(180, 300, y) + 0.08 * smoothstep(300, 600, x); };
  clouds(c, QRectF(6, 6, 602, 330), storm);
  // A copy of the storm style, so softness and lightFromBelow carry over unless reset below.
  CloudStyle rims = storm;
  rims.cover = 0.1;
  rims.alpha = 0.6;
  rims.body = QColor(60, 66, 92);
  rims.top = QColor(100, 110, 145);
  rims.lit = QColor(205, 215, 245);
  rims.seed = 18;
  rims.scaleX = 70;
  rims.scaleY = 45;
  // Zero within 60 of (565, 40), falling to −0.7 by distance 220. This keeps the lit rims around
  // the flash.
  rims.density = [](double x, double y) { return -0.7 * smoothstep(60, 220, std::hypot(x - 565, (y - 40) * 1.3)); };
  clouds(c, QRectF(330, 6, 278, 220), rims);
  lightning(c, QPointF(588, 6), QPointF(552, 102), 5, 1.8);

  // Castle towers on the ridge, dark against the pale break.
  const QColor body(30, 34, 46), rim(160, 175, 215);
  const QList<QPointF> crest{{0, 334}, {150, 322}, {300, 316}, {450, 320}, {614, 330}};
  // The battlement is drawn before the keeps, so they stand in front of it.
  battlement(c, 238, 562, 268, 330, body, rim, 3);
  // One Keep is reused for all four calls, and each later call changes only some fields. The first
  // two keep the default windows value, and the fourth takes windows = 2 over the third's 3.
  // Reordering or removing a call changes the towers after it.
  Keep k;
  k.body = body;
  k.rim = rim;
  k.light = 1;
  k.cx = 250;
  k.ground = 330;
  k.width = 34;
  k.height = 150;
  k.roofH = 0;
  k.cone = false;
  k.seed = 1;
  keep(c, k);
  k.cx = 345;
  k.width = 30;
  k.height = 200;
  k.roofH = 46;
  k.cone = true;
  k.seed = 2;
  keep(c, k);
  k.cx = 455;
  k.width = 40;
  k.height = 250;
  k.roofH = 58;
  k.cone = true;
  k.windows = 3;
  k.seed = 3;
  keep(c, k);
  k.cx = 548;
  k.width = 32;
  k.height = 176;
  k.roofH = 44;
  k.cone = true;
  k.windows = 2;
  k.seed = 4;
  keep(c, k);
  // Gate between the keeps at x 345 and 455, 24 px wide, with a half-round head whose top is at y
  // 292 and whose foot is on the ground at 330.
  QPainterPath gate;
  gate.moveTo(390, 330);
  gate.lineTo(390, 302);
  gate.arcTo(QRectF(390, 292, 24, 20), 180, -180);
  gate.lineTo(414, 330);
  gate.closeSubpath();
  p.fillPath(gate, QColor(12, 12, 18));
  glow(c, QPointF(402, 324), 14, QColor(255, 170, 80, 90));
  // The ridge is painted after the keeps and the gate, so it hides their bases below the crest.
  QPainterPath ridge = landShape(crest, 399);
  meadow(c, ridge, QColor(38, 46, 42), QColor(8, 10, 10), 9, 0.8);
  grassEdge(c, smoothPath(crest), QColor(40, 50, 44), 5, 10, 0.7);
  // rocks on the slope
  Rng rr(44);
  for (int i = 0; i < 7; ++i) {
    const QPointF at(rr.range(130, 600), rr.range(345, 392));
    QPainterPath rock;
    rock.addEllipse(at, rr.range(4, 9), rr.range(2.5, 4.5));
    // The soft shadow is laid first, then the rock's gradient fill on top of it.
    softPath(c, rock, QColor(0, 0, 0, 120), 1.5, QPointF(1, 1.5));
    QLinearGradient rg(at - QPointF(0, 4), at + QPointF(0, 4));
    rg.setColorAt(0, QColor(90, 96, 104));
    rg.setColorAt(1, QColor(30, 32, 36));
    p.fillPath(rock, rg);
  }

  // The gnarled tree in front, on the left, lit by the lightning.
  GnarledTree g;
  g.base = QPointF(56, 388);
  g.height = 330;
  g.width = 30;
  g.bark = QColor(30, 26, 30);
  g.rim = QColor(170, 185, 230);
  g.light = 1;
  g.seed = 27;
  g.depth = 5;
  g.lean = 0.05;
  gnarledTree(c, g);

  // Rain: thin slanting streaks.
  {
    // Fixed seed, 420 streaks. Each one runs down and to the left by 0.28 of its length: l = 10
    // ends 2.8 px left of and 10 px below its start.
    Rng rain(61);
    p.save();
    for (int i = 0; i < 420; ++i) {
      const QPointF a(rain.range(6, 640), rain.range(6, 393));
      const double l = rain.range(7, 16);
      // Each streak gets its own alpha between 18 and 45.
      p.setPen(QPen(QColor(190, 200, 230, static_cast<int>(rain.range(18, 45))), 0.5));
      p.drawLine(a, a + QPointF(-l * 0.28, l));
    }
    p.restore();
  }

  // The band comes after the rain, so no streak crosses the reading text's area.
  readingBand(c);
  signPlate(c, QRectF(503, 355, 103, 35), 394);
  bevelFrame(c, full, 6, QColor(96, 100, 112), 93);
}

// ---------------------------------------------------------------- own texts

// A flight of steps running down the wall from a terrace, seen from the front:
// the masonry wedge under it, lit treads and shaded risers, and a balustrade
// along its outer edge.
void stairRamp(Ctx& c, QPointF top, QPointF bottom, int steps, bool leftward, int seed) {
  QPainter& p = c.p;
  // Per-step offsets. For bgAjout's left ramp, (128, 262) to (10, 352) in 6 steps gives dx ≈
  // −19.67 and dy = 15.
  const double dx = (bottom.x() - top.x()) / steps, dy = (bottom.y() - top.y()) / steps;
  const double depth = 7;  // how much of each tread the eye sees from above
  QPainterPath mass;
  // The outline follows the step profile raised by depth, then drops to the fixed y 352 and
  // closes. Whatever bottom is given, the wedge always ends at 352.
  mass.moveTo(top + QPointF(0, -depth));
  for (int i = 0; i < steps; ++i) {
    const QPointF a = top + QPointF(dx * i, dy * i);
    mass.lineTo(a + QPointF(dx, -depth));
    mass.lineTo(a + QPointF(dx, dy - depth));
  }
  mass.lineTo(bottom.x(), 352);
  mass.lineTo(top.x(), 352);
  mass.closeSubpath();
  softPath(c, mass, QColor(0, 0, 0, 170), 5, QPointF(leftward ? -4 : 4, 3));
  p.save();
  // Clipping to the wedge keeps the stone blocks and the shade gradient inside it.
  p.setClipPath(mass);
  stoneBlocks(c, mass.boundingRect().adjusted(-2, -2, 2, 2), 14, 22, 40, QColor(198, 178, 146), -1, seed, 0.78);
  // the side of the flight is in shade compared with the wall behind
  QLinearGradient sg(QPointF(0, top.y()), QPointF(0, 352));
  sg.setColorAt(0, QColor(0, 0, 0, 30));
  sg.setColorAt(1, QColor(0, 0, 0, 110));
  p.fillPath(mass, sg);
  p.restore();
  // Steps: each a lit tread (its top face) over a riser.
  for (int i = 0; i < steps; ++i) {
    const QPointF a = top + QPointF(dx * i, dy * i);
    // x0 is the step's left edge and w its width, whichever way the flight runs.
    const double x0 = std::min(a.x(), a.x() + dx), w = std::abs(dx);
    const double y = a.y() + dy;  // the tread of this step
    const QRectF tread(x0 - 0.5, y - depth, w + 1, depth);
    QLinearGradient tg(tread.topLeft(), tread.bottomLeft());
    tg.setColorAt(0, QColor(214, 200, 172));
    tg.setColorAt(1, QColor(246, 234, 206));
    p.fillRect(tread, tg);
    // Riser height is capped at the distance down to 352. On the last step y = 262 + 6 × 15 = 352,
    // so the height is 0 and the check below skips the fill.
    const QRectF riser(x0 - 0.5, y, w + 1, std::min(dy, 352 - y));
    QLinearGradient rg(riser.topLeft(), riser.bottomLeft());
    rg.setColorAt(0, QColor(150, 132, 106));
    rg.setColorAt(1, QColor(112, 96, 76));
    if (riser.height() > 0) p.fillRect(riser, rg);
    p.fillRect(QRectF(x0 - 0.5, y - 0.6, w + 1, 1.2), QColor(255, 248, 225, 200));  // nosing
    p.fillRect(QRectF(x0 - 0.5, y + 0.6, w + 1, 1.0), QColor(60, 45, 30, 120));
    // end of the tread against the stairs' outer side
    const double ex = leftward ? x0 : x0 + w;
    p.fillRect(QRectF(ex - 0.6, y - depth, 1.2, depth + dy), QColor(70, 55, 40, 120));
  }
  // Balustrade along the outer (front) edge: balusters under a sloping coping.
  const double railH = 24;
  // The rail line runs railH plus half a tread depth above the flight's top and bottom points.
  const QPointF t0 = top + QPointF(0, -railH - depth * 0.5), b0 = bottom + QPointF(0, -railH - depth * 0.5);
  // Two balusters per step. f is the midpoint of each of 2 × steps slices, and step = floor(f ×
  // steps) picks the tread a baluster stands on. With 6 steps, i = 0 gives f ≈ 0.042 and step 0,
  // so it stands on the first tread.
  for (int i = 0; i < steps * 2; ++i) {
    const double f = (i + 0.5) / (steps * 2);
    const int step = static_cast<int>(f * steps);
    const QPointF base(top.x() + (bottom.x() - top.x()) * f, top.y() + dy * (step + 1) - 0.5);
    // The head lies on the rail line, lowered 3 px so the coping drawn later covers it.
    const QPointF head = t0 + (b0 - t0) * f + QPointF(0, 3);
    const double h = base.y() - head.y();
    // Balusters shorter than 4 px are skipped.
    if (h < 4) continue;
    QLinearGradient bg(base - QPointF(2.6, 0), base + QPointF(2.6, 0));
    bg.setColorAt(0, QColor(250, 238, 212));
    bg.setColorAt(1, QColor(140, 120, 92));
    QPainterPath bal;
    bal.moveTo(base + QPointF(-2.0, 0));
    // The profile swells near the foot and narrows to 2.4 px at the head; the right side mirrors
    // the left.
    bal.cubicTo(base + QPointF(-3.6, -h * 0.3), base + QPointF(-0.8, -h * 0.62), base + QPointF(-1.2, -h));
    bal.lineTo(base + QPointF(1.2, -h));
    bal.cubicTo(base + QPointF(0.8, -h * 0.62), base + QPointF(3.6, -h * 0.3), base + QPointF(2.0, 0));
    bal.closeSubpath();
    softPath(c, bal, QColor(0, 0, 0, 110), 1.2, QPointF(leftward ? -1.5 : 1.5, 1));
    p.setPen(QPen(QColor(80, 62, 44, 220), 0.5));
    p.setBrush(bg);
    p.drawPath(bal);
  }
  // A 7-px-high strip along the rail line from t0 to b0, drawn after the balusters so it caps
  // them.
  QPainterPath coping;
  coping.moveTo(t0 + QPointF(0, -3.5));
  coping.lineTo(b0 + QPointF(0, -3.5));
  coping.lineTo(b0 + QPointF(0, 3.5));
  coping.lineTo(t0 + QPointF(0, 3.5));
  coping.closeSubpath();
  softPath(c, coping, QColor(0, 0, 0, 150), 2.5, QPointF(leftward ? -2 : 2, 3));
  QLinearGradient cg(t0 - QPointF(0, 3.5), t0 + QPointF(0, 3.5));
  cg.setColorAt(0, QColor(252, 242, 218));
  cg.setColorAt(0.5, QColor(214, 196, 164));
  cg.setColorAt(1, QColor(140, 118, 90));
  p.setPen(QPen(QColor(80, 62, 44), 0.6));
  p.setBrush(cg);
  p.drawPath(coping);
  // Newel post at the foot, with a stone ball.
  const QRectF newel(b0.x() - 5.5, b0.y() - 4, 11, bottom.y() - b0.y() + 4);
  QLinearGradient ng(newel.topLeft(), newel.topRight());
  ng.setColorAt(0, QColor(246, 234, 206));
  ng.setColorAt(1, QColor(130, 110, 85));
  softPath(
      c,
      [&] {
        QPainterPath q;
        q.addRect(newel);
        return q;
      }(),
      QColor(0, 0, 0, 140), 2.5, QPointF(leftward ? -2 : 2, 2));
  p.setBrush(ng);
  p.drawRect(newel);
  p.fillRect(QRectF(newel.left() - 1.5, newel.top() - 2, newel.width() + 3, 3.5), QColor(226, 210, 180));
  // The gradient centre sits 1.5 px left of and 2 px above the ball's centre, so it looks lit from
  // the upper left.
  QRadialGradient ball(QPointF(newel.center().x() - 1.5, newel.top() - 7.5), 6);
  ball.setColorAt(0, QColor(255, 248, 228));
  ball.setColorAt(1, QColor(130, 110, 85));
  p.setBrush(ball);
  p.drawEllipse(QPointF(newel.center().x(), newel.top() - 5.5), 4.5, 4.5);
  // ivy along the balustrade
  foliage(c, smoothPath({t0, (t0 + b0) / 2 + QPointF(0, 6), b0 + QPointF(0, 10)}), 8, 55, QColor(70, 120, 60), -1,
          seed + 5, 4.5);
}

void bgAjout(Ctx& c) {
  QPainter& p = c.p;
  const QRectF full(0, 0, 614, 399);
  // The wall covers the whole frame first; everything else is painted over it.
  stoneBlocks(c, full, 17, 26, 58, QColor(168, 152, 128), -1, 101, 0.95);
  // Weathering: rain streaks down the wall and patches of moss.
  paintPixels(c, full, [](double x, double y) {
    // The streak noise is ten times finer across than down, so its marks run vertically. Moss
    // above 0.25 wins, with alpha capped at 0.35: moss 0.4 gives 0.24. Otherwise positive streak
    // values darken and negative ones lighten slightly.
    const double streak = fbm(x / 9.0, y / 90.0, 3, 107);
    const double moss = fbm(x / 40.0, y / 25.0, 4, 108);
    if (moss > 0.25) return rgbaOf(0.25, 0.35, 0.12, std::min(0.35, (moss - 0.25) * 1.6));
    return streak > 0 ? rgbaOf(0.12, 0.1, 0.06, streak * 0.35) : rgbaOf(1, 0.98, 0.9, -streak * 0.08);
  });
  // Warm late light from the upper left, shade to the lower right.
  QLinearGradient light(QPointF(0, 0), QPointF(614, 399));
  light.setColorAt(0, QColor(255, 220, 160, 40));
  light.setColorAt(1, QColor(20, 10, 0, 80));
  p.fillRect(full, light);

  // Terrace parapet behind the title.
  const QRectF parapet(118, 208, 378, 50);
  softPath(
      c,
      [&] {
        QPainterPath q;
        q.addRect(parapet);
        return q;
      }(),
      QColor(0, 0, 0, 150), 4, QPointF(0, 3));
  stoneBlocks(c, parapet, 12.5, 30, 60, QColor(185, 165, 135), -1, 102, 0.85);
  QLinearGradient capG(QPointF(0, parapet.top() - 4), QPointF(0, parapet.top() + 3));
  capG.setColorAt(0, QColor(245, 232, 205));
  capG.setColorAt(1, QColor(150, 128, 98));
  // The capstone overhangs 4 px on each side and begins 4 px above the parapet.
  p.fillRect(QRectF(parapet.left() - 4, parapet.top() - 4, parapet.width() + 8, 7), capG);
  // The arch under the terrace, dark inside for the captions.
  QPainterPath arch;
  // The arch runs from x 132 to 482 with its crown at y 258, the parapet's bottom, and its foot at
  // 352 on the paving.
  arch.moveTo(132, 352);
  arch.lineTo(132, 290);
  arch.cubicTo(132, 262, 200, 258, 307, 258);
  arch.cubicTo(414, 258, 482, 262, 482, 290);
  arch.lineTo(482, 352);
  arch.closeSubpath();
  QPainterPath voussoirs;
  voussoirs.addPath(arch);
  p.save();
  // The 9-px stroke is drawn before the dark fill, which covers its inner half. What remains is a
  // 4.5-px stone ring around the opening.
  p.setPen(QPen(QColor(190, 170, 140), 9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arch);
  p.setPen(QPen(QColor(90, 75, 55), 0.8));
  // Seventeen joints at even steps from 8% to 63% of the path. Each is a 9-px segment pointing
  // along the direction from (307, 330) to the point.
  for (int i = 0; i <= 16; ++i) {  // joints of the arch stones
    const double t = i / 16.0;
    const QPointF on = arch.pointAtPercent(0.08 + t * 0.55);
    const QPointF dir = on - QPointF(307, 330);
    const double l = std::hypot(dir.x(), dir.y());
    p.drawLine(on - dir / l * 4.5, on + dir / l * 4.5);
  }
  p.restore();
  QLinearGradient inside(QPointF(0, 258), QPointF(0, 352));
  inside.setColorAt(0, QColor(8, 6, 6));
  inside.setColorAt(1, QColor(30, 22, 18));
  // The dark fill comes after the ring and its joints, so joint ends inside the opening are
  // hidden.
  p.fillPath(arch, inside);
  // a far lantern in the passage
  glow(c, QPointF(307, 282), 60, QColor(255, 170, 80, 40));

  // Flagstones in perspective.
  {
    const QRectF paving(0, 350, 614, 49);
    p.fillRect(paving, QColor(70, 62, 52));
    // The joints converge towards (307, 250). The rows below grow taller downwards (7, 9, 12 and
    // 21 px) to give depth.
    const QPointF vp(307, 250);
    Rng fr(105);
    const double rows[] = {350, 357, 366, 378, 399};
    for (int r = 0; r < 4; ++r) {
      const double y0 = rows[r], y1 = rows[r + 1];
      // One draw per row shifts its joints, so joints in neighbouring rows do not line up.
      const double off = fr.range(0, 1);
      // Twenty-nine flags per row, 70 px apart at the bottom edge, reaching well beyond both sides
      // of the frame.
      for (int k = -14; k <= 14; ++k) {
        auto xAt = [&](double kk, double y) {  // joints converge on the vanishing point
          const double xb = 307 + (kk + off) * 70;
          // Linear in y: at y 399 x equals xb, and towards y 250 it closes on 307. For kk = 1,
          // offset 0 and y 350, xb = 377 and x ≈ 353.98.
          return vp.x() + (xb - vp.x()) * (y - vp.y()) / (399 - vp.y());
        };
        QPainterPath flag;
        // Each flag is inset 0.6 px, so thin joints of the base fill show between them.
        flag.moveTo(xAt(k, y0) + 0.6, y0 + 0.6);
        flag.lineTo(xAt(k + 1, y0) - 0.6, y0 + 0.6);
        flag.lineTo(xAt(k + 1, y1) - 0.6, y1 - 0.6);
        flag.lineTo(xAt(k, y1) + 0.6, y1 - 0.6);
        flag.closeSubpath();
        // One tone draw per flag after the row offset. Changing the flag count shifts all later
        // draws.
        const double tone = fr.range(0.8, 1.1);
        QLinearGradient fg(QPointF(0, y0), QPointF(0, y1));
        fg.setColorAt(0, shade(QColor(170, 156, 132), tone * 0.95));
        fg.setColorAt(1, shade(QColor(150, 136, 112), tone * 0.8));
        p.fillPath(flag, fg);
      }
    }
    p.save();
    p.setClipRect(paving);
    // Grain is clipped to the paving by the clip set above.
    paintPixels(c, paving, [](double x, double y) {
      const double n = fbm(x / 3.0, y / 3.0, 3, 106);
      return n > 0 ? rgbaOf(1, 1, 0.9, n * 0.12) : rgbaOf(0, 0, 0, -n * 0.25);
    });
    // Darker at the far, upper edge (alpha 90) than at the near edge (30).
    QLinearGradient pv(paving.topLeft(), paving.bottomLeft());
    pv.setColorAt(0, QColor(0, 0, 0, 90));
    pv.setColorAt(1, QColor(0, 0, 0, 30));
    p.fillRect(paving, pv);
    p.restore();
  }

  // Two stair ramps coming down from the terrace.
  stairRamp(c, QPointF(128, 262), QPointF(10, 352), 6, true, 110);
  stairRamp(c, QPointF(486, 262), QPointF(604, 352), 6, false, 111);

  // Paving at the foot where the plates stand.
  // Urns with flowers at the ends of the parapet.
  for (double x : {118.0, 496.0}) {
    QPainterPath urn;
    // The urn runs from y 203, just above the capstone at 204, up to its rim at 184.
    urn.moveTo(x - 9, 203);
    urn.cubicTo(x - 10, 190, x - 7, 186, x - 3, 184);
    urn.lineTo(x + 3, 184);
    urn.cubicTo(x + 7, 186, x + 10, 190, x + 9, 203);
    urn.closeSubpath();
    QLinearGradient ug(QPointF(x - 10, 0), QPointF(x + 10, 0));
    ug.setColorAt(0, QColor(230, 200, 160));
    ug.setColorAt(1, QColor(120, 90, 60));
    p.setPen(QPen(QColor(70, 50, 35), 0.6));
    p.setBrush(ug);
    p.drawPath(urn);
    // Seeding by x gives the two urns different but fixed bushes and flowers.
    bush(c, QPointF(x, 180), 13, 8, QColor(70, 120, 60), -1, static_cast<int>(x));
    Rng fr(static_cast<std::uint64_t>(x));
    for (int i = 0; i < 9; ++i) {
      const QPointF at(x + fr.range(-11, 11), 180 + fr.range(-6, 4));
      p.setPen(Qt::NoPen);
      // i = 0, 3 and 6 give three yellow flowers per urn; the other six are red.
      p.setBrush(i % 3 == 0 ? QColor(250, 220, 90) : QColor(230, 80, 100));
      p.drawEllipse(at, 1.6, 1.6);
    }
  }

  // The notice board: frame, then the white area, exact.
  const QRectF white(45, 70, 521, 131);
  QPainterPath board;
  board.addRoundedRect(white.adjusted(-9, -9, 9, 9), 3, 3);
  softPath(c, board, QColor(0, 0, 0, 170), 4, QPointF(2, 3));
  QLinearGradient wood(white.topLeft() - QPointF(0, 9), white.bottomLeft() + QPointF(0, 9));
  wood.setColorAt(0, QColor(150, 100, 60));
  wood.setColorAt(1, QColor(80, 50, 28));
  p.fillPath(board, wood);
  p.save();
  p.setClipPath(board);
  paintPixels(c, board.boundingRect(), [](double x, double y) {
    // Grain is stretched along x (x / 30 against y / 1.2), so it runs horizontally like boards.
    const double n = perlin(x / 30.0, y / 1.2, 201) * 0.6 + perlin(x / 8.0, y / 0.8, 202) * 0.4;
    return n > 0 ? rgbaOf(1, 0.85, 0.6, n * 0.2) : rgbaOf(0, 0, 0, -n * 0.3);
  });
  p.restore();
  p.setPen(QPen(QColor(230, 190, 130, 150), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(white.adjusted(-8.5, -8.5, 8.5, 8.5), 3, 3);
  // Four nails sit 4.5 px outside the white area's corners, inside the 9-px frame.
  for (QPointF at : {white.topLeft() + QPointF(-4.5, -4.5), white.topRight() + QPointF(4.5, -4.5),
                     white.bottomLeft() + QPointF(-4.5, 4.5), white.bottomRight() + QPointF(4.5, 4.5)}) {
    QRadialGradient ng(at - QPointF(0.5, 0.5), 2.2);
    ng.setColorAt(0, QColor(250, 240, 200));
    ng.setColorAt(1, QColor(90, 70, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(ng);
    p.drawEllipse(at, 1.8, 1.8);
  }
  p.save();
  // As with the reading band: no antialiasing, and painted after the frame, so every pixel of the
  // area is exactly White.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(white, QColor::fromRgb(White));
  p.restore();

  // Ivy spilling from the top corners and climbing the sides.
  foliage(c, smoothPath({{-5, 10}, {30, 8}, {60, 20}, {40, 45}, {20, 80}, {14, 140}, {22, 200}}), 14, 260,
          QColor(60, 110, 55), -1, 120, 6);
  foliage(c, smoothPath({{619, 10}, {584, 6}, {560, 18}, {578, 44}, {596, 90}, {600, 150}, {590, 205}}), 14, 260,
          QColor(60, 110, 55), -1, 121, 6);
  foliage(c, smoothPath({{80, 2}, {180, 10}, {260, 6}, {340, 12}, {430, 5}, {540, 10}}), 8, 160, QColor(64, 116, 58),
          -1, 122, 5.5);
  bush(c, QPointF(14, 392), 26, 18, QColor(60, 104, 52), -1, 123);
  bush(c, QPointF(602, 392), 26, 18, QColor(60, 104, 52), -1, 124);
  // The frame here is 5 px wide, against 6 on the other scene backgrounds.
  bevelFrame(c, full, 5, QColor(120, 96, 70), 94);
}

// ---------------------------------------------------------------- help

void bgAide(Ctx& c) {
  QPainter& p = c.p;
  // The help panel is 498×374, matching bg_aide.
  const QRectF full(0, 0, 498, 374);
  // Crumpled parchment: faceted height from cellular noise, lit from the upper left.
  auto height = [](double x, double y) {
    const Cell a = worley(x / 55.0, y / 55.0, 301);
    const Cell b = worley(x / 23.0 + 7, y / 23.0, 302);
    return a.f1 * 1.0 + b.f1 * 0.45 + fbm(x / 9.0, y / 9.0, 3, 303) * 0.04;
  };
  paintPixels(c, full, [&](double x, double y) {
    // Forward differences with step 0.6 estimate the slope, so each pixel evaluates the height
    // three times.
    const double e = 0.6;
    const double h = height(x, y);
    const double gx = (height(x + e, y) - h) / e, gy = (height(x, y + e) - h) / e;
    // Positive where height falls towards the lower right, that is facing the upper-left light,
    // clamped to ±1. gx = gy = −0.01 gives 0.42.
    const double lit = std::clamp(-(gx * 0.7 + gy * 0.7) * 30.0, -1.0, 1.0);
    const double stain = fbm(x / 90.0, y / 70.0, 4, 304);
    const double fibre = perlin(x / 0.8, y / 6.0, 305) * 0.5 + perlin(x / 5.0, y / 0.7, 306) * 0.5;
    const double edgeD = std::min({x, y, 498 - x, 374 - y});
    // edgeD is the distance to the nearest edge. burn is 1 within 4 px and 0 beyond 40.
    const double burn = 1 - smoothstep(4, 40, edgeD);
    double r = 0.955, g = 0.89, b = 0.745;
    // A flat, unstained interior pixel (lit 0, fibre 0, stain ≤ 0, burn 0) gets k = 1 and the base
    // colour. At the edge burn 1 gives k = 0.75, with green and blue reduced further, so the edges
    // darken and warm.
    const double k = 1 + lit * 0.075 + fibre * 0.015 - std::max(0.0, stain) * 0.1 - burn * 0.25;
    r *= k;
    g *= k * (1 - std::max(0.0, stain) * 0.04 - burn * 0.06);
    b *= k * (1 - std::max(0.0, stain) * 0.12 - burn * 0.18);
    return rgbaOf(r, g, b);
  });

  // Title in orange-brown letters on a gentle arc, with curls either side.
  QPainterPath arc;
  // The arc runs from (70, 36) to (428, 36), bowed upwards through the control point (249, 12).
  arc.moveTo(70, 36);
  arc.quadTo(249, 12, 428, 36);
  QPainterPath title = textAlong(arc, QStringLiteral("Le Devov Farfelume"), scriptFont(30));
  {
    const QRectF b = title.boundingRect();
    const QRectF box(74, 4, 350, 31);
    // Uniform scale fitting the title into the 350×31 box at (74, 4). The smaller ratio keeps the
    // proportions. QTransform applies the last translate first: centre on the origin, scale, then
    // move to the box centre.
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    title = t.map(title);
  }
  // A light layer offset up-left and a dark layer offset down-right are laid before the fill, so
  // the letters look embossed.
  softPath(c, title, QColor(255, 250, 220, 220), 1.0, QPointF(-0.6, -0.6), 0.8);
  softPath(c, title, QColor(80, 30, 0, 120), 1.0, QPointF(1.0, 1.2));
  const QRectF tb = title.boundingRect();
  QLinearGradient tg(tb.topLeft(), tb.bottomLeft());
  tg.setColorAt(0, QColor(226, 104, 24));
  tg.setColorAt(0.6, QColor(192, 64, 0));
  tg.setColorAt(1, QColor(140, 44, 0));
  p.setPen(QPen(QColor(96, 30, 0), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(tg);
  p.drawPath(title);
  for (int side : {-1, 1}) {
    QPainterPath curl;
    // The curls start 6 px beyond half the scaled title's width on either side of x 249, the arc's
    // middle, and side mirrors the shape.
    const double x0 = 249 + side * (tb.width() / 2 + 6);
    curl.moveTo(x0, 22);
    curl.cubicTo(x0 + side * 14, 14, x0 + side * 26, 30, x0 + side * 38, 20);
    curl.cubicTo(x0 + side * 44, 15, x0 + side * 40, 10, x0 + side * 35, 13);
    p.setPen(QPen(QColor(170, 70, 20, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curl);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 70, 20, 200));
    p.drawEllipse(QPointF(x0, 22), 1.6, 1.6);
  }

  // The small brown plate for the RETOUR label, light enough for dark text.
  const QRectF plateR(194, 343, 110, 27);
  QPainterPath pl;
  pl.addRoundedRect(plateR, 5, 5);
  softPath(c, pl, QColor(60, 30, 10, 150), 2, QPointF(1, 1.5));
  QLinearGradient pg(plateR.topLeft(), plateR.bottomLeft());
  pg.setColorAt(0, QColor(226, 180, 120));
  pg.setColorAt(0.5, QColor(200, 148, 88));
  pg.setColorAt(1, QColor(150, 100, 56));
  p.setPen(QPen(QColor(90, 50, 20), 1.0));
  p.setBrush(pg);
  p.drawPath(pl);
  p.setPen(QPen(QColor(255, 235, 200, 160), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(plateR.adjusted(2, 2, -2, -2), 3.5, 3.5);
  // One nail 6 px in from each end, on the plate's centre line.
  for (double x : {plateR.left() + 6, plateR.right() - 6}) {
    QRadialGradient ng(QPointF(x - 0.4, plateR.center().y() - 0.4), 2.0);
    ng.setColorAt(0, QColor(255, 240, 200));
    ng.setColorAt(1, QColor(100, 60, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(ng);
    p.drawEllipse(QPointF(x, plateR.center().y()), 1.6, 1.6);
  }

  // Dark frame; the panel shows all but its last column and two last rows.
  bevelFrame(c, QRectF(0, 0, 497, 372), 5, QColor(78, 50, 32), 95);
  // The column and the two rows outside the 497×372 frame are filled flat and dark, matching the
  // note above.
  p.fillRect(QRectF(497, 0, 1, 374), QColor(40, 26, 16));
  p.fillRect(QRectF(0, 372, 498, 2), QColor(40, 26, 16));
}

}  // namespace

// Each entry pairs a name and size with its painter. The two reading backgrounds list Cyan and the
// own-texts background lists White, the values their painters fill exactly, so changing a constant
// changes both the painting and the entry.
QList<Asset> backgroundAssets() {
  return {
      {QStringLiteral("bg_depart"), QSize(800, 600), true, bgDepart},
      {QStringLiteral("bg_affichage"), QSize(614, 399), true, bgAffichage, {Cyan}},
      {QStringLiteral("bg_selections"), QSize(614, 399), true, bgSelections, {Cyan}},
      {QStringLiteral("bg_ajout"), QSize(614, 399), true, bgAjout, {White}},
      {QStringLiteral("bg_aide"), QSize(498, 374), true, bgAide},
  };
}

}  // namespace art
