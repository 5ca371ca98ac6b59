// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenery.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {
// Family names found by loadFonts. scriptFont and uiFont read them, so loadFonts must run first,
// or the fonts are built from empty family names.
QString g_script;
QString g_ui;
constexpr double Pi = 3.14159265358979323846;
}  // namespace

// ---------------------------------------------------------------- fonts

bool loadFonts() {
  // The first path that registers decides the family; the OTF path is tried before the TTF path.
  const char* scriptFiles[] = {"/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf",
                               "/usr/share/fonts/truetype/dancingscript/DancingScript-Bold.ttf"};
  for (const char* f : scriptFiles) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(f));
    if (id >= 0) {
      // The first family name of the registered file is kept. value(0) gives an empty string when
      // there is none, and that is then reported as not found.
      g_script = QFontDatabase::applicationFontFamilies(id).value(0);
      break;
    }
  }
  if (g_script.isEmpty()) {
    std::fprintf(stderr, "Dancing Script Bold not found: apt-get install fonts-dancingscript\n");
    return false;
  }
  const QStringList families = QFontDatabase::families();
  // Liberation Sans is preferred over DejaVu Sans, and "Sans Serif" is used when neither is
  // installed. Only a missing script face makes loading fail.
  for (const QString& f : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
    if (families.contains(f)) {
      g_ui = f;
      break;
    }
  if (g_ui.isEmpty()) g_ui = QStringLiteral("Sans Serif");
  return true;
}

QFont scriptFont(double pixelSize) {
  QFont f(g_script);
  // The size is rounded and at least 1 pixel, so 0.4 still gives a 1-pixel font. The size matters
  // little because fittedText rescales the outlines.
  f.setPixelSize(std::max(1, qRound(pixelSize)));
  f.setBold(true);
  // Hinting is turned off, so outlines are not snapped to a pixel grid at the given size before
  // fittedText scales them.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QFont uiFont(double pixelSize, bool bold) {
  QFont f(g_ui);
  f.setPixelSize(std::max(1, qRound(pixelSize)));
  f.setBold(bold);
  return f;
}

// ---------------------------------------------------------------- sky

void sky(Ctx& c, const QRectF& r, const QGradientStops& stops) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setStops(stops);
  // The gradient runs top to bottom of r, and the stops are placed between 0 and 1 on that span.
  c.p.fillRect(r, g);
  // A faint grain keeps wide gradients from banding once reduced to a palette.
  paintPixels(c, r, [&](double x, double y) {
    // Each grain value comes from the coordinate multiplied by c.s, seed 71, less 0.5. A positive
    // value lightens with white and a negative one darkens with black, at most at alpha 0.015.
    const double n = hash01(int(x * c.s), int(y * c.s), 71) - 0.5;
    return rgbaOf(n > 0 ? 1 : 0, n > 0 ? 1 : 0, n > 0 ? 1 : 0, std::abs(n) * 0.03);
  });
}

void clouds(Ctx& c, const QRectF& r, const CloudStyle& st) {
  paintPixels(c, r, [&](double x, double y) {
    // Coordinates are divided by the style's scales, so scaleX and scaleY set the size of cloud
    // features in units.
    const double u = x / st.scaleX, v = y / st.scaleY;
    // A coarser noise field shifts the lookup point (domain warping), which bends cloud edges into
    // swirls.
    const double warp = fbm(u * 0.7 + 3.1, v * 0.7, 3, st.seed + 40) * 0.6;
    double n = fbm(u + warp, v + warp * 0.5, 6, st.seed);
    if (st.density) n += st.density(x, y);
    // Coverage ramps from 0 at cover to 1 at cover + softness. Pixels below about 0.001 return
    // fully transparent, which skips the colour work.
    const double d = smoothstep(st.cover, st.cover + st.softness, n);
    if (d <= 0.001) return QRgb(0);
    // Light comes from below (or above): compare with the field a little towards the light.
    const double probe = fbm(u + warp, v + warp * 0.5 + 0.12 * st.lightFromBelow, 6, st.seed) +
                         (st.density ? st.density(x, y + 0.12 * st.scaleY * st.lightFromBelow) : 0);
    // The probe samples the field 0.12 further towards the light. Where the cloud thins towards
    // the light (n above probe), litAmt rises; a difference of 0.1 gives 0.85, and equal values
    // give 0.25.
    const double litAmt = clamp01((n - probe) * 6.0 + 0.25);
    // Thickness uses a ramp 2.5 times wider than coverage, so colour moves from top to body more
    // slowly than opacity grows.
    const double thick = smoothstep(st.cover, st.cover + st.softness * 2.5, n);
    QColor col = mix(st.top, st.body, thick);
    // Lighting is damped by up to half in thick parts, so cloud cores keep their body colour.
    col = mix(col, st.lit, litAmt * (1.0 - 0.5 * thick));
    return rgbaOf(col.redF(), col.greenF(), col.blueF(), d * st.alpha);
  });
}

void stars(Ctx& c, const QRectF& r, int count, int seed, double brightness,
           const std::function<double(double, double)>& keep) {
  // A fixed seed gives the same star field on every run.
  Rng rng(static_cast<std::uint64_t>(seed));
  c.p.save();
  c.p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
    // Cubing a uniform value favours small stars. Only sizes above 0.55, from uniform values above
    // about 0.82, get the twinkle cross below.
    const double size = std::pow(rng.uniform(), 3.0);
    double b = brightness * (0.35 + 0.65 * rng.uniform());
    const double hue = rng.uniform();
    // All random values for a star are drawn before keep and the cutoff are applied, so masking
    // some stars does not move the others.
    if (keep) b *= keep(at.x(), at.y());
    if (b < 0.05) continue;
    // About a fifth of the stars are warm, a fifth cool, and the rest near white.
    const QColor tint = hue < 0.2 ? QColor(255, 225, 190) : hue > 0.8 ? QColor(200, 220, 255) : QColor(255, 255, 245);
    glow(c, at, 1.5 + size * 4, withAlpha(tint, 0.35 * b));
    c.p.setBrush(withAlpha(tint, b));
    const double rad = 0.35 + size * 0.8;
    c.p.drawEllipse(at, rad, rad);
    if (size > 0.55) {  // a twinkle cross on the brightest
      QPen pen(withAlpha(tint, 0.55 * b), 0.5);
      c.p.setPen(pen);
      const double l = 3 + size * 4;
      c.p.drawLine(at - QPointF(l, 0), at + QPointF(l, 0));
      c.p.drawLine(at - QPointF(0, l), at + QPointF(0, l));
      c.p.setPen(Qt::NoPen);
    }
  }
  c.p.restore();
}

void moon(Ctx& c, QPointF centre, double radius, double crescent, const QColor& tint) {
  // Two halos are drawn first, a wide faint one and a tighter brighter one, so the disc sits on
  // top of them.
  glow(c, centre, radius * 4.0, withAlpha(tint, 0.18));
  glow(c, centre, radius * 1.8, withAlpha(tint, 0.25));
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  c.p.save();
  c.p.setPen(Qt::NoPen);
  // Earthshine on the dark part.
  c.p.setBrush(withAlpha(shade(tint, 0.35), 0.35));
  c.p.drawPath(disc);
  QPainterPath lit = disc;
  if (crescent > 0) {
    QPainterPath cut;
    // The cut circle is shifted right and up by a multiple of crescent. With crescent at 0 or
    // below, the whole disc is lit.
    cut.addEllipse(centre + QPointF(radius * crescent * 1.2, -radius * crescent * 0.35), radius * 0.98, radius * 0.98);
    lit = disc.subtracted(cut);
  }
  // The gradient centre sits up and to the left, so the disc brightens towards that side.
  QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
  g.setColorAt(0, shade(tint, 1.15));
  g.setColorAt(1, shade(tint, 0.85));
  c.p.setBrush(g);
  c.p.drawPath(lit);
  // Maria and craters.
  c.p.setClipPath(lit);
  // A fixed seed puts the seven markings in the same places on every moon, relative to its radius.
  Rng rng(7);
  for (int i = 0; i < 7; ++i) {
    const QPointF at = centre + QPointF(rng.range(-0.7, 0.5) * radius, rng.range(-0.6, 0.6) * radius);
    const double rr = radius * rng.range(0.08, 0.28);
    c.p.setBrush(withAlpha(shade(tint, 0.7), 0.35));
    c.p.drawEllipse(at, rr, rr * 0.9);
  }
  c.p.restore();
}

// ---------------------------------------------------------------- land

void meadow(Ctx& c, const QPainterPath& shape, const QColor& top, const QColor& bottom, int seed, double texture) {
  const QRectF r = shape.boundingRect();
  c.p.save();
  // The gradient and texture are filled over the bounding rectangle, and the clip trims them to
  // the shape.
  c.p.setClipPath(shape);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  c.p.fillRect(r, g);
  if (texture > 0) {
    paintPixels(c, r, [&](double x, double y) {
      const double patches = fbm(x / 60.0, y / 25.0, 4, seed);
      const double blades = perlin(x / 1.6, y / 9.0, seed + 5) * 0.6 + perlin(x / 0.9, y / 4.0, seed + 6) * 0.4;
      const double v = patches * 0.6 + blades * 0.4;
      // Texture scales opacity linearly, and a texture of 0 or less skips the pass. Positive noise
      // adds pale green and negative noise adds near-black.
      const double a = std::abs(v) * 0.22 * texture;
      return v > 0 ? rgbaOf(0.75, 0.9, 0.55, a * 0.7) : rgbaOf(0, 0.03, 0, a);
    });
  }
  c.p.restore();
}

