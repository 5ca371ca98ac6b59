// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reusable pieces of scenery shared by the backgrounds, and the list of every
// picture the tool draws.
#pragma once

#include "canvas.h"

#include <QFont>
#include <QGradientStops>

namespace art {

// ---------------------------------------------------------------- fonts

// The script face of all lettering (Dancing Script Bold, SIL Open Font Licence).
QFont scriptFont(double pixelSize);
// A plain sans-serif standing in for the program's small screen font.
QFont uiFont(double pixelSize, bool bold);
bool loadFonts();

// ---------------------------------------------------------------- sky

void sky(Ctx& c, const QRectF& r, const QGradientStops& stops);

struct CloudStyle {
  double scaleX = 180, scaleY = 45;  // feature size in logical pixels
  double cover = 0.05;               // higher: fewer clouds
  double softness = 0.35;
  double alpha = 0.9;
  QColor body{60, 55, 90};
  QColor lit{230, 150, 140};
  QColor top{90, 85, 130};
  double lightFromBelow = 1.0;                              // 1: lit from below (sunset), -1: from above
  std::function<double(double, double)> density = nullptr;  // extra bias on the cloud field
  int seed = 1;
};
void clouds(Ctx& c, const QRectF& r, const CloudStyle& st);

// Stars over r; `keep` may veto places (where text will sit, say).
void stars(Ctx& c, const QRectF& r, int count, int seed, double brightness,
           const std::function<double(double, double)>& keep = nullptr);
void moon(Ctx& c, QPointF centre, double radius, double crescent, const QColor& tint = QColor(255, 246, 214));

// ---------------------------------------------------------------- land

// Fills a land shape with a vertical gradient and a grassy texture.
void meadow(Ctx& c, const QPainterPath& shape, const QColor& top, const QColor& bottom, int seed, double texture = 1.0);
// Blades of grass standing along a path (normally a hill's crest).
void grassEdge(Ctx& c, const QPainterPath& edge, const QColor& colour, double height, int seed, double density = 1.0);

// ---------------------------------------------------------------- buildings

struct Tower {
  double cx = 0, ground = 0, radius = 30, height = 200;
  double roofHeight = 90, overhang = 6;
  QColor stone{150, 140, 125};
  QColor roof{70, 80, 110};
  double light = -1;       // -1: lit from the left, +1: from the right
  double dark = 1.0;       // overall brightness factor
  QList<QPointF> windows;  // (sine of the angle on the drum, y below the top of the drum)
  bool flag = true;
  int seed = 3;
};
void tower(Ctx& c, const Tower& t);

struct House {
  double x = 0, ground = 0, width = 120, wallH = 70, roofH = 60;
  QPointF vanish{0, 0};  // vanishing point of the side wall
  double depth = 0.3;    // how far the side runs towards it (0..1)
  QColor plaster{225, 210, 180};
  QColor timber{70, 45, 30};
  QColor roof{130, 60, 45};
  double dark = 1.0;
  double light = -1;
  int seed = 5;
  bool smoke = true;
};
void house(Ctx& c, const House& h);

// A castle tower in silhouette, lit on one edge; round towers get a cone.
struct Keep {
  double cx = 0, ground = 0, width = 40, height = 150, roofH = 50;
  bool cone = true;
  QColor body{40, 44, 58};
  QColor rim{150, 160, 190};
  double light = 1;
  int windows = 2;
  int seed = 9;
};
void keep(Ctx& c, const Keep& k);
void battlement(Ctx& c, double x0, double x1, double top, double ground, const QColor& body, const QColor& rim,
                int seed);

// ---------------------------------------------------------------- vegetation

struct LeafyTree {
  QPointF base;
  double height = 200, crownW = 160, crownH = 140;
  QColor leaf{60, 90, 50};
  QColor trunk{70, 50, 40};
  double light = -1;
  double dark = 1.0;
  int seed = 11;
};
void leafyTree(Ctx& c, const LeafyTree& t);

struct GnarledTree {
  QPointF base;
  double height = 200;
  double width = 22;
  QColor bark{40, 34, 36};
  QColor rim{140, 150, 180};
  double light = 1;
  int seed = 13;
  int depth = 6;
  double lean = 0;  // radians, overall lean of the trunk
};
void gnarledTree(Ctx& c, const GnarledTree& t);

// Leaves scattered along a path (ivy, hedges).
void foliage(Ctx& c, const QPainterPath& along, double spread, int count, const QColor& base, double light, int seed,
             double leafSize = 5);
void bush(Ctx& c, QPointF centre, double rx, double ry, const QColor& base, double light, int seed);

// ---------------------------------------------------------------- stone

void stoneBlocks(Ctx& c, const QRectF& r, double courseH, double minW, double maxW, const QColor& base, double light,
                 int seed, double dark = 1.0);
void lightning(Ctx& c, QPointF from, QPointF to, int seed, double width = 2.0);

// ---------------------------------------------------------------- furniture

// A bevelled picture frame whose outer edge is r.
void bevelFrame(Ctx& c, const QRectF& r, double width, const QColor& base, int seed);
// A green (or other) bevelled plate with cream lettering.
void plate(Ctx& c, const QRectF& r, const QString& word, const QColor& base = QColor(52, 122, 58), bool shadow = false);
// A soft darkening that keeps text readable over a busy picture.
void calmPatch(Ctx& c, const QRectF& r, const QColor& colour, double alpha, double feather);

// ---------------------------------------------------------------- assets

QList<Asset> backgroundAssets();
QList<Asset> letteringAssets();
QList<Asset> headAssets();
QList<Asset> iconAssets();
QList<Asset> plateAssets();

// The lettering style of the program: cream letters with a blue-turquoise edge.
void drawLettering(Ctx& c, const QRectF& box, const QString& text, double margin = 2.0);
// Text fitted in a box as a path, slightly stretched if needed.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box, double maxStretch = 0.15);

// The program icon as SVG text, and its raster sizes.
QByteArray mouseSvg();
bool writeProgramIcons(const QString& iconDir, const QString& assetDir);

// Contact sheets and screen mock-ups drawn from the saved pictures.
bool writePreviews(const QString& assetDir, const QString& outDir);

}  // namespace art
