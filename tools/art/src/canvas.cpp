// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace art {

// ---------------------------------------------------------------- randomness

Rng::Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

// Each call first advances the state by a fixed step and then scrambles the new state with two
// xor-shift-multiply rounds. Every call therefore depends on all earlier calls, so generators
// seeded alike give equal sequences only while their calls come in the same order.
std::uint32_t Rng::next() {
  // splitmix64
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  // The final shift drops the low 16 bits, and the cast drops the top 16. The result is bits 16 to
  // 47 of the mixed value.
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

// Dividing by 2^32 maps the 32-bit output into [0, 1). The largest output gives (2^32-1)/2^32, so
// 1 itself is never returned.
double Rng::uniform() { return next() / 4294967296.0; }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// The result lies in [0, n-1]. For example, with n = 3 and uniform() = 0.999 it returns 2. A
// non-positive n gives 0 and still consumes one draw.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(uniform() * n); }
// The sum of four uniforms has mean 2 and variance 4/12 = 1/3. Subtracting 2 centres it, and
// multiplying by 1.732 brings the variance to about 1. Results are bounded to roughly ±3.46.
double Rng::gauss() { return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.732; }

// ---------------------------------------------------------------- noise

static std::uint32_t hash3(int x, int y, int seed) {
  // All arithmetic is unsigned, so the multiplications wrap modulo 2^32. Negative coordinates are
  // converted to unsigned, which is well defined.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Only the low 24 bits are kept, giving values in [0, 1) in steps of 1/2^24.
double hash01(int x, int y, int seed) { return (hash3(x, y, seed) & 0xFFFFFF) / 16777216.0; }

// This is the quintic 6t^5 - 15t^4 + 10t^3. It maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero first
// and second derivatives at both ends, so adjacent lattice cells join smoothly.
static double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

static double grad(int ix, int iy, int seed, double dx, double dy) {
  // The gradient direction is an angle taken from the low 16 bits of the corner hash. Its dot
  // product with the offset from that corner is the corner's contribution.
  const double a = (hash3(ix, iy, seed) & 0xFFFF) / 65536.0 * 6.283185307179586;
  return std::cos(a) * dx + std::sin(a) * dy;
}

// The point is split into its integer cell and a fractional offset. Each of the four corner
// gradients is dotted with the offset from that corner, and the results are blended with faded
// weights. At integer points the offset is zero, so the result is 0 there.
double perlin(double x, double y, int seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double dx = x - fx, dy = y - fy;
  const double u = fade(dx), v = fade(dy);
  const double a = grad(ix, iy, seed, dx, dy);
  const double b = grad(ix + 1, iy, seed, dx - 1, dy);
  const double c = grad(ix, iy + 1, seed, dx, dy - 1);
  const double d = grad(ix + 1, iy + 1, seed, dx - 1, dy - 1);
  return 1.41 * lerp(lerp(a, b, u), lerp(c, d, u), v);
}

// Each octave samples perlin with its own seed (base + 101·i) at coordinates multiplied by
// lacunarity and shifted, so octaves do not line up at the origin. Dividing by the sum of
// amplitudes keeps the result on perlin's scale. For example, gain 0.5 with 3 octaves gives norm =
// 1 + 0.5 + 0.25 = 1.75.
double fbm(double x, double y, int octaves, int seed, double lacunarity, double gain) {
  double sum = 0, amp = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * perlin(x, y, seed + i * 101);
    norm += amp;
    amp *= gain;
    x = x * lacunarity + 17.31;
    y = y * lacunarity - 9.77;
  }
  return sum / norm;
}

// Folding perlin as 1 - |n| turns its zero crossings into ridges of value 1, and squaring sharpens
// them. Gain is fixed at 0.5, and each octave multiplies frequency by 2.03 with a seed step of 57.
double ridged(double x, double y, int octaves, int seed) {
  double sum = 0, amp = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    const double n = 1.0 - std::abs(perlin(x, y, seed + i * 57));
    sum += amp * n * n;
    norm += amp;
    amp *= 0.5;
    x *= 2.03;
    y *= 2.03;
  }
  return sum / norm;
}