void grassEdge(Ctx& c, const QPainterPath& edge, const QColor& colour, double height, int seed, double density) {
  Rng rng(static_cast<std::uint64_t>(seed));
  const double len = edge.length();
  // Blade count grows with edge length: 100 units at density 1 give 90 blades.
  const int n = static_cast<int>(len * 0.9 * density);
  c.p.save();
  for (int i = 0; i < n; ++i) {
    // A random distance along the edge is turned into the percent that pointAtPercent expects, so
    // blades are spread by length, not by curve parameter.
    const double t = edge.percentAtLength(rng.uniform() * len);
    const QPointF at = edge.pointAtPercent(t);
    const double h = height * rng.range(0.4, 1.2);
    const double bend = rng.range(-0.5, 0.5) * h;
    QPainterPath blade;
    // Each blade is a thin curved triangle. Its base is 1.2 units wide and starts 1 unit below the
    // edge, so it covers the seam with the ground.
    blade.moveTo(at + QPointF(-0.6, 1));
    blade.quadTo(at + QPointF(bend * 0.3, -h * 0.6), at + QPointF(bend, -h));
    blade.quadTo(at + QPointF(bend * 0.3 + 0.4, -h * 0.6), at + QPointF(0.6, 1));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(shade(colour, rng.range(0.7, 1.25)));
    c.p.drawPath(blade);
  }
  c.p.restore();
}

// ---------------------------------------------------------------- buildings

namespace {

// Brightness of a vertical drum at horizontal position u (-1..1) lit from `light`.
double drumLight(double u, double light) {
  // The surface normal has z = sqrt(1 - u*u), and the light vector is (light * 0.75, 0.62). The
  // result is 0.32 plus 0.85 times their clamped dot product.
  const double nz = std::sqrt(std::max(0.0, 1 - u * u));
  const double lx = light * 0.75, lz = 0.62;
  // With light at 1: the centre (u = 0) gives 0.32 + 0.85 * 0.62 = 0.847, the right rim (u = 1)
  // gives 0.9575, and the left rim falls to the 0.32 ambient floor.
  return 0.32 + 0.85 * std::max(0.0, u * lx + nz * lz);
}

// Outline of a cylinder seen slightly from above. Both ends follow the lower half of an ellipse of
// half-height e, so the top edge sags at the front like the near rim.
QPainterPath drum(double cx, double top, double bottom, double r, double e) {
  QPainterPath p;
  p.moveTo(cx - r, top);
  p.lineTo(cx - r, bottom);
  p.arcTo(QRectF(cx - r, bottom - e, 2 * r, 2 * e), 180, 180);
  p.lineTo(cx + r, top);
  p.arcTo(QRectF(cx - r, top - e, 2 * r, 2 * e), 0, -180);
  p.closeSubpath();
  return p;
}

// A rectangle topped by a semicircle of radius width/2, drawn from the bottom-left, over the top,
// and down to the bottom-right.
QPainterPath archWindow(const QRectF& r) {
  QPainterPath p;
  const double rad = r.width() / 2;
  p.moveTo(r.left(), r.bottom());
  p.lineTo(r.left(), r.top() + rad);
  p.arcTo(QRectF(r.left(), r.top(), r.width(), 2 * rad), 180, -180);
  p.lineTo(r.right(), r.bottom());
  p.closeSubpath();
  return p;
}

void litWindow(Ctx& c, const QPainterPath& shape, double dark, bool lit, double light) {
  const QRectF r = shape.boundingRect();
  c.p.save();
  c.p.setPen(Qt::NoPen);
  // stone reveal
  c.p.setBrush(shade(QColor(40, 30, 28), dark));
  c.p.drawPath(shape);
  QPainterPath inner = shape;
  // The inset is at least 0.8 units or 14% of the width. For a 10-wide window it is 1.4, so the
  // glass is scaled to (10 - 2.8) / 10 = 0.72 of the width.
  const double inset = std::max(0.8, r.width() * 0.14);
  QTransform t;
  // The scaling is about the centre pushed down by 0.3 of the inset, leaving a thicker reveal
  // above the glass than below.
  t.translate(r.center().x(), r.center().y() + inset * 0.3);
  t.scale((r.width() - inset * 2) / r.width(), (r.height() - inset * 1.6) / r.height());
  t.translate(-r.center().x(), -r.center().y());
  inner = t.map(shape);
  if (lit) {
    // The gradient centre is moved against the light and towards the sill.
    QRadialGradient g(r.center() + QPointF(-light * r.width() * 0.15, r.height() * 0.2), r.height() * 0.8);
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(0.6, QColor(250, 175, 70));
    g.setColorAt(1, QColor(190, 100, 40));
    c.p.setBrush(g);
  } else {
    c.p.setBrush(shade(QColor(30, 36, 60), dark));
  }
  c.p.drawPath(inner);
  // mullions
  const QRectF ir = inner.boundingRect();
  // The mullion bars are clipped to the glass. Only windows with glass taller than 6 units get a
  // cross bar.
  c.p.setClipPath(inner);
  c.p.setPen(QPen(shade(QColor(50, 30, 20), lit ? 0.9 : dark * 0.8), std::max(0.5, ir.width() * 0.1)));
  c.p.drawLine(QPointF(ir.center().x(), ir.top()), QPointF(ir.center().x(), ir.bottom()));
  if (ir.height() > 6)
    c.p.drawLine(QPointF(ir.left(), ir.top() + ir.height() * 0.45), QPointF(ir.right(), ir.top() + ir.height() * 0.45));
  c.p.restore();
  // The glow is drawn after restore, so it spills beyond the clip onto the surrounding wall.
  if (lit) glow(c, r.center(), std::max(r.width(), r.height()) * 1.6, QColor(255, 190, 90, 70));
}

}  // namespace

