// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared drawing machinery of the art tool: a resolution-independent canvas,
// deterministic randomness and noise, per-pixel layers, blur, palette
// reduction and the writing of each picture at 1x and 2x.
//
// Every picture is drawn in its own logical pixels (the 1x size). The same
// drawing code is run once with a painter scale of 1 and once with 2, so the
// @2x picture is a true redraw, not an enlargement. Per-pixel textures sample
// continuous noise at the centre of each device pixel for the same reason.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>

namespace art {

// Small deterministic generator: the pictures must come out identical on every
// machine, which the standard distributions do not promise.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  std::uint32_t next();
  double uniform();                    // [0, 1)
  double range(double lo, double hi);  // [lo, hi)
  int below(int n);                    // [0, n)
  double gauss();                      // mean 0, deviation about 1
 private:
  std::uint64_t state = 0;
};

// Gradient noise in about [-1, 1], fractal sums of it, and cellular noise.
double perlin(double x, double y, int seed = 0);
double fbm(double x, double y, int octaves, int seed = 0, double lacunarity = 2.0, double gain = 0.5);
double ridged(double x, double y, int octaves, int seed = 0);
struct Cell {
  double f1 = 0;
  double f2 = 0;
  std::uint32_t id = 0;
};
Cell worley(double x, double y, int seed = 0);
double hash01(int x, int y, int seed);

double clamp01(double v);
double smoothstep(double e0, double e1, double x);
double lerp(double a, double b, double t);
QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);  // <1 darker, >1 lighter
QColor withAlpha(const QColor& c, double alpha);
QRgb rgbaOf(double r, double g, double b, double a = 1.0);  // channels 0..1

// The drawing context handed to every picture: the painter is already scaled,
// s is the number of device pixels per logical pixel.
struct Ctx {
  QPainter& p;
  double s;
  QSizeF size;
};

using DrawFn = std::function<void(Ctx&)>;
using PixelFn = std::function<QRgb(double x, double y)>;

QImage render(QSize size, double scale, const DrawFn& draw);

// A transparent layer at device resolution covering the logical rectangle r.
QImage makeLayer(const Ctx& c, const QRectF& r, const PixelFn& f);
QImage drawnLayer(const Ctx& c, const QRectF& r, const DrawFn& draw);
void drawLayer(Ctx& c, const QRectF& r, const QImage& layer);
void paintPixels(Ctx& c, const QRectF& r, const PixelFn& f);
QImage blurred(const QImage& img, double radius);
// A soft shadow or glow of a path; blur is in logical pixels.
void softPath(Ctx& c, const QPainterPath& path, const QColor& colour, double blur, QPointF offset = {},
              double grow = 0);
void glow(Ctx& c, QPointF centre, double radius, const QColor& colour);
// Light caught by the edges of a shape that face `toLight` (a logical offset
// whose length is the width of the rim).
void rimLight(Ctx& c, const QPainterPath& shape, QPointF toLight, const QColor& colour, double blur = 0.6);

// Quantises an opaque image to at most `colours` colours with light error
// diffusion; the colours of `exact` are kept exactly where they occur.
QImage quantise(const QImage& img, const QList<QRgb>& exact, int colours = 256, double dither = 0.75);

struct Asset {
  QString name;         // file name without extension
  QSize size;           // 1x size
  bool opaque = false;  // opaque pictures are reduced to a palette
  DrawFn draw;
  QList<QRgb> exact = {};  // colours that must survive the palette exactly
};

void saveAsset(const Asset& a, const QString& dir);

// A path through the given points, smoothed as a Catmull-Rom spline.
QPainterPath smoothPath(const QList<QPointF>& pts, bool closed = false, double tension = 0.5);

}  // namespace art