// Each integer cell holds one feature point at a hash-derived offset inside it. Only the 3×3 block
// of cells around the point is searched. f1 and f2 are the nearest and second-nearest distances,
// and id is the hash of the nearest point's cell. The 1e9 starting values mean "none yet".
Cell worley(double x, double y, int seed) {
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  Cell c{1e9, 1e9, 0};
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const std::uint32_t h = hash3(cx + i, cy + j, seed);
      const double px = cx + i + (h & 0xFFFF) / 65536.0;
      const double py = cy + j + ((h >> 16) & 0xFFFF) / 65536.0;
      const double d = std::hypot(px - x, py - y);
      // When a new nearest point is found, the previous nearest becomes the second.
      if (d < c.f1) {
        c.f2 = c.f1;
        c.f1 = d;
        c.id = h;
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  return c;
}

// ---------------------------------------------------------------- colour

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
double smoothstep(double e0, double e1, double x) {
  // Input is mapped linearly so that e0 gives 0 and e1 gives 1, clamped, then eased with 3t^2 -
  // 2t^3.
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Interpolation runs on non-premultiplied float channels, alpha included.
QColor mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(
      static_cast<float>(lerp(a.redF(), b.redF(), t)), static_cast<float>(lerp(a.greenF(), b.greenF(), t)),
      static_cast<float>(lerp(a.blueF(), b.blueF(), t)), static_cast<float>(lerp(a.alphaF(), b.alphaF(), t)));
}

// For f ≤ 1, the RGB channels are scaled toward black and alpha is kept. For f > 1, the colour is
// blended toward white by f - 1, capped at 1. So f = 1.5 gives halfway to white, and f = 2.5 gives
// pure white with the original alpha.
QColor shade(const QColor& c, double f) {
  if (f <= 1)
    return QColor::fromRgbF(static_cast<float>(c.redF() * f), static_cast<float>(c.greenF() * f),
                            static_cast<float>(c.blueF() * f), c.alphaF());
  const double t = std::min(1.0, f - 1);
  return mix(c, QColor(255, 255, 255, c.alpha()), t);
}

QColor withAlpha(const QColor& c, double alpha) {
  QColor r = c;
  r.setAlphaF(static_cast<float>(clamp01(alpha)));
  return r;
}

QRgb rgbaOf(double r, double g, double b, double a) {
  // Each channel is clamped to [0, 1], scaled and rounded, so 0.5 becomes lround(127.5) = 128. The
  // result is a non-premultiplied QRgb.
  auto q = [](double v) { return static_cast<int>(std::lround(clamp01(v) * 255)); };
  return qRgba(q(r), q(g), q(b), q(a));
}

// ---------------------------------------------------------------- canvas

QImage render(QSize size, double scale, const DrawFn& draw) {
  // The image is sized in device pixels: logical size times scale, rounded. The painter is scaled
  // so that the draw callback works in logical units.
  QImage img(qRound(size.width() * scale), qRound(size.height() * scale), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  p.scale(scale, scale);
  Ctx c{p, scale, QSizeF(size)};
  draw(c);
  // The painter is ended before the image is returned, which finishes all painting on it.
  p.end();
  return img;
}

static QRect deviceRect(const Ctx& c, const QRectF& r) {
  // Left and top are floored and right and bottom are ceiled, so the device rectangle covers every
  // pixel r touches. Width and height are at least 1. For example, with s = 2, left 1.3 and right
  // 3.3, the left edge is floor(2.6) = 2 and the width is ceil(6.6) - 2 = 5.
  return QRect(
      static_cast<int>(std::floor(r.left() * c.s)), static_cast<int>(std::floor(r.top() * c.s)),
      std::max(1, static_cast<int>(std::ceil(r.right() * c.s)) - static_cast<int>(std::floor(r.left() * c.s))),
      std::max(1, static_cast<int>(std::ceil(r.bottom() * c.s)) - static_cast<int>(std::floor(r.top() * c.s))));
}

static QRectF logicalRect(const Ctx& c, const QRect& d) {
  return QRectF(d.x() / c.s, d.y() / c.s, d.width() / c.s, d.height() / c.s);
}

// f is called once per device pixel, at the pixel's centre converted back to logical coordinates.
// It returns non-premultiplied colours, which are premultiplied to match the image format. Every
// pixel is written, so no fill is needed.
QImage makeLayer(const Ctx& c, const QRectF& r, const PixelFn& f) {
  const QRect d = deviceRect(c, r);
  QImage img(d.size(), QImage::Format_ARGB32_Premultiplied);
  for (int j = 0; j < d.height(); ++j) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(j));
    const double y = (d.y() + j + 0.5) / c.s;
    for (int i = 0; i < d.width(); ++i) {
      const double x = (d.x() + i + 0.5) / c.s;
      line[i] = qPremultiply(f(x, y));
    }
  }
  return img;
}