void tower(Ctx& c, const Tower& t) {
  Rng rng(static_cast<std::uint64_t>(t.seed));
  // The ends' ellipse half-height is 16% of the radius. The roof below uses the same ratio, so the
  // perspective matches.
  const double r = t.radius, e = r * 0.16;
  const double top = t.ground - t.height;
  const QPainterPath body = drum(t.cx, top, t.ground, r, e);
  QPainter& p = c.p;

  // Mortar underneath, then block by block.
  p.save();
  p.setClipPath(body);
  // The darkened base fill shows through the gaps left between blocks as mortar.
  p.fillPath(body, shade(t.stone, 0.32 * t.dark));
  const double courseH = std::max(5.0, r * 0.26);
  // Rows cover the wall height plus both ellipse bulges, with one row spare. The clip trims
  // whatever overshoots.
  const int rows = static_cast<int>(std::ceil((t.height + e * 2) / courseH)) + 1;
  const double step = 0.34;  // radians per block
  for (int k = 0; k < rows; ++k) {
    const double y0 = top + k * courseH - e;
    const double off = (k % 2) * step * 0.5 + rng.range(-0.05, 0.05);
    // Angles from -pi/2 to pi/2 cover the visible front half, and x = cx + r * sin(angle). Odd
    // rows are offset half a block, each step varies by ±20%, and the first block starts one step
    // early so the left rim is covered.
    for (double th = -Pi / 2 - step + off; th < Pi / 2; th += step * rng.range(0.8, 1.2)) {
      // 0.025 radians at each side and 0.45 units at top and bottom are left out for mortar
      // joints. A block squeezed to nothing at the rim is skipped.
      const double a0 = std::max(-Pi / 2, th + 0.025), a1 = std::min(Pi / 2, th + step - 0.025);
      if (a1 <= a0) continue;
      QPainterPath blk;
      const int n = 6;
      for (int i = 0; i <= n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        // The block edges follow the ellipse curve y0 + e * cos(a), so each course bows like the
        // tower's rim.
        const QPointF q(t.cx + r * std::sin(a), y0 + e * std::cos(a) + 0.45);
        if (i == 0)
          blk.moveTo(q);
        else
          blk.lineTo(q);
      }
      for (int i = n; i >= 0; --i) {
        const double a = a0 + (a1 - a0) * i / n;
        blk.lineTo(QPointF(t.cx + r * std::sin(a), y0 + courseH + e * std::cos(a) - 0.45));
      }
      blk.closeSubpath();
      const double u = std::sin((a0 + a1) / 2);
      // Each block's shade comes from drumLight at the sine of its mid-angle, times a random
      // 0.8-1.12 and the tower's darkness.
      const double tone = rng.range(0.8, 1.12) * drumLight(u, t.light) * t.dark;
      QColor col = shade(t.stone, tone);
      // About 15% of the blocks are tinted a quarter towards moss green.
      col = mix(col, QColor(110, 120, 90), rng.uniform() < 0.15 ? 0.25 : 0.0);  // a little moss
      QLinearGradient g(QPointF(0, y0), QPointF(0, y0 + courseH));
      g.setColorAt(0, shade(col, 1.12));
      g.setColorAt(1, shade(col, 0.85));
      p.fillPath(blk, g);
    }
  }
  // Grit.
  paintPixels(c, body.boundingRect(), [&](double x, double y) {
    const double n = fbm(x / 3.0, y / 3.0, 3, t.seed + 2);
    return n > 0 ? rgbaOf(1, 1, 0.95, n * 0.12) : rgbaOf(0, 0, 0, -n * 0.25);
  });
  // Shadow under the eaves and darkening at the foot.
  QLinearGradient eave(QPointF(0, top), QPointF(0, top + r * 0.9));
  eave.setColorAt(0, QColor(0, 0, 0, 170));
  eave.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(body.boundingRect(), eave);
  QLinearGradient foot(QPointF(0, t.ground - r * 0.8), QPointF(0, t.ground + e));
  foot.setColorAt(0, QColor(0, 0, 0, 0));
  foot.setColorAt(1, QColor(10, 20, 10, 150));
  p.fillRect(body.boundingRect(), foot);
  p.restore();

  // Windows set into the drum.
  for (const QPointF& w : t.windows) {
    // The window's x is its position across the drum (-1 to 1), and its y is the distance below
    // the wall top.
    const double u = w.x();
    // The width narrows by sqrt(1 - u*u) towards the rims, floored at sqrt(0.05) (about 0.22), so
    // windows at the edge still have some width.
    const double ww = r * 0.32 * std::sqrt(std::max(0.05, 1 - u * u));
    const double wh = r * 0.6;
    const QPointF at(t.cx + r * u, top + w.y());
    litWindow(c, archWindow(QRectF(at.x() - ww / 2, at.y(), ww, wh)), t.dark, true, t.light);
  }

  // Conical roof.
  const double R = r + t.overhang, E = R * 0.16;
  const QPointF apex(t.cx + t.light * -0.0, top - t.roofHeight);
  QPainterPath roof;
  roof.moveTo(apex);
  roof.lineTo(t.cx - R, top + 1);
  roof.arcTo(QRectF(t.cx - R, top + 1 - E, 2 * R, 2 * E), 180, 180);
  roof.closeSubpath();
  // The roof's soft shadow is drawn first, so it darkens the wall below the eave and not the roof.
  softPath(c, roof, QColor(0, 0, 0, 110), 3, QPointF(0, 3));
  p.save();
  QLinearGradient rg(QPointF(t.cx - R, 0), QPointF(t.cx + R, 0));
  // Eleven stops sample drumLight across u = -1 to 1, so the cone is lit the same way as the wall
  // below it.
  for (int i = 0; i <= 10; ++i) {
    const double u = -1 + i / 5.0;
    rg.setColorAt(i / 10.0, shade(t.roof, drumLight(u, t.light) * t.dark));
  }
  p.fillPath(roof, rg);
  p.setClipPath(roof);
  // Scalloped slates in rows.
  const int rowsR = static_cast<int>(t.roofHeight / 4.2);
  for (int k = 1; k <= rowsR; ++k) {
    const double f = static_cast<double>(k) / rowsR;
    const double y = apex.y() + t.roofHeight * f + 1;
    // Each row's radius and ellipse shrink with its fraction down from the apex, so the rows
    // follow the cone.
    const double rr = R * f, ee = E * f;
    const int n = std::max(3, static_cast<int>(rr / 2.6));
    for (int i = 0; i <= n; ++i) {
      // Odd rows are offset half a scallop. An offset angle past pi/2 would lie behind the cone
      // and is skipped.
      const double a = -Pi / 2 + Pi * (i + (k % 2) * 0.5) / n;
      if (a > Pi / 2) continue;
      const double x = t.cx + rr * std::sin(a);
      const double yy = y + ee * std::cos(a);
      const double sw = std::max(0.8, 2.6 * std::cos(a) * f + 0.4);
      QPainterPath scallop;
      scallop.moveTo(x - sw, yy - 3.6);
      scallop.quadTo(x - sw, yy + 0.4, x, yy + 0.4);
      scallop.quadTo(x + sw, yy + 0.4, x + sw, yy - 3.6);
      p.setPen(QPen(QColor(0, 0, 0, 90), 0.5));
      p.setBrush(withAlpha(shade(t.roof, drumLight(std::sin(a), t.light) * t.dark * rng.range(0.85, 1.15)), 0.55));
      p.drawPath(scallop);
    }
  }
  p.restore();
  // Rim light on the edge facing the light.
  p.save();
  p.setPen(QPen(withAlpha(shade(t.roof, 1.6), 0.5), 0.8));
  // The rim line runs from the apex to the eave at cx + light * R. With light at 1, it falls on
  // the right edge.
  p.drawLine(apex, QPointF(t.cx + t.light * R, top + 1));
  p.restore();

  if (t.flag) {
    p.save();
    // The pole is a fifth of the roof height above the apex. The pennant is drawn from the pole's
    // tip.
    const QPointF tip = apex - QPointF(0, t.roofHeight * 0.22);
    p.setPen(QPen(shade(QColor(60, 50, 40), t.dark), 1.0));
    p.drawLine(apex + QPointF(0, 2), tip);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(QColor(200, 170, 80), t.dark));
    p.drawEllipse(apex + QPointF(0, -1), 1.6, 1.6);
    QPainterPath f;
    const double fl = t.roofHeight * 0.2;
    f.moveTo(tip);
    f.cubicTo(tip + QPointF(fl * 0.4, -fl * 0.1), tip + QPointF(fl * 0.7, fl * 0.15), tip + QPointF(fl, fl * 0.08));
    f.lineTo(tip + QPointF(fl * 0.62, fl * 0.2));
    f.lineTo(tip + QPointF(fl * 0.95, fl * 0.38));
    f.cubicTo(tip + QPointF(fl * 0.6, fl * 0.45), tip + QPointF(fl * 0.35, fl * 0.25), tip + QPointF(0, fl * 0.32));
    f.closeSubpath();
    QLinearGradient fg(tip, tip + QPointF(fl, fl * 0.3));
    fg.setColorAt(0, shade(QColor(200, 40, 40), t.dark));
    fg.setColorAt(1, shade(QColor(130, 20, 30), t.dark));
    p.setBrush(fg);
    p.drawPath(f);
    p.restore();
  }
}

void house(Ctx& c, const House& h) {
  QPainter& p = c.p;
  Rng rng(static_cast<std::uint64_t>(h.seed));
  const double x0 = h.x, x1 = h.x + h.width, g = h.ground, eaveY = g - h.wallH, apexY = eaveY - h.roofH;
  const double ov = h.width * 0.08;
  // back() moves a point towards the vanishing point by the depth fraction. At depth 0.3, a point
  // goes 30% of the way.
  auto back = [&](QPointF q) { return q + (h.vanish - q) * h.depth; };
  // The side wall is drawn on the side facing the vanishing point: the right when that point lies
  // right of the house, the left otherwise.
  const bool sideRight = h.vanish.x() > x1;
  const double sx = sideRight ? x1 : x0;
  const QPointF B(sx, g), T(sx, eaveY), B2 = back(B), T2 = back(T);
  const QPointF apex((x0 + x1) / 2, apexY);
  const QPointF eaveOut(sideRight ? x1 + ov : x0 - ov, eaveY + ov * 0.9);
  const QPointF eaveIn(sideRight ? x0 - ov : x1 + ov, eaveY + ov * 0.9);

  // Ground shadow.
  QPainterPath foot;
  foot.addEllipse(QRectF(x0 - h.width * 0.15, g - 6, h.width * 1.6, 14));
  softPath(c, foot, QColor(0, 0, 0, 110), 5);

  // Side wall, in shade.
  auto quad = [](QPointF a, QPointF b, QPointF cc, QPointF d) {
    QPainterPath q;
    q.moveTo(a);
    q.lineTo(b);
    q.lineTo(cc);
    q.lineTo(d);
    q.closeSubpath();
    return q;
  };
  // Bilinear position on the side wall. u runs from the front edge (0) to the far edge (1), and v
  // from the ground (0) to the eave (1).
  auto sideAt = [&](double u, double v) {  // u along depth, v from bottom (0) to eave (1)
    const QPointF bot = B + (B2 - B) * u, tp = T + (T2 - T) * u;
    return bot + (tp - bot) * v;
  };
  // The wall turned away from the light is shaded. With light below 0 and the side on the right,
  // the side gets 0.55 and the front full brightness; otherwise the side gets full and the front
  // 0.6.
  const double sideShade = (h.light < 0) == sideRight ? 0.55 : 1.0;
  const double frontShade = (h.light < 0) == sideRight ? 1.0 : 0.6;
  const QPainterPath side = quad(B, T, T2, B2);
  p.fillPath(side, shade(h.plaster, sideShade * h.dark));
  p.save();
  p.setClipPath(side);
  paintPixels(c, side.boundingRect(), [&](double x, double y) {
    const double n = fbm(x / 4.0, y / 4.0, 3, h.seed);
    return n > 0 ? rgbaOf(1, 1, 1, n * 0.10) : rgbaOf(0.2, 0.1, 0, -n * 0.22);
  });
  QPen timberSide(shade(h.timber, sideShade * h.dark), h.width * 0.035, Qt::SolidLine, Qt::FlatCap);
  p.setPen(timberSide);
  // Four posts, three rails and a cross brace, all placed with sideAt, so the timbers follow the
  // wall's perspective.
  for (double u : {0.0, 0.33, 0.66, 1.0}) p.drawLine(sideAt(u, 0), sideAt(u, 1));
  p.drawLine(sideAt(0, 0.5), sideAt(1, 0.5));
  p.drawLine(sideAt(0, 0.98), sideAt(1, 0.98));
  p.drawLine(sideAt(0, 0.02), sideAt(1, 0.02));
  p.drawLine(sideAt(0.33, 0.5), sideAt(0.66, 1));
  p.drawLine(sideAt(0.66, 0.5), sideAt(0.33, 1));
  p.restore();
  // Side windows.
  for (double u : {0.12, 0.78}) {
    const QPainterPath w = quad(sideAt(u, 0.62), sideAt(u, 0.88), sideAt(u + 0.13, 0.88), sideAt(u + 0.13, 0.62));
    // Each side window is lit with a chance of 70%, drawn from the house's own generator.
    litWindow(c, w, h.dark * sideShade, rng.uniform() < 0.7, h.light);
  }

  // Front gable wall.
  QPainterPath front;
  front.moveTo(x0, g);
  front.lineTo(x0, eaveY);
  front.lineTo(apex);
  front.lineTo(x1, eaveY);
  front.lineTo(x1, g);
  front.closeSubpath();
  QLinearGradient fg(QPointF(x0, apexY), QPointF(x0, g));
  fg.setColorAt(0, shade(h.plaster, frontShade * h.dark * 0.85));
  fg.setColorAt(1, shade(h.plaster, frontShade * h.dark));
  p.fillPath(front, fg);
  p.save();
  p.setClipPath(front);
  paintPixels(c, front.boundingRect(), [&](double x, double y) {
    const double n = fbm(x / 4.0, y / 4.0, 3, h.seed + 1);
    return n > 0 ? rgbaOf(1, 1, 1, n * 0.12) : rgbaOf(0.2, 0.1, 0, -n * 0.22);
  });
  const QColor tim = shade(h.timber, frontShade * h.dark);
  const double tw = h.width * 0.045;
  QPen tp(tim, tw, Qt::SolidLine, Qt::SquareCap);
  p.setPen(tp);
  const double mid = g - h.wallH * 0.5;
  // posts, rails and braces
  for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const double x = x0 + (x1 - x0) * f;
    p.drawLine(QPointF(x, g), QPointF(x, eaveY));
  }
  p.drawLine(QPointF(x0, eaveY), QPointF(x1, eaveY));
  p.drawLine(QPointF(x0, mid), QPointF(x1, mid));
  p.drawLine(QPointF(x0, g - tw / 2), QPointF(x1, g - tw / 2));
  p.drawLine(QPointF(x0, mid), QPointF(x0 + h.width * 0.25, eaveY));
  p.drawLine(QPointF(x1, mid), QPointF(x1 - h.width * 0.25, eaveY));
  p.drawLine(QPointF(x0, g), QPointF(x0 + h.width * 0.25, mid));
  p.drawLine(QPointF(x1, g), QPointF(x1 - h.width * 0.25, mid));
  // gable
  p.drawLine(QPointF(apex.x(), apexY), QPointF(apex.x(), eaveY));
  p.drawLine(QPointF(apex.x() - h.width * 0.25, eaveY - h.roofH * 0.5),
             QPointF(apex.x() + h.width * 0.25, eaveY - h.roofH * 0.5));
  p.drawLine(QPointF(apex.x(), eaveY - h.roofH * 0.5), QPointF(apex.x() - h.width * 0.2, eaveY));
  p.drawLine(QPointF(apex.x(), eaveY - h.roofH * 0.5), QPointF(apex.x() + h.width * 0.2, eaveY));
  p.restore();

  // Front windows, door.
  const double ww = h.width * 0.16, wh = h.wallH * 0.28;
  auto rectPath = [](const QRectF& r) {
    QPainterPath q;
    q.addRect(r);
    return q;
  };
  for (double f : {0.125, 0.875}) {
    const QRectF wr(x0 + (x1 - x0) * f - ww / 2, eaveY + h.wallH * 0.11, ww, wh);
    // shutters
    p.fillRect(QRectF(wr.left() - ww * 0.42, wr.top(), ww * 0.38, wh),
               shade(QColor(60, 100, 110), frontShade * h.dark));
    p.fillRect(QRectF(wr.right() + ww * 0.04, wr.top(), ww * 0.38, wh),
               shade(QColor(60, 100, 110), frontShade * h.dark));
    litWindow(c, rectPath(wr), h.dark * frontShade, true, h.light);
    // flower box
    p.fillRect(QRectF(wr.left() - 1, wr.bottom(), ww + 2, 2.5), shade(QColor(90, 55, 35), h.dark));
    // Each window box has its own seed: seed * 7 plus 1 for the left window and plus 8 for the
    // right one. The two boxes get different flowers, and both repeat between runs.
    Rng fr(static_cast<std::uint64_t>(h.seed * 7 + static_cast<int>(f * 10)));
    for (int i = 0; i < 6; ++i) {
      p.setPen(Qt::NoPen);
      // Six flowers alternate between pink and yellow.
      p.setBrush(shade(i % 2 ? QColor(220, 70, 90) : QColor(240, 200, 80), h.dark * 0.9));
      p.drawEllipse(QPointF(wr.left() + fr.range(0, ww), wr.bottom() - fr.range(0, 1.5)), 1.1, 1.1);
    }
  }
  // The door is centred, 18% of the width wide and 42% of the wall high, with an arched top.
  const QRectF dr(x0 + (x1 - x0) * 0.5 - h.width * 0.09, g - h.wallH * 0.42, h.width * 0.18, h.wallH * 0.42);
  QPainterPath door = archWindow(dr);
  p.fillPath(door, shade(QColor(85, 50, 32), h.dark * frontShade));
  p.save();
  p.setClipPath(door);
  p.setPen(QPen(shade(QColor(40, 22, 15), h.dark), 0.6));
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(dr.left() + dr.width() * i / 4, dr.top()), QPointF(dr.left() + dr.width() * i / 4, dr.bottom()));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 190, 90));
  p.drawEllipse(QPointF(dr.right() - dr.width() * 0.2, dr.center().y() + dr.height() * 0.1), 0.9, 0.9);
  // Little lamp by the door.
  glow(c, QPointF(dr.left() - h.width * 0.06, dr.top() + 2), h.width * 0.16, QColor(255, 200, 100, 150));
  p.setBrush(QColor(255, 230, 150));
  p.drawEllipse(QPointF(dr.left() - h.width * 0.06, dr.top() + 2), 1.4, 1.8);
  // The gable window is centred below the apex.
  litWindow(c, rectPath(QRectF(apex.x() - ww * 0.45, eaveY - h.roofH * 0.42, ww * 0.9, wh * 0.75)), h.dark * frontShade,
            true, h.light);

  // Roof: the far slope running back, then the barge boards of the gable.
  const QPointF R1 = apex, R2 = back(apex), E1 = eaveOut, E2 = back(eaveOut);
  const QPainterPath roofSide = quad(R1, E1, E2, R2);
  QLinearGradient rgSide(R1, E1);
  rgSide.setColorAt(0, shade(h.roof, 0.95 * h.dark));
  rgSide.setColorAt(1, shade(h.roof, 0.65 * h.dark));
  p.fillPath(roofSide, rgSide);
  p.save();
  p.setClipPath(roofSide);
  // Thirteen lines run parallel to the eave. Between them, twelve joints per course are offset
  // half a tile on alternate courses, each spanning from one line to the previous.
  for (int k = 1; k < 14; ++k) {  // tile courses parallel to the eave
    const double f = k / 14.0;
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    p.drawLine(R1 + (E1 - R1) * f, R2 + (E2 - R2) * f);
    for (int j = 0; j < 12; ++j) {
      const double u = (j + (k % 2) * 0.5) / 12.0;
      const QPointF a = (R1 + (R2 - R1) * u) + ((E1 + (E2 - E1) * u) - (R1 + (R2 - R1) * u)) * f;
      const QPointF b = (R1 + (R2 - R1) * u) + ((E1 + (E2 - E1) * u) - (R1 + (R2 - R1) * u)) * (f - 1.0 / 14);
      p.setPen(QPen(QColor(0, 0, 0, 60), 0.4));
      p.drawLine(a, b);
    }
  }
  paintPixels(c, roofSide.boundingRect(), [&](double x, double y) {
    const double n = fbm(x / 6.0, y / 6.0, 3, h.seed + 4);
    return n > 0 ? rgbaOf(1, 0.9, 0.8, n * 0.15) : rgbaOf(0, 0, 0, -n * 0.2);
  });
  p.restore();
  // Chimney on the far slope, with smoke.
  {
    // The chimney stands 65% of the way back along the ridge and 22% down the slope, on the roof's
    // far side.
    const QPointF base = R1 + (R2 - R1) * 0.65 + (E1 - R1) * 0.22;
    const double cw = h.width * 0.09, ch = h.roofH * 0.5;
    QRectF cr(base.x() - cw / 2, base.y() - ch, cw, ch + 3);
    p.fillRect(cr, shade(QColor(120, 70, 55), h.dark * 0.8));
    p.fillRect(QRectF(cr.left() - 1, cr.top() - 2, cw + 2, 3), shade(QColor(90, 55, 45), h.dark));
    if (h.smoke) {
      Rng sr(static_cast<std::uint64_t>(h.seed + 99));
      for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        // Nine puffs rise 45 units and drift t*t*40 to the side. They grow and fade from alpha 70
        // to 14 as t goes from 0 to 1.
        const QPointF at(base.x() + t * t * 40 + sr.range(-2, 2), cr.top() - 4 - t * 45);
        QPainterPath puff;
        puff.addEllipse(at, 3 + t * 9, 2.5 + t * 6);
        softPath(c, puff, QColor(200, 195, 210, static_cast<int>(70 * (1 - t * 0.8))), 2 + t * 3);
      }
    }
  }
  // Gable roof edges.
  QPainterPath gableRoof;
  // The barge boards are drawn last, so they cover the roof and wall edges at the gable. A thin
  // lighter stroke above them gives a lit top edge.
  gableRoof.moveTo(eaveIn);
  gableRoof.lineTo(apex + QPointF(0, -2.5));
  gableRoof.lineTo(eaveOut);
  p.setPen(QPen(shade(h.roof, 0.55 * h.dark), h.width * 0.055, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(gableRoof);
  p.setPen(QPen(withAlpha(shade(h.roof, 1.25 * h.dark), 0.7), h.width * 0.015, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(gableRoof.translated(0, -h.width * 0.02));
}

void keep(Ctx& c, const Keep& k) {
  QPainter& p = c.p;
  Rng rng(static_cast<std::uint64_t>(k.seed));
  const double x0 = k.cx - k.width / 2, x1 = k.cx + k.width / 2, top = k.ground - k.height;
  QPainterPath body;
  body.addRect(QRectF(x0, top, k.width, k.height));
  QLinearGradient g(QPointF(x0, 0), QPointF(x1, 0));
  // Light above 0 lights the right side. The dark end and the rim-tinted end of the gradient swap
  // with the sign.
  g.setColorAt(k.light > 0 ? 0 : 1, shade(k.body, 0.75));
  g.setColorAt(0.5, k.body);
  g.setColorAt(k.light > 0 ? 1 : 0, mix(k.body, k.rim, 0.35));
  p.fillPath(body, g);
  // Stone courses, faint.
  p.save();
  p.setClipPath(body);
  p.setPen(QPen(QColor(0, 0, 0, 60), 0.5));
  // Faint course lines every 5.5 units from 4 below the top, clipped to the body.
  for (double y = top + 4; y < k.ground; y += 5.5) p.drawLine(QPointF(x0, y), QPointF(x1, y));
  paintPixels(c, body.boundingRect(), [&](double x, double y) {
    const double n = fbm(x / 5.0, y / 5.0, 3, k.seed);
    return n > 0 ? rgbaOf(0.8, 0.85, 1, n * 0.12) : rgbaOf(0, 0, 0, -n * 0.25);
  });
  p.restore();
  // Rim light along the lit edge.
  const double ex = k.light > 0 ? x1 - 0.7 : x0 + 0.7;
  p.setPen(QPen(withAlpha(k.rim, 0.85), 1.2));
  p.drawLine(QPointF(ex, top), QPointF(ex, k.ground));
  // Roof.
  if (k.cone) {
    QPainterPath roof;
    const double ov = k.width * 0.12;
    // The cone overhangs by 12% of the width at each side, and its lower edge bows down 4 units at
    // the centre.
    roof.moveTo(k.cx, top - k.roofH);
    roof.lineTo(x0 - ov, top + 1);
    roof.quadTo(k.cx, top + 4, x1 + ov, top + 1);
    roof.closeSubpath();
    QLinearGradient rg(QPointF(x0, 0), QPointF(x1, 0));
    rg.setColorAt(k.light > 0 ? 0 : 1, shade(k.body, 0.55));
    rg.setColorAt(k.light > 0 ? 1 : 0, mix(k.body, k.rim, 0.25));
    p.fillPath(roof, rg);
    p.setPen(QPen(withAlpha(k.rim, 0.8), 1.0));
    // A rim line runs along the lit slope of the cone.
    p.drawLine(QPointF(k.cx, top - k.roofH), QPointF(k.light > 0 ? x1 + ov : x0 - ov, top + 1));
    p.setPen(QPen(shade(k.body, 0.6), 0.8));
    p.drawLine(QPointF(k.cx, top - k.roofH), QPointF(k.cx, top - k.roofH - 7));
    QPainterPath pennant;
    const QPointF tipP(k.cx, top - k.roofH - 7);
    pennant.moveTo(tipP);
    pennant.quadTo(tipP + QPointF(4, 0), tipP + QPointF(8, 2));
    pennant.quadTo(tipP + QPointF(4, 2), tipP + QPointF(0, 3));
    p.fillPath(pennant, QColor(120, 30, 40));
  } else {
    // crenellations
    const double mw = k.width / 5.0;
    for (int i = -1; i <= 5; i += 2) {
      const QRectF m(x0 - 1 + (i + 1) * mw * 0.5 * 1.0 + (i >= 0 ? i * mw * 0.5 : 0), top - mw * 0.9, mw, mw * 0.9 + 1);
      Q_UNUSED(m);
    }
    p.setPen(Qt::NoPen);
    const QRectF parapet(x0 - 2, top - 3, k.width + 4, 5);
    // A parapet strip overhangs 2 units at each side. Merlons fill the first, third and fifth
    // fifths of that span, each with a lit sliver on its light side.
    p.fillRect(parapet, shade(k.body, 0.9));
    for (int i = 0; i < 5; i += 2) {
      const QRectF m(x0 - 2 + i * (k.width + 4) / 5.0, top - 3 - mw * 0.8, (k.width + 4) / 5.0, mw * 0.8);
      p.fillRect(m, shade(k.body, 0.9));
      p.fillRect(QRectF(k.light > 0 ? m.right() - 1 : m.left(), m.top(), 1, m.height()), withAlpha(k.rim, 0.7));
    }
  }
  // Windows: narrow slits, some lit.
  for (int i = 0; i < k.windows; ++i) {
    // Windows are spaced 30% of the height apart from 18% down, jittered by up to 3 units: three
    // windows fall near 18%, 48% and 78%.
    const double wy = top + k.height * (0.18 + 0.3 * i) + rng.range(-3, 3);
    const double wx = k.cx + rng.range(-k.width * 0.2, k.width * 0.2);
    // Each slit is lit with a chance of 60%, with a warm glow behind it.
    const bool lit = rng.uniform() < 0.6;
    const QRectF wr(wx - 1.6, wy, 3.2, 7);
    if (lit) {
      glow(c, wr.center(), 8, QColor(255, 190, 90, 90));
      p.fillPath(archWindow(wr), QColor(255, 210, 110));
    } else {
      p.fillPath(archWindow(wr), shade(k.body, 0.4));
    }
  }
}

void battlement(Ctx& c, double x0, double x1, double top, double ground, const QColor& body, const QColor& rim,
                int seed) {
  QPainter& p = c.p;
  QPainterPath wall;
  wall.addRect(QRectF(x0, top, x1 - x0, ground - top));
  const double mw = 6;
  // Merlons are 6 units wide, one every 12 units, with none begun within 3 units of x1. Each
  // overlaps the wall by half a unit.
  for (double x = x0; x < x1 - mw * 0.5; x += mw * 2) wall.addRect(QRectF(x, top - mw * 0.8, mw, mw * 0.8 + 0.5));
  // Winding fill makes the overlapping rectangles join into one shape. Under odd-even fill, the
  // overlap strips would be holes.
  wall.setFillRule(Qt::WindingFill);
  QLinearGradient g(QPointF(0, top - 5), QPointF(0, ground));
  g.setColorAt(0, mix(body, rim, 0.2));
  g.setColorAt(1, shade(body, 0.6));
  p.fillPath(wall, g);
  p.save();
  p.setClipPath(wall);
  p.setPen(QPen(QColor(0, 0, 0, 55), 0.5));
  for (double y = top + 3; y < ground; y += 5) p.drawLine(QPointF(x0, y), QPointF(x1, y));
  paintPixels(c, wall.boundingRect(), [&](double x, double y) {
    const double n = fbm(x / 5.0, y / 5.0, 3, seed);
    return n > 0 ? rgbaOf(0.8, 0.85, 1, n * 0.1) : rgbaOf(0, 0, 0, -n * 0.25);
  });
  p.restore();
  p.setPen(QPen(withAlpha(rim, 0.5), 0.7));
  // A faint rim-coloured line runs along the top of each merlon.
  for (double x = x0; x < x1 - mw * 0.5; x += mw * 2)
    p.drawLine(QPointF(x, top - mw * 0.8 + 0.3), QPointF(x + mw, top - mw * 0.8 + 0.3));
}

// ---------------------------------------------------------------- vegetation

namespace {

QPainterPath lumpyBlob(QPointF centre, double rx, double ry, Rng& rng, int lumps = 11) {
  QList<QPointF> pts;
  // A random starting angle keeps blobs from sharing the same lumps.
  const double phase = rng.uniform() * 6.28;
  const int n = lumps * 2;
  for (int i = 0; i < n; ++i) {
    const double a = phase + 2 * Pi * i / n;
    // Points alternate between 1.04 and 0.86 of the radius, each jittered by ±0.05, so lumps times
    // two points make lumps bulges.
    const double k = (i % 2 ? 0.86 : 1.04) + rng.range(-0.05, 0.05);
    pts.append(centre + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k));
  }
  return smoothPath(pts, true, 0.55);
}

QPainterPath taperedStroke(const QList<QPointF>& spine, double w0, double w1) {
  QList<QPointF> left, right;
  const int n = static_cast<int>(spine.size());
  for (int i = 0; i < n; ++i) {
    // The direction at each point comes from its neighbours, one-sided at the ends. A zero-length
    // direction leaves the normal at zero, so both sides meet at the spine.
    const QPointF a = spine[std::max(0, i - 1)], b = spine[std::min(n - 1, i + 1)];
    QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len > 0) d /= len;
    const QPointF nrm(-d.y(), d.x());
    // The width runs linearly from w0 at the first point to w1 at the last. The division needs at
    // least two spine points.
    const double w = lerp(w0, w1, static_cast<double>(i) / (n - 1)) / 2;
    left.append(spine[i] + nrm * w);
    // Left points are appended and right points prepended, so the joined list runs out along one
    // side and back along the other as one closed outline.
    right.prepend(spine[i] - nrm * w);
  }
  QList<QPointF> all = left;
  all.append(right);
  return smoothPath(all, true, 0.3);
}

}  // namespace

// A clump of leaves: a lumpy shape filled leaf by leaf (cellular noise), lit
// towards the light and darker underneath.
static void leafClump(Ctx& c, const QPainterPath& shape, QPointF centre, double rx, double ry, const QColor& base,
                      double light, double dark, int seed, double leafSize) {
  // The drop shadow is offset down and away from the light before any leaves are drawn.
  softPath(c, shape, QColor(0, 0, 0, 90), std::max(1.5, rx * 0.12), QPointF(light * -rx * 0.08, ry * 0.12));
  const double lx = light < 0 ? -0.65 : 0.65, ly = -0.75;
  // Brightness rises towards the upper side facing the light and falls towards the rim. The centre
  // gives 0.5. With light above 0, a point half a radius up and right gives 0.5 + 0.55 * 0.7 -
  // 0.25 * 0.5, about 0.76.
  auto litAt = [&](double x, double y) {
    const double dx = (x - centre.x()) / rx, dy = (y - centre.y()) / ry;
    return clamp01(0.5 + 0.55 * (dx * lx + dy * ly) - 0.25 * (dx * dx + dy * dy));
  };
  // Leaves sticking out of the outline make the silhouette leafy.
  {
    Rng rng(static_cast<std::uint64_t>(seed));
    const double len = shape.length();
    // One leaf per 0.9 leaf sizes of outline length, each pointing roughly outward with ±0.8
    // radians of spread.
    const int n = static_cast<int>(len / (leafSize * 0.9));
    c.p.save();
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
      const double t = shape.percentAtLength(rng.uniform() * len);
      const QPointF at = shape.pointAtPercent(t);
      const double ang = std::atan2(at.y() - centre.y(), at.x() - centre.x()) + rng.range(-0.8, 0.8);
      const double sz = leafSize * rng.range(0.9, 1.6);
      const double lit = litAt(at.x(), at.y());
      c.p.save();
      c.p.translate(at);
      c.p.rotate(qRadiansToDegrees(ang));
      QPainterPath leaf;
      leaf.moveTo(-sz * 0.3, 0);
      leaf.quadTo(sz * 0.4, -sz * 0.55, sz * 1.1, 0);
      leaf.quadTo(sz * 0.4, sz * 0.55, -sz * 0.3, 0);
      c.p.setBrush(shade(base, (0.35 + 0.85 * lit) * dark * rng.range(0.8, 1.1)));
      c.p.drawPath(leaf);
      c.p.restore();
    }
    c.p.restore();
  }
  c.p.save();
  c.p.setClipPath(shape);
  // The interior is painted fully opaque within the clip, so it covers the inner halves of the
  // edge leaves and only their tips stick out.
  paintPixels(c, shape.boundingRect(), [&](double x, double y) {
    const double lit = litAt(x, y);
    // Two sizes of leaves; each leaf a little domed, with soft dark gaps.
    const Cell a = worley(x / leafSize, y / (leafSize * 0.75), seed);
    const Cell b = worley(x / (leafSize * 0.6) + 3.7, y / (leafSize * 0.5), seed + 1);
    // The low byte of each cell id gives that leaf a steady random tone, so every pixel of one
    // leaf matches.
    const double rndA = (a.id & 0xFF) / 255.0, rndB = (b.id & 0xFF) / 255.0;
    const double leafA = (1.1 - 0.45 * a.f1) * (0.78 + 0.22 * smoothstep(0.0, 0.18, a.f2 - a.f1));
    const double leafB = (1.05 - 0.3 * b.f1);
    // Large-scale noise darkens broad patches, down to 0.75, like gaps in the foliage.
    const double holes = 0.75 + 0.25 * smoothstep(-0.35, 0.2, fbm(x / (leafSize * 5), y / (leafSize * 5), 2, seed + 2));
    double k = (0.3 + 0.95 * lit) * (0.82 + 0.28 * rndA) * leafA * (0.9 + 0.1 * leafB + 0.06 * rndB) * holes * dark;
    // About a tenth of the leaves, those with a tone above 0.9, get a warm tint on their lit side.
    const double warm = (rndA > 0.9 ? 0.10 : 0.0) * lit;
    return rgbaOf(base.redF() * k + warm, base.greenF() * k + warm * 0.8, base.blueF() * k, 1.0);
  });
  c.p.restore();
}