// The layer covers the device-aligned box around r. Scaling by c.s and then translating by the
// box's logical origin lets the callback draw in the same logical coordinates as on the full
// canvas. sub keeps the canvas's logical size.
QImage drawnLayer(const Ctx& c, const QRectF& r, const DrawFn& draw) {
  const QRect d = deviceRect(c, r);
  QImage img(d.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  p.scale(c.s, c.s);
  p.translate(-d.x() / c.s, -d.y() / c.s);
  Ctx sub{p, c.s, c.size};
  draw(sub);
  p.end();
  return img;
}

void drawLayer(Ctx& c, const QRectF& r, const QImage& layer) {
  const QRect d = deviceRect(c, r);
  // The target is the layer's pixel size at the device-aligned top-left of r, converted back to
  // logical units. Under the canvas scale, each layer pixel therefore lands on one device pixel.
  c.p.drawImage(logicalRect(c, QRect(d.topLeft(), layer.size())), layer);
}

void paintPixels(Ctx& c, const QRectF& r, const PixelFn& f) { drawLayer(c, r, makeLayer(c, r, f)); }

// Three box blurs in each direction approximate a Gaussian.
static void boxBlurLine(const QRgb* in, QRgb* out, int n, int stride, int radius) {
  // Radius 0 copies the line unchanged.
  if (radius < 1) {
    for (int i = 0; i < n; ++i) out[i * stride] = in[i * stride];
    return;
  }
  const int w = 2 * radius + 1;
  long sa = 0, sr = 0, sg = 0, sb = 0;
  // Positions outside [0, n) are treated as transparent zero rather than clamped, so edges fade
  // toward transparency.
  auto at = [&](int i) { return in[std::clamp(i, 0, n - 1) * stride]; };
  // The window for output 0 covers -radius through radius. in and out must not overlap, because
  // the window reads input values ahead of the output position.
  for (int i = -radius; i <= radius; ++i) {
    const QRgb v = i < 0 || i >= n ? 0 : at(i);
    sa += qAlpha(v);
    sr += qRed(v);
    sg += qGreen(v);
    sb += qBlue(v);
  }
  // The window slides by adding the pixel entering at i+radius+1 and removing the one leaving at
  // i-radius. Truncating division on premultiplied sums keeps each colour channel at or below
  // alpha. With radius 1, inputs 0 and 90 and the left neighbour outside the line, output 0 is (0
  // + 0 + 90) / 3 = 30.
  for (int i = 0; i < n; ++i) {
    out[i * stride] =
        qRgba(static_cast<int>(sr / w), static_cast<int>(sg / w), static_cast<int>(sb / w), static_cast<int>(sa / w));
    const int addI = i + radius + 1, subI = i - radius;
    const QRgb add = addI >= n ? 0 : at(addI);
    const QRgb sub = subI < 0 ? 0 : at(subI);
    sa += qAlpha(add) - qAlpha(sub);
    sr += qRed(add) - qRed(sub);
    sg += qGreen(add) - qGreen(sub);
    sb += qBlue(add) - qBlue(sub);
  }
}

QImage blurred(const QImage& src, double radius) {
  // Blurring premultiplied values keeps the colours of transparent pixels from bleeding into their
  // neighbours.
  QImage a = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (radius < 0.5) return a;
  QImage b(a.size(), a.format());
  const int w = a.width(), h = a.height();
  // Three box passes of radius radius/1.7 stand in for the requested radius. For example, radius 6
  // gives lround(3.53) = 4.
  const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7)));
  // Each pass blurs rows from a into b, then columns from b back into a, so the result always ends
  // in a.
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y)
      boxBlurLine(reinterpret_cast<const QRgb*>(a.constScanLine(y)), reinterpret_cast<QRgb*>(b.scanLine(y)), w, 1, r);
    const auto* bb = reinterpret_cast<const QRgb*>(b.constBits());
    auto* ab = reinterpret_cast<QRgb*>(a.bits());
    // Format_ARGB32_Premultiplied uses 4 bytes per pixel, so the column stride is in pixels. b has
    // a's size and format, so the same stride serves both images.
    const int stride = static_cast<int>(a.bytesPerLine() / 4);
    for (int x = 0; x < w; ++x) boxBlurLine(bb + x, ab + x, h, stride, r);
  }
  return a;
}