void leafyTree(Ctx& c, const LeafyTree& t) {
  QPainter& p = c.p;
  Rng rng(static_cast<std::uint64_t>(t.seed));
  // The crown centre stands above the base by the tree height less 45% of the crown height.
  const QPointF crown = t.base - QPointF(0, t.height - t.crownH * 0.45);

  // Trunk and main limbs.
  auto limb = [&](QPointF from, QPointF to, double w0, double w1) {
    QList<QPointF> spine;
    for (int i = 0; i <= 5; ++i) {
      const double f = i / 5.0;
      // Each limb is a six-point spine with a sideways sine wobble of a quarter of its start
      // width.
      spine.append(from + (to - from) * f + QPointF(std::sin(f * 3 + rng.uniform()) * w0 * 0.25, 0));
    }
    const QPainterPath path = taperedStroke(spine, w0, w1);
    QLinearGradient g(from - QPointF(w0, 0), from + QPointF(w0, 0));
    // The gradient is bright on the light's side of the limb and dark on the other.
    g.setColorAt(t.light < 0 ? 0 : 1, shade(t.trunk, 1.25 * t.dark));
    g.setColorAt(t.light < 0 ? 1 : 0, shade(t.trunk, 0.45 * t.dark));
    p.fillPath(path, g);
    p.save();
    p.setClipPath(path);
    paintPixels(c, path.boundingRect(), [&](double x, double y) {
      const double n = perlin(x / 1.5, y / 7.0, t.seed + 3);
      return n > 0 ? rgbaOf(1, 0.95, 0.85, n * 0.12) : rgbaOf(0, 0, 0, -n * 0.35);
    });
    p.restore();
  };
  const double tw = t.crownW * 0.11;
  // Two short flaring root limbs are drawn first, one to each side, so the trunk covers their
  // tops.
  for (int i = -1; i <= 1; i += 2)
    limb(t.base + QPointF(i * tw * 0.2, -tw * 0.6), t.base + QPointF(i * tw * 1.2, 2), tw * 0.55, tw * 0.15);
  const QPointF fork = crown + QPointF(0, t.crownH * 0.36);
  limb(t.base, fork, tw, tw * 0.7);
  for (int i = 0; i < 5; ++i) {
    // Five limbs fan out around straight up, 0.5 radians apart with ±0.15 of jitter, and each
    // starts within a few units of the fork.
    const double a = -Pi / 2 + (i - 2) * 0.5 + rng.range(-0.15, 0.15);
    const QPointF from = fork + QPointF(0, rng.range(-4, 6));
    limb(from, from + QPointF(std::cos(a) * t.crownW * 0.36, std::sin(a) * t.crownH * 0.42), tw * 0.5, tw * 0.14);
  }

  // Clumps of leaves from the back and bottom to the front and top.
  struct Blob {
    QPointF at;
    double rx, ry;
  };
  QList<Blob> blobs;
  const int n = 22;
  while (blobs.size() < n) {
    // Taking the square root of a uniform value spreads clump centres evenly over the elliptical
    // crown, not crowded at the middle.
    const double a = rng.uniform() * 2 * Pi, d = std::sqrt(rng.uniform()) * 0.8;
    const QPointF at = crown + QPointF(std::cos(a) * d * t.crownW * 0.4, std::sin(a) * d * t.crownH * 0.34);
    // leave the underside open so the fork of the limbs shows
    if (at.y() > crown.y() + t.crownH * 0.1 && std::abs(at.x() - crown.x()) < t.crownW * 0.22) continue;
    blobs.append({at, t.crownW * rng.range(0.15, 0.24), t.crownH * rng.range(0.13, 0.2)});
  }
  // Clumps are painted from the lowest (largest y) up, so higher clumps overlap the ones beneath.
  std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.at.y() > b.at.y(); });
  for (const Blob& b : blobs) {
    const QPainterPath blob = lumpyBlob(b.at, b.rx, b.ry, rng, 9);
    // dy is the clump's offset below the crown centre as a fraction of crown height. A clump 0.2
    // below is darkened by 12%, and clumps above the centre are brightened.
    const double dy = (b.at.y() - crown.y()) / t.crownH;  // lower clumps are in shade
    leafClump(c, blob, b.at, b.rx, b.ry, t.leaf, t.light, t.dark * (1.0 - dy * 0.6), t.seed + rng.below(1000),
              std::max(1.6, t.crownW * 0.009));
  }
}

void gnarledTree(Ctx& c, const GnarledTree& t) {
  QPainter& p = c.p;
  Rng rng(static_cast<std::uint64_t>(t.seed));
  struct Seg {
    QList<QPointF> spine;
    double w0, w1;
  };
  QList<Seg> segs;
  // A twisting branch: it wanders, thins, and forks into smaller ones.
  std::function<void(QPointF, double, double, double, int)> grow = [&](QPointF at, double angle, double len, double w,
                                                                       int depth) {
    QList<QPointF> spine{at};
    QPointF q = at;
    double a = angle;
    const int steps = 7;
    double bend = rng.range(-0.22, 0.22);
    for (int i = 0; i < steps; ++i) {
      // Halfway along, the curvature flips sign, turning the branch back on itself.
      if (i == 3) bend = -bend;  // the kink that makes it gnarled
      a += bend + rng.range(-0.12, 0.12);
      q += QPointF(std::cos(a), std::sin(a)) * (len / steps);
      spine.append(q);
    }
    const double wEnd = w * 0.55;
    segs.append({spine, w, wEnd});
    // Branching stops at depth 0 or once the end width drops below 0.45. Width shrinks to 55% per
    // branch, so thin twigs end the recursion.
    if (depth <= 0 || wEnd < 0.45) return;
    // Two children, or three with a chance of 35%. They alternate sides, start from near the
    // branch's end, and are 55-75% of its length.
    const int kids = 2 + (rng.uniform() < 0.35 ? 1 : 0);
    for (int k = 0; k < kids; ++k) {
      const double side = (k % 2 ? 1 : -1) * rng.range(0.35, 0.85);
      const int from = steps - rng.below(3);
      grow(spine[from], a + side, len * rng.range(0.55, 0.75), wEnd * (k == 0 ? 0.9 : 0.7), depth - 1);
    }
  };
  // Roots clawing at the ground.
  for (int i = 0; i < 5; ++i) {
    // Three roots reach left and two right, each ending 1 to 5 units below the base line.
    const double dir = i < 3 ? -1 : 1;
    const double reach = t.width * rng.range(1.2, 2.4);
    segs.append({{t.base + QPointF(dir * t.width * 0.15, -t.width * 0.9),
                  t.base + QPointF(dir * reach * 0.45, -t.width * 0.15 + rng.range(-2, 1)),
                  t.base + QPointF(dir * reach, rng.range(1, 5))},
                 t.width * rng.range(0.45, 0.6),
                 t.width * 0.08});
  }
  // The trunk, an S that leans, then three great limbs.
  QList<QPointF> trunk{t.base};
  const double th = t.height * 0.32;
  for (int i = 1; i <= 6; ++i) {
    const double f = i / 6.0;
    // The trunk covers 32% of the height as a sine S-curve, offset further by the lean.
    trunk.append(t.base + QPointF(std::sin(f * Pi * 1.3) * t.width * 0.5 + std::sin(t.lean) * th * f, -th * f));
  }
  segs.append({trunk, t.width, t.width * 0.75});
  const QPointF fork = trunk.last();
  // The three limbs get smaller depth budgets in turn, so the top limb branches most.
  grow(fork, -Pi / 2 - 0.14 + t.lean, t.height * 0.6, t.width * 0.6, t.depth);  // up, over the top left
  grow(fork, -0.35 + t.lean, t.height * 0.36, t.width * 0.5, t.depth - 1);      // out to the right
  grow(fork + QPointF(0, t.width * 0.3), -Pi / 2 + 0.25 + t.lean, t.height * 0.22, t.width * 0.4, t.depth - 2);

  QPainterPath whole;
  // All segments are merged into one winding-filled path, so overlaps join into a single
  // silhouette for the bark and rim light.
  whole.setFillRule(Qt::WindingFill);
  for (const Seg& s : segs) {
    const QPainterPath path = taperedStroke(s.spine, s.w0, s.w1);
    whole.addPath(path);
  }
  const QRectF box = whole.boundingRect();
  p.fillPath(whole, t.bark);
  // Bark: deep vertical furrows, lit on the side facing the light.
  p.save();
  p.setClipPath(whole);
  paintPixels(c, box, [&](double x, double y) {
    const double n = ridged(x / 2.2, y / 8.0, 3, t.seed);
    const double blotch = fbm(x / 14.0, y / 14.0, 3, t.seed + 1);
    // Ridges above 0.72 become dark furrows. Elsewhere, a faint rim-coloured blotch is laid over
    // the bark.
    if (n > 0.72) return rgbaOf(0, 0, 0, (n - 0.72) * 2.0);
    return rgbaOf(t.rim.redF(), t.rim.greenF(), t.rim.blueF(), clamp01(0.06 + blotch * 0.12));
  });
  p.restore();
  // Moulded by the light: a shadowed side, then a bright rim facing the light.
  const QPointF toLight(t.light * 2.2, -1.0);
  // A broad dark rim is offset away from the light, then a thin bright rim towards it.
  rimLight(c, whole, -toLight * 2.5, QColor(0, 0, 0, 120), 1.5);
  rimLight(c, whole, toLight, withAlpha(t.rim, 0.75), 0.5);
  // A knot hole in the trunk.
  const QPointF hole = trunk[3] + QPointF(t.width * 0.1, 0);
  QRadialGradient hg(hole, t.width * 0.22);
  hg.setColorAt(0, QColor(3, 3, 5));
  hg.setColorAt(0.75, QColor(12, 10, 12));
  hg.setColorAt(1, withAlpha(t.rim, 0.35));
  p.setPen(Qt::NoPen);
  p.setBrush(hg);
  p.drawEllipse(hole, t.width * 0.13, t.width * 0.21);
}