void softPath(Ctx& c, const QPainterPath& path, const QColor& colour, double blur, QPointF offset, double grow) {
  // The margin m holds the blur spread (twice blur), the stroke growth and 2 units of padding, so
  // the blurred edge is not cut off at the layer border.
  const double m = blur * 2 + grow + 2;
  const QRectF r = path.boundingRect().translated(offset).adjusted(-m, -m, m, m);
  QImage layer = drawnLayer(c, r, [&](Ctx& l) {
    l.p.translate(offset);
    // A round pen of width 2·grow widens the fill by grow on every side.
    if (grow > 0)
      l.p.setPen(QPen(colour, grow * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
      l.p.setPen(Qt::NoPen);
    l.p.setBrush(colour);
    l.p.drawPath(path);
  });
  // blurred() works in layer pixels, so the logical blur is multiplied by the scale.
  drawLayer(c, r, blurred(layer, blur * c.s));
}

void glow(Ctx& c, QPointF centre, double radius, const QColor& colour) {
  // Alpha falls from full at the centre to 45% at 0.35 of the radius, and to zero at the rim.
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  g.setColorAt(0.35, withAlpha(colour, colour.alphaF() * 0.45));
  g.setColorAt(1, withAlpha(colour, 0));
  // save and restore leave the caller's pen and brush as they were.
  c.p.save();
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(g);
  c.p.drawEllipse(centre, radius, radius);
  c.p.restore();
}

void rimLight(Ctx& c, const QPainterPath& shape, QPointF toLight, const QColor& colour, double blur) {
  // The margin includes the light offset's length, because the erasing copy of the shape is
  // shifted by that much.
  const double m = std::hypot(toLight.x(), toLight.y()) + blur * 2 + 2;
  const QRectF r = shape.boundingRect().adjusted(-m, -m, m, m);
  QImage layer = drawnLayer(c, r, [&](Ctx& l) {
    l.p.setPen(Qt::NoPen);
    l.p.setBrush(colour);
    l.p.drawPath(shape);
    // Erasing the shape shifted away from the light leaves a crescent along the edge that faces
    // toLight.
    l.p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    l.p.setBrush(Qt::black);
    l.p.drawPath(shape.translated(-toLight));
  });
  layer = blurred(layer, blur * c.s);
  // Keep the rim inside the shape.
  QImage clipped = drawnLayer(c, r, [&](Ctx& l) {
    l.p.setPen(Qt::NoPen);
    l.p.setBrush(Qt::white);
    l.p.drawPath(shape);
    l.p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The blurred layer is already in this layer's device pixels, since both use the same r.
    // Drawing it at 0,0 with no transform aligns it, and SourceIn keeps it only where the white
    // shape was painted.
    l.p.resetTransform();
    l.p.drawImage(0, 0, layer);
  });
  drawLayer(c, r, clipped);
}

// Each segment from p1 to p2 becomes a cubic Bézier whose handles follow the neighbouring chords,
// scaled by tension/3. Tension 0.5 gives handles of one sixth of the chord, the Catmull-Rom case.
// Fewer than two points give an empty path. A closed path also joins the last point back to the
// first.
QPainterPath smoothPath(const QList<QPointF>& pts, bool closed, double tension) {
  QPainterPath path;
  const int n = static_cast<int>(pts.size());
  if (n < 2) return path;
  auto P = [&](int i) {
    // The double modulo makes negative indices wrap: i = -1 with n = 4 gives 3. Open paths clamp
    // instead, repeating the end points.
    if (closed) return pts[((i % n) + n) % n];
    return pts[std::clamp(i, 0, n - 1)];
  };
  path.moveTo(pts[0]);
  const int segs = closed ? n : n - 1;
  const double k = tension / 3.0 * 2.0;
  for (int i = 0; i < segs; ++i) {
    const QPointF p0 = P(i - 1), p1 = P(i), p2 = P(i + 1), p3 = P(i + 2);
    path.cubicTo(p1 + (p2 - p0) * k * 0.5, p2 - (p3 - p1) * k * 0.5, p2);
  }
  if (closed) path.closeSubpath();
  return path;
}

// ---------------------------------------------------------------- palette

namespace {

// A bin holds per-channel sums and a pixel count, so its mean is the sum divided by n.
struct Bin {
  double r = 0, g = 0, b = 0;
  double n = 0;
};

// Each box is a set of bin indices, with their total pixel count, weighted spread and widest axis,
// all filled by measure().
struct Box {
  std::vector<int> bins;
  double weight = 0;
  double error = 0;
  int axis = 0;
};

// This is only called on bins with n > 0.
double channel(const Bin& b, int axis) { return axis == 0 ? b.r / b.n : axis == 1 ? b.g / b.n : b.b / b.n; }

// The per-channel variance uses bin means weighted by pixel count. Because it is q - m²/n, it is a
// total rather than an average, so heavier boxes score higher. Green counts 1.2 and blue 0.8. The
// axis is the channel with the largest weighted spread.
void measure(Box& box, const std::vector<Bin>& bins) {
  double n = 0, m[3] = {0, 0, 0}, q[3] = {0, 0, 0};
  for (int i : box.bins) {
    const Bin& b = bins[i];
    n += b.n;
    for (int a = 0; a < 3; ++a) {
      const double v = channel(b, a);
      m[a] += v * b.n;
      q[a] += v * v * b.n;
    }
  }
  box.weight = n;
  const double wts[3] = {1.0, 1.2, 0.8};
  double best = -1;
  box.error = 0;
  for (int a = 0; a < 3; ++a) {
    const double var = (q[a] - m[a] * m[a] / n) * wts[a];
    box.error += var;
    if (var > best) {
      best = var;
      box.axis = a;
    }
  }
  // A single bin cannot be split, so it gets error 0 and is never picked.
  if (box.bins.size() < 2) box.error = 0;
}

// Distance is squared RGB difference weighted 3:4:2. On a tie, the lower index is kept.
int nearest(const std::vector<std::array<int, 3>>& pal, int r, int g, int b) {
  int best = 0;
  long bestD = 1L << 60;
  for (int i = 0; i < static_cast<int>(pal.size()); ++i) {
    const long dr = r - pal[i][0], dg = g - pal[i][1], db = b - pal[i][2];
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

// The palette comes from median cut on a 6-bit histogram, refined by k-means, with the exact
// colours appended. Pixels are then mapped with dithering. Alpha is ignored throughout.
QImage quantise(const QImage& src, const QList<QRgb>& exact, int colours, double dither) {
  const QImage img = src.convertToFormat(QImage::Format_RGB32);
  const int w = img.width(), h = img.height();
  auto isExact = [&](QRgb v) {
    for (QRgb e : exact)
      if ((v & 0xFFFFFF) == (e & 0xFFFFFF)) return true;
    return false;
  };

  // Histogram on 6 bits a channel, keeping the true means of each bin.
  std::vector<Bin> bins(1 << 18);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb v = line[x];
      if (isExact(v)) continue;
      // The bin index packs the top 6 bits of each channel as r<<12 | g<<6 | b. For example, (255,
      // 0, 4) gives 63<<12 | 1.
      Bin& b = bins[((qRed(v) >> 2) << 12) | ((qGreen(v) >> 2) << 6) | (qBlue(v) >> 2)];
      b.r += qRed(v);
      b.g += qGreen(v);
      b.b += qBlue(v);
      b.n += 1;
    }
  }
  std::vector<int> used;
  for (int i = 0; i < static_cast<int>(bins.size()); ++i)
    if (bins[i].n > 0) used.push_back(i);

  // At least two colours are computed even when the exact colours use up the budget. For example,
  // colours = 32 with 3 exact colours gives 29.
  const int wanted = std::max(2, colours - static_cast<int>(exact.size()));
  std::vector<Box> boxes;
  // If every pixel is exact, there are no boxes and the palette holds only the exact colours.
  if (!used.empty()) {
    boxes.push_back({used, 0, 0, 0});
    measure(boxes[0], bins);
  }
  // The loop splits the box with the largest error, and stops once no box has an error above zero.
  while (static_cast<int>(boxes.size()) < wanted) {
    int pick = -1;
    double worst = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
      if (boxes[i].error > worst) {
        worst = boxes[i].error;
        pick = i;
      }
    if (pick < 0) break;
    Box box = boxes[pick];
    const int axis = box.axis;
    std::sort(box.bins.begin(), box.bins.end(),
              [&](int a, int b) { return channel(bins[a], axis) < channel(bins[b], axis); });
    // The cut is the weighted median along the axis, kept within [1, size-1] so both halves are
    // non-empty. With weights 1, 1 and 6, half is 4, which is never reached, so cut ends at 2 and
    // the halves are {1, 1} and {6}.
    double half = box.weight / 2, acc = 0;
    std::size_t cut = 1;
    for (; cut < box.bins.size() - 1; ++cut) {
      acc += bins[box.bins[cut - 1]].n;
      if (acc >= half) break;
    }
    Box a{std::vector<int>(box.bins.begin(), box.bins.begin() + static_cast<long>(cut)), 0, 0, 0};
    Box b{std::vector<int>(box.bins.begin() + static_cast<long>(cut), box.bins.end()), 0, 0, 0};
    measure(a, bins);
    measure(b, bins);
    boxes[pick] = a;
    boxes.push_back(b);
  }

  std::vector<std::array<int, 3>> pal;
  // Each entry is the pixel-weighted mean colour of its box.
  for (const Box& box : boxes) {
    double r = 0, g = 0, b = 0, n = 0;
    for (int i : box.bins) {
      r += bins[i].r;
      g += bins[i].g;
      b += bins[i].b;
      n += bins[i].n;
    }
    pal.push_back({static_cast<int>(std::lround(r / n)), static_cast<int>(std::lround(g / n)),
                   static_cast<int>(std::lround(b / n))});
  }
  // A few rounds of k-means on the bins tighten the palette.
  const std::size_t free = pal.size();
  // free counts only the computed entries, so the exact colours appended later never move. Each
  // round assigns every bin to its nearest entry and moves that entry to the mean of its pixels.
  // Entries that receive no bins stay where they are.
  for (int round = 0; round < 4 && free > 0; ++round) {
    std::vector<std::array<double, 4>> acc(free, {0, 0, 0, 0});
    for (int i : used) {
      const Bin& b = bins[i];
      const int k = nearest(pal, static_cast<int>(b.r / b.n), static_cast<int>(b.g / b.n), static_cast<int>(b.b / b.n));
      acc[k][0] += b.r;
      acc[k][1] += b.g;
      acc[k][2] += b.b;
      acc[k][3] += b.n;
    }
    for (std::size_t k = 0; k < free; ++k)
      if (acc[k][3] > 0)
        pal[k] = {static_cast<int>(std::lround(acc[k][0] / acc[k][3])),
                  static_cast<int>(std::lround(acc[k][1] / acc[k][3])),
                  static_cast<int>(std::lround(acc[k][2] / acc[k][3]))};
  }
  const int firstExact = static_cast<int>(pal.size());
  for (QRgb e : exact) pal.push_back({qRed(e), qGreen(e), qBlue(e)});

  QImage out(w, h, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (const auto& c : pal) table.append(qRgb(c[0], c[1], c[2]));
  out.setColorTable(table);

  // Serpentine Floyd-Steinberg, softened; exact pixels neither take nor pass error.
  std::vector<std::int16_t> cache(1 << 18, -1);
  // Each error row has one padding slot on each side, so pixel x lives at (x+1)·3.
  std::vector<float> errCur(static_cast<std::size_t>(w + 2) * 3, 0), errNext(static_cast<std::size_t>(w + 2) * 3, 0);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    uchar* o = out.scanLine(y);
    std::fill(errNext.begin(), errNext.end(), 0.f);
    // Even rows run left to right and odd rows right to left. The error spread direction flips
    // with them.
    const bool ltr = (y % 2) == 0;
    for (int k = 0; k < w; ++k) {
      const int x = ltr ? k : w - 1 - k;
      const QRgb v = line[x];
      int exactIndex = -1;
      // An exact pixel takes its own index and neither receives nor passes on error. If a colour
      // is listed twice, the later index wins.
      for (int e = 0; e < static_cast<int>(exact.size()); ++e)
        if ((v & 0xFFFFFF) == (exact[e] & 0xFFFFFF)) exactIndex = firstExact + e;
      if (exactIndex >= 0) {
        o[x] = static_cast<uchar>(exactIndex);
        continue;
      }
      const std::size_t ei = static_cast<std::size_t>(x + 1) * 3;
      // Accumulated error is scaled by dither and added, then clamped to [0, 255].
      const int r = std::clamp(static_cast<int>(std::lround(qRed(v) + errCur[ei] * dither)), 0, 255);
      const int g = std::clamp(static_cast<int>(std::lround(qGreen(v) + errCur[ei + 1] * dither)), 0, 255);
      const int b = std::clamp(static_cast<int>(std::lround(qBlue(v) + errCur[ei + 2] * dither)), 0, 255);
      const int key = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
      if (cache[key] < 0)
        cache[key] = static_cast<std::int16_t>(nearest(pal, (r & ~3) | 2, (g & ~3) | 2, (b & ~3) | 2));
      const int idx = cache[key];
      o[x] = static_cast<uchar>(idx);
      const float er = static_cast<float>(r - pal[idx][0]), eg = static_cast<float>(g - pal[idx][1]),
                  eb = static_cast<float>(b - pal[idx][2]);
      const int dir = ltr ? 1 : -1;
      auto push = [&](std::vector<float>& row, int xx, float f) {
        if (xx < 0 || xx >= w) return;
        const std::size_t j = static_cast<std::size_t>(xx + 1) * 3;
        row[j] += er * f;
        row[j + 1] += eg * f;
        row[j + 2] += eb * f;
      };
      // The 7, 3, 5 and 1 sixteenths sum to one: one share goes ahead on this row and three go to
      // the row below.
      push(errCur, x + dir, 7.f / 16);
      push(errNext, x - dir, 3.f / 16);
      push(errNext, x, 5.f / 16);
      push(errNext, x + dir, 1.f / 16);
    }
    // The next row's error becomes current, and the old buffer is cleared at the start of the
    // following row.
    std::swap(errCur, errNext);
  }
  return out;
}

// ---------------------------------------------------------------- output

void saveAsset(const Asset& a, const QString& dir) {
  for (int scale : {1, 2}) {
    QImage img = render(a.size, scale, a.draw);
    if (a.opaque)
      img = quantise(img, a.exact);
    else
      img = img.convertToFormat(QImage::Format_ARGB32);
    const QString file = QDir(dir).filePath(a.name + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    QImageWriter writer(file, "png");
    // For PNG the quality is the opposite of the compression. The pictures with
    // transparency that the program loads at normal density are stored without
    // compression: the start screen decodes fifteen of them before it is first shown,
    // and inflating them took more than half as long as the whole background.
    // Everything else takes the strongest compression.
    writer.setQuality(!a.opaque && scale == 1 ? 100 : 0);
    if (!writer.write(img))
      std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
  }
}

}  // namespace art