void foliage(Ctx& c, const QPainterPath& along, double spread, int count, const QColor& base, double light, int seed,
             double leafSize) {
  QPainter& p = c.p;
  Rng rng(static_cast<std::uint64_t>(seed));
  p.save();
  for (int i = 0; i < count; ++i) {
    const double t = rng.uniform();
    // Leaves land at uniform points along the path, scattered with a Gaussian spread.
    const QPointF at = along.pointAtPercent(t) + QPointF(rng.gauss() * spread * 0.5, rng.gauss() * spread * 0.5);
    const double size = leafSize * rng.range(0.6, 1.3);
    const double ang = rng.range(0, 360);
    const double tone = rng.range(0.6, 1.3);
    p.save();
    p.translate(at);
    p.rotate(ang);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(size * 0.3, -size * 0.45, size * 0.85, -size * 0.3, size, 0);
    leaf.cubicTo(size * 0.85, size * 0.3, size * 0.3, size * 0.45, 0, 0);
    // Brightness runs from 0.4 to 1.1 by the cosine between the leaf's angle and the light's side,
    // so leaves pointing towards the light are lighter.
    const double lit = 0.75 + 0.35 * std::cos(qDegreesToRadians(ang) - (light < 0 ? Pi : 0));
    QLinearGradient g(QPointF(0, -size * 0.4), QPointF(0, size * 0.4));
    g.setColorAt(0, shade(base, tone * lit * 1.2));
    g.setColorAt(1, shade(base, tone * lit * 0.7));
    p.setPen(QPen(shade(base, 0.4), 0.3));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(withAlpha(shade(base, 0.5), 0.6), 0.3));
    p.drawLine(QPointF(0.5, 0), QPointF(size * 0.85, 0));
    p.restore();
  }
  p.restore();
}

void bush(Ctx& c, QPointF centre, double rx, double ry, const QColor& base, double light, int seed) {
  Rng rng(static_cast<std::uint64_t>(seed));
  // Three clumps, the middle one in front.
  for (int i : {-1, 1, 0}) {
    const QPointF at = centre + QPointF(i * rx * 0.45, i == 0 ? 0 : ry * 0.15);
    const double crx = rx * (i == 0 ? 0.7 : 0.6), cry = ry * (i == 0 ? 0.95 : 0.8);
    leafClump(c, lumpyBlob(at, crx, cry, rng, 8), at, crx, cry, base, light, 1.0, seed + i + 5,
              std::max(1.4, rx * 0.07));
  }
}

// ---------------------------------------------------------------- stone

void stoneBlocks(Ctx& c, const QRectF& r, double courseH, double minW, double maxW, const QColor& base, double light,
                 int seed, double dark) {
  QPainter& p = c.p;
  Rng rng(static_cast<std::uint64_t>(seed));
  p.save();
  p.setClipRect(r);
  p.fillRect(r, shade(base, 0.38 * dark));  // mortar
  for (double y = r.top(); y < r.bottom(); y += courseH) {
    // Each course starts up to one maximum block width left of the rectangle, so vertical joints
    // do not line up between courses. The clip trims the overhang.
    double x = r.left() - rng.range(0, maxW);
    while (x < r.right()) {
      const double w = rng.range(minW, maxW);
      // The 0.8 inset on every side leaves a 1.6-unit mortar joint between neighbours.
      const QRectF b(x + 0.8, y + 0.8, w - 1.6, courseH - 1.6);
      const double tone = rng.range(0.82, 1.12) * dark;
      QColor col = mix(shade(base, tone), QColor(120, 110, 100), rng.range(0, 0.15));
      QPainterPath bp;
      bp.addRoundedRect(b, 1.6, 1.6);
      QLinearGradient g(b.topLeft(), b.bottomRight());
      // The diagonal gradient's bright end moves with the light's sign.
      g.setColorAt(0, shade(col, light < 0 ? 1.15 : 0.9));
      g.setColorAt(1, shade(col, light < 0 ? 0.85 : 1.1));
      p.fillPath(bp, g);
      // bevel: lit upper edge, dark lower edge
      p.setPen(QPen(withAlpha(shade(col, 1.45), 0.7), 0.7));
      p.drawLine(b.topLeft() + QPointF(1, 0.3), b.topRight() + QPointF(-1, 0.3));
      p.drawLine(b.topLeft() + QPointF(0.3, 1), b.bottomLeft() + QPointF(0.3, -1));
      p.setPen(QPen(withAlpha(shade(col, 0.45), 0.8), 0.8));
      p.drawLine(b.bottomLeft() + QPointF(1, -0.3), b.bottomRight() + QPointF(-1, -0.3));
      p.drawLine(b.topRight() + QPointF(-0.3, 1), b.bottomRight() + QPointF(-0.3, -1));
      p.setPen(Qt::NoPen);
      x += w;
    }
  }
  paintPixels(c, r, [&](double x, double y) {
    const double n = fbm(x / 3.5, y / 3.5, 4, seed + 3);
    const double big = fbm(x / 40.0, y / 30.0, 3, seed + 4);
    const double a = n * 0.22 + big * 0.18;
    return a > 0 ? rgbaOf(1, 0.97, 0.9, a * 0.8) : rgbaOf(0.05, 0.04, 0.02, -a * 1.1);
  });
  p.restore();
}

void lightning(Ctx& c, QPointF from, QPointF to, int seed, double width) {
  Rng rng(static_cast<std::uint64_t>(seed));
  QPainterPath bolt;
  std::function<void(QPointF, QPointF, double, int)> jag = [&](QPointF a, QPointF b, double w, int depth) {
    QList<QPointF> pts{a};
    const int n = 9;
    const QPointF d = b - a;
    const QPointF nrm(-d.y(), d.x());
    // The normal has the segment's length, so the jitter is up to 9% of the segment length.
    for (int i = 1; i < n; ++i) pts.append(a + d * (static_cast<double>(i) / n) + nrm * rng.range(-0.09, 0.09));
    pts.append(b);
    QPainterPath seg;
    seg.moveTo(pts[0]);
    for (int i = 1; i < pts.size(); ++i) seg.lineTo(pts[i]);
    // Each segment is drawn as a blue halo, then a pale core, then a white centre half as wide.
    softPath(c, seg, QColor(150, 180, 255, 120), 6 * w / 2, {}, w * 2.5);
    c.p.setPen(QPen(QColor(200, 220, 255), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(seg);
    c.p.setPen(QPen(QColor(255, 255, 255), w * 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.drawPath(seg);
    // Each level spawns two branches from points inside the bolt, pushed 12 units to either side.
    // At 55% of the width per level, the starting depth of 2 gives 7 segments in all.
    if (depth > 0)
      for (int k = 0; k < 2; ++k) {
        const int at = 2 + rng.below(n - 3);
        const QPointF s = pts[at];
        const QPointF e = s + QPointF(d.x() * rng.range(-0.5, 0.5) + (k ? 12 : -12), d.y() * rng.range(0.2, 0.4));
        jag(s, e, w * 0.55, depth - 1);
      }
  };
  c.p.save();
  jag(from, to, width, 2);
  c.p.restore();
}

// ---------------------------------------------------------------- furniture

void bevelFrame(Ctx& c, const QRectF& r, double width, const QColor& base, int seed) {
  QPainter& p = c.p;
  // The four border trapezoids meet at mitred corners. The top is lightest and the bottom darkest,
  // so the frame reads as lit from the upper left.
  const QRectF in = r.adjusted(width, width, -width, -width);
  auto poly = [](std::initializer_list<QPointF> pts) {
    QPainterPath q;
    bool first = true;
    for (const QPointF& pt : pts) {
      if (first)
        q.moveTo(pt);
      else
        q.lineTo(pt);
      first = false;
    }
    q.closeSubpath();
    return q;
  };
  const QPainterPath top = poly({r.topLeft(), r.topRight(), in.topRight(), in.topLeft()});
  const QPainterPath left = poly({r.topLeft(), in.topLeft(), in.bottomLeft(), r.bottomLeft()});
  const QPainterPath right = poly({r.topRight(), r.bottomRight(), in.bottomRight(), in.topRight()});
  const QPainterPath bottom = poly({r.bottomLeft(), in.bottomLeft(), in.bottomRight(), r.bottomRight()});
  p.save();
  p.fillPath(top, shade(base, 1.45));
  p.fillPath(left, shade(base, 1.2));
  p.fillPath(right, shade(base, 0.6));
  p.fillPath(bottom, shade(base, 0.45));
  // A moulding: a groove along the middle of the border.
  QPainterPath ring;
  ring.addRect(r);
  // With the default odd-even fill, the two rectangles form a ring, so the groove and grain stay
  // on the border.
  ring.addRect(in);
  p.setClipPath(ring);
  // The groove runs at 45% of the border width, drawn as a dark line with a light line offset half
  // a unit below and right of it.
  const QRectF mid = r.adjusted(width * 0.45, width * 0.45, -width * 0.45, -width * 0.45);
  p.setPen(QPen(withAlpha(shade(base, 0.3), 0.75), std::max(0.6, width * 0.16)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(mid);
  p.setPen(QPen(withAlpha(shade(base, 1.8), 0.5), std::max(0.4, width * 0.08)));
  p.drawRect(mid.translated(0.6, 0.6));
  paintPixels(c, r, [&](double x, double y) {
    const double n = fbm(x / 2.0 + y / 9.0, y / 2.0 - x / 9.0, 3, seed);
    return n > 0 ? rgbaOf(1, 0.95, 0.8, n * 0.18) : rgbaOf(0, 0, 0, -n * 0.3);
  });
  p.restore();
  // Outer and inner dark hairlines.
  p.setPen(QPen(shade(base, 0.25), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(QColor(0, 0, 0, 150), 1));
  p.drawRect(in.adjusted(-0.5, -0.5, 0.5, 0.5));
  // An inner shadow cast on the picture.
  QPainterPath shadowRing;
  // A ring from 20 units outside the opening to its edge is softened, offset down-right and
  // clipped to the opening. The frame thus casts a shadow onto the top and left of the picture.
  shadowRing.addRect(in.adjusted(-20, -20, 20, 20));
  shadowRing.addRect(in);
  p.save();
  p.setClipRect(in);
  softPath(c, shadowRing, QColor(0, 0, 0, 150), 3.0, QPointF(1.5, 1.5));
  p.restore();
}

void plate(Ctx& c, const QRectF& r, const QString& word, const QColor& base, bool shadow) {
  QPainter& p = c.p;
  // The corner radius is a fifth of the height: 7.2 for a 36-unit plate.
  const double rad = r.height() * 0.2;
  QPainterPath outer;
  outer.addRoundedRect(r, rad, rad);
  if (shadow) softPath(c, outer, QColor(0, 0, 0, 160), 2.5, QPointF(1.5, 2));
  // body
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, shade(base, 1.35));
  g.setColorAt(0.5, base);
  g.setColorAt(1, shade(base, 0.6));
  p.fillPath(outer, g);
  // bevel: light upper-left rim, dark lower-right rim
  p.save();
  p.setClipPath(outer);
  // The bevel is 9% of the height, but never under 2: 3.24 for a 36-unit plate.
  const double bw = std::max(2.0, r.height() * 0.09);
  QPainterPath innerP;
  const QRectF ir = r.adjusted(bw, bw, -bw, -bw);
  innerP.addRoundedRect(ir, rad * 0.6, rad * 0.6);
  QLinearGradient bev(r.topLeft(), r.bottomRight());
  bev.setColorAt(0, shade(base, 1.7));
  bev.setColorAt(0.45, shade(base, 1.15));
  bev.setColorAt(0.55, shade(base, 0.7));
  bev.setColorAt(1, shade(base, 0.35));
  // The ring between the outline and the inner panel gets a diagonal gradient from bright
  // upper-left to dark lower-right.
  p.fillPath(outer.subtracted(innerP), bev);
  // inner panel, slightly sunken
  QLinearGradient pg(ir.topLeft(), ir.bottomLeft());
  pg.setColorAt(0, shade(base, 0.8));
  pg.setColorAt(0.3, shade(base, 1.0));
  pg.setColorAt(1, shade(base, 1.1));
  p.fillPath(innerP, pg);
  p.setPen(QPen(withAlpha(shade(base, 0.3), 0.8), 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawPath(innerP);
  // enamel sheen and grain
  paintPixels(c, r, [&](double x, double y) {
    // A fixed seed gives every plate the same grain. Stretching the noise horizontally makes the
    // grain run lengthwise.
    const double n = fbm(x / 6.0, y / 1.5, 3, 17);
    return n > 0 ? rgbaOf(1, 1, 0.9, n * 0.12) : rgbaOf(0, 0, 0, -n * 0.15);
  });
  QPainterPath sheen;
  sheen.moveTo(ir.left(), ir.top());
  sheen.lineTo(ir.right(), ir.top());
  sheen.lineTo(ir.right(), ir.top() + ir.height() * 0.25);
  sheen.quadTo(ir.center().x(), ir.top() + ir.height() * 0.5, ir.left(), ir.top() + ir.height() * 0.3);
  sheen.closeSubpath();
  p.fillPath(sheen, QColor(255, 255, 255, 28));
  p.restore();
  // rivets
  for (double fx : {0.0, 1.0}) {
    // Two rivets sit inside the bevel at each end, halfway up.
    const QPointF at(fx == 0 ? r.left() + bw * 0.5 + 2.2 : r.right() - bw * 0.5 - 2.2, r.center().y());
    QRadialGradient rg(at - QPointF(0.5, 0.5), 2.0);
    rg.setColorAt(0, QColor(255, 240, 190));
    rg.setColorAt(0.5, QColor(190, 150, 70));
    rg.setColorAt(1, QColor(90, 60, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(rg);
    p.drawEllipse(at, 1.7, 1.7);
  }
  p.setPen(QPen(shade(base, 0.25), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outer);
  // the word
  const QRectF tb = ir.adjusted(r.height() * 0.22, 0.5, -r.height() * 0.22, -1.0);
  const QPainterPath text = fittedText(word, scriptFont(40), tb, 0.12);
  softPath(c, text, withAlpha(shade(base, 0.2), 0.9), 1.0, QPointF(0.7, 1.0));
  QLinearGradient tg(tb.topLeft(), tb.bottomLeft());
  tg.setColorAt(0, QColor(255, 251, 228));
  tg.setColorAt(1, QColor(238, 220, 168));
  p.setPen(QPen(withAlpha(shade(base, 0.35), 0.8), 0.5));
  p.setBrush(tg);
  p.drawPath(text);
}

void calmPatch(Ctx& c, const QRectF& r, const QColor& colour, double alpha, double feather) {
  paintPixels(c, r.adjusted(-feather, -feather, feather, feather), [&](double x, double y) {
    // d is the distance from the rectangle, 0 inside it. Opacity stays full inside and fades to 0
    // over feather units outside, so the patch has no hard edge.
    const double dx = std::max({r.left() - x, x - r.right(), 0.0});
    const double dy = std::max({r.top() - y, y - r.bottom(), 0.0});
    const double d = std::hypot(dx, dy);
    const double a = alpha * (1 - smoothstep(0, feather, d));
    return rgbaOf(colour.redF(), colour.greenF(), colour.blueF(), a);
  });
}

}  // namespace art
