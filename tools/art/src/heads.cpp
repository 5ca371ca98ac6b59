// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 35 frames of the start menu's head: one cartoon bald head going from
// rest through a monster grimace, a grin, a crazy stare and a fit of laughter.
//
// Each frame is a pose: a handful of numbers (how monstrous, how wide the
// smile, how open the mouth...). The poses are written down for a few key
// frames and the frames between them are interpolated, so that the head moves
// smoothly when the frames are played at 100 ms each.
#include "scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace art {

namespace {

// One frame's expression as independent numbers. Most run from 0 to 1, but brow is signed, tilt is
// in degrees, dy is in logical pixels and scale is a factor. blend builds a fresh Pose and copies
// each field it names, so a field added here but not to blend keeps its default in every
// interpolated frame.
struct Pose {
  double monster = 0;  // 0 human .. 1 full grimace
  double eyeOpen = 1;  // both eyes; 0 closed
  double happy = 0;    // closed eyes as smiling arcs rather than sleepy ones
  double stare = 0;    // the right eye bulging
  double squint = 0;   // the left eye squeezed shut meanwhile
  double smile = 0;
  double grin = 0;   // teeth showing in the smile
  double laugh = 0;  // mouth wide open
  double lop = 0;    // lopsided mouth
  double brow = 0;   // raised (+) or frowning (-)
  // Nonzero by default, so even a pose built from defaults shows faint cheeks; drawHead multiplies
  // it by (1 - monster), so it vanishes at full grimace.
  double blush = 0.2;
  double tilt = 0;  // degrees
  double dy = 0;
  double scale = 1;
  double hair = 0;  // the single hair standing up
  double tears = 0;
  double look = 0;  // pupils to the side
};

// Linear interpolation of every field: t = 0 gives a and t = 1 gives b. t is not clamped, so
// values outside 0..1 extrapolate past either pose.
Pose blend(const Pose& a, const Pose& b, double t) {
  auto L = [t](double x, double y) { return x + (y - x) * t; };
  Pose p;
  p.monster = L(a.monster, b.monster);
  p.eyeOpen = L(a.eyeOpen, b.eyeOpen);
  p.happy = L(a.happy, b.happy);
  p.stare = L(a.stare, b.stare);
  p.squint = L(a.squint, b.squint);
  p.smile = L(a.smile, b.smile);
  p.grin = L(a.grin, b.grin);
  p.laugh = L(a.laugh, b.laugh);
  p.lop = L(a.lop, b.lop);
  p.brow = L(a.brow, b.brow);
  p.blush = L(a.blush, b.blush);
  p.tilt = L(a.tilt, b.tilt);
  p.dy = L(a.dy, b.dy);
  p.scale = L(a.scale, b.scale);
  p.hair = L(a.hair, b.hair);
  p.tears = L(a.tears, b.tears);
  p.look = L(a.look, b.look);
  return p;
}

// The key poses; frames not listed are interpolated between their neighbours.
std::array<Pose, 36> poses() {
  // Sized 36 so frames can be indexed 1..35 as named; index 0 stays a default Pose and is never a
  // key.
  std::array<Pose, 36> f{};
  std::array<bool, 36> key{};
  auto set = [&](int n, Pose p) {
    f[n] = p;
    key[n] = true;
  };

  // The resting frame: eyes shut (drawn as a sleepy lid), a faint smile and a little more blush
  // than the default.
  Pose rest;
  rest.eyeOpen = 0;
  rest.smile = 0.08;
  rest.blush = 0.25;
  // The base every key pose below copies before overriding a few fields, so any field a line
  // leaves alone keeps this value or the struct default.
  Pose neutral;
  neutral.eyeOpen = 1;
  neutral.smile = 0.05;

  // One key pose a line, as a table.
  // clang-format off
  set(1, rest);
  // 2-5: the monster grows, darkest at 5.
  { Pose p = neutral; p.monster = 0.28; p.eyeOpen = 0.55; p.brow = -0.3; p.hair = 0.3; set(2, p); }
  { Pose p = neutral; p.monster = 0.55; p.brow = -0.6; p.hair = 0.6; p.tilt = -2; set(3, p); }
  { Pose p = neutral; p.monster = 0.8; p.brow = -0.85; p.hair = 0.9; p.tilt = 2; p.scale = 1.03; set(4, p); }
  { Pose p = neutral; p.monster = 1.0; p.brow = -1; p.hair = 1; p.tilt = -1.5; p.scale = 1.06; p.dy = -0.5; set(5, p); }
  // 6-7: back to neutral.
  { Pose p = neutral; p.monster = 0.4; p.brow = -0.3; p.hair = 0.4; set(6, p); }
  { Pose p = neutral; p.brow = 0.2; set(7, p); }
  // 8-16: smile, broad toothy grin, fading.
  { Pose p = neutral; p.smile = 0.18; set(8, p); }
  { Pose p = neutral; p.smile = 0.4; p.blush = 0.35; set(9, p); }
  { Pose p = neutral; p.smile = 0.65; p.grin = 0.35; p.happy = 1; p.eyeOpen = 0.6; p.blush = 0.5; set(10, p); }
  { Pose p = neutral; p.smile = 0.88; p.grin = 0.75; p.happy = 1; p.eyeOpen = 0.25; p.blush = 0.7; p.dy = -0.5; set(11, p); }
  { Pose p = neutral; p.smile = 1; p.grin = 1; p.happy = 1; p.eyeOpen = 0; p.blush = 0.85; p.dy = -1; p.tilt = 2; set(12, p); }
  { Pose p = neutral; p.smile = 1; p.grin = 1; p.happy = 1; p.eyeOpen = 0; p.blush = 0.85; p.dy = -1; p.tilt = 4; set(13, p); }
  { Pose p = neutral; p.smile = 0.72; p.grin = 0.55; p.happy = 1; p.eyeOpen = 0.35; p.blush = 0.6; p.tilt = 2; set(14, p); }
  { Pose p = neutral; p.smile = 0.42; p.grin = 0.12; p.happy = 0.5; p.eyeOpen = 0.8; p.blush = 0.4; set(15, p); }
  { Pose p = neutral; p.smile = 0.15; p.blush = 0.25; set(16, p); }
  // 17-23: the right eye bulges into a stare, the mouth goes crooked, then it closes.
  { Pose p = neutral; p.stare = 0.25; p.squint = 0.4; p.lop = 0.3; p.brow = 0.3; set(17, p); }
  { Pose p = neutral; p.stare = 0.6; p.squint = 0.8; p.lop = 0.65; p.brow = 0.6; p.hair = 0.4; p.tilt = -2; set(18, p); }
  { Pose p = neutral; p.stare = 1; p.squint = 1; p.lop = 1; p.brow = 1; p.hair = 0.8; p.tilt = -4; p.look = -0.6; set(19, p); }
  { Pose p = neutral; p.stare = 1; p.squint = 1; p.lop = 1; p.brow = 1; p.hair = 1; p.tilt = -5; p.look = 0.6; set(20, p); }
  { Pose p = neutral; p.stare = 0.8; p.squint = 1; p.lop = 0.85; p.brow = 0.8; p.hair = 0.7; p.tilt = -3; p.look = 0.2; set(21, p); }
  { Pose p = neutral; p.stare = 0.45; p.squint = 0.6; p.lop = 0.5; p.brow = 0.4; p.hair = 0.3; p.tilt = -1; set(22, p); }
  { Pose p = neutral; p.stare = 0.12; p.squint = 0.2; p.lop = 0.15; p.eyeOpen = 0.7; set(23, p); }
  // 24-26: neutral, the mouth starting to open.
  { Pose p = neutral; set(24, p); }
  { Pose p = neutral; p.laugh = 0.12; p.brow = 0.2; set(25, p); }
  { Pose p = neutral; p.laugh = 0.3; p.brow = 0.35; p.eyeOpen = 0.7; p.happy = 0.6; set(26, p); }
  // 27: shouting with laughter.
  { Pose p = neutral; p.laugh = 1; p.happy = 1; p.eyeOpen = 0; p.brow = 0.8; p.blush = 0.9; p.tilt = -7; p.dy = -1.5;
    // The peak of the tears; drawHead draws no tears at 0.05 or less and scales their alpha by
    // this value.
    p.hair = 0.8; p.tears = 1; set(27, p); }
  // 28-35: smaller bursts, calming down.
  { Pose p = neutral; p.laugh = 0.55; p.happy = 1; p.eyeOpen = 0; p.brow = 0.5; p.blush = 0.8; p.tilt = 3; p.tears = 0.8; set(28, p); }
  { Pose p = neutral; p.laugh = 0.82; p.happy = 1; p.eyeOpen = 0; p.brow = 0.7; p.blush = 0.8; p.tilt = -5; p.dy = -1; p.tears = 0.7;
    p.hair = 0.5; set(29, p); }
  { Pose p = neutral; p.laugh = 0.42; p.happy = 1; p.eyeOpen = 0; p.brow = 0.4; p.blush = 0.7; p.tilt = 2; p.tears = 0.5; set(30, p); }
  { Pose p = neutral; p.laugh = 0.62; p.happy = 1; p.eyeOpen = 0; p.brow = 0.5; p.blush = 0.65; p.tilt = -3; p.dy = -0.5; p.tears = 0.4;
    set(31, p); }
  { Pose p = neutral; p.laugh = 0.28; p.happy = 1; p.eyeOpen = 0; p.brow = 0.3; p.blush = 0.55; p.tilt = 1; p.tears = 0.2; set(32, p); }
  { Pose p = neutral; p.laugh = 0.4; p.happy = 1; p.eyeOpen = 0.1; p.brow = 0.3; p.blush = 0.5; p.tilt = -1.5; set(33, p); }
  { Pose p = neutral; p.laugh = 0.15; p.happy = 0.7; p.eyeOpen = 0.4; p.blush = 0.4; p.smile = 0.2; set(34, p); }
  { Pose p = neutral; p.laugh = 0.04; p.happy = 0.3; p.eyeOpen = 0.25; p.blush = 0.3; p.smile = 0.12; set(35, p); }
  // clang-format on

  for (int n = 1; n <= 35; ++n) {
    // Key frames keep their written pose; only unset frames are filled from their nearest keys on
    // each side.
    if (key[n]) continue;
    // The backward search has no lower bound and the forward one stops at 36, which is past the
    // array, so frames 1 and 35 must stay key poses.
    int a = n - 1, b = n + 1;
    while (!key[a]) --a;
    while (b <= 35 && !key[b]) ++b;
    // For example, if frame 9 were unset between keys 8 and 10, a = 8, b = 10 and t = 0.5, the
    // average of the two.
    f[n] = blend(f[a], f[b], static_cast<double>(n - a) / (b - a));
  }
  return f;
}

// Point interpolation, used for the eye veins and the lip highlight. It shares its name with the
// float lambda inside blend, which hides it there.
QPointF L(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// Draws one eye centred at e. Below an openness of 0.12 it is only a lid line. Otherwise it draws
// a shaded eyeball, optional red veins, an iris, a pupil with a highlight and a lid shadow, all
// clipped to the eyeball. `size` scales the eye, `yellow` blends in the monster's colours and
// `look` slides the pupil sideways.
void drawEye(QPainter& p, QPointF e, double open, double happy, double size, double yellow, double look,
             const QColor& ink, bool veins) {
  // Half the eye's width; the open eye uses it as its horizontal radius.
  const double w = 3.3 * size;
  if (open < 0.12) {
    // Closed: a sleepy lid line (curving down) or a happy arc (curving up).
    QPainterPath lid;
    // The lid's control point lies below the line for sleepy eyes (happy 0 gives a bow of 1.6) and
    // above it for smiling arcs (happy 1 gives -2.6). happy 0.5 gives -0.5, an almost flat arc.
    const double bow = lerp(1.6, -2.6, happy);
    lid.moveTo(e + QPointF(-w, 0.2));
    lid.quadTo(e + QPointF(0, bow * 1.2), e + QPointF(w, 0.2));
    p.setPen(QPen(ink, 1.15, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);
    // Only the sleepy lid gets lashes.
    if (happy < 0.5) {  // lashes of a sleeping eye
      p.setPen(QPen(ink, 0.7, Qt::SolidLine, Qt::RoundCap));
      for (double t : {0.25, 0.5, 0.75}) {
        // Each lash starts on a parabola that stands in for the lid curve, highest in the middle.
        // It slants outwards by (t - 0.5) * 1.6, so the outer two lean away from the centre and
        // the middle one hangs straight down.
        const QPointF on = e + QPointF(-w + 2 * w * t, 0.2 + bow * 0.6 * (1 - std::pow(2 * t - 1, 2)) * 1.0);
        p.drawLine(on, on + QPointF((t - 0.5) * 1.6, 1.4));
      }
    }
    return;
  }
  // The height never drops below a quarter of full: open 1 gives 3.7 * size, and open 0.5 gives
  // 0.625 of that.
  const double rx = w, ry = 3.7 * size * (0.25 + 0.75 * open);
  const QRectF r(e.x() - rx, e.y() - ry, 2 * rx, 2 * ry);
  if (yellow > 0.05) {
    // The gradient centre sits up and left of the eye's centre, which lights the eyeball from the
    // upper left, as on the rest of the head.
    QRadialGradient g(e - QPointF(rx * 0.3, ry * 0.3), rx * 1.3);
    g.setColorAt(0, mix(QColor(255, 255, 255), QColor(255, 250, 150), yellow));
    g.setColorAt(0.7, mix(QColor(245, 245, 250), QColor(255, 215, 30), yellow));
    g.setColorAt(1, mix(QColor(200, 205, 220), QColor(220, 120, 10), yellow));
    p.setBrush(g);
  } else {
    QRadialGradient g(e - QPointF(rx * 0.3, ry * 0.3), rx * 1.4);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(205, 210, 225));
    p.setBrush(g);
  }
  p.setPen(QPen(ink, 0.9 + size * 0.15));
  p.drawEllipse(r);
  // The save and clip let the veins, the pupil pushed aside by look and the lid shadow stay inside
  // the eyeball; restore at the end drops the clip.
  p.save();
  QPainterPath clip;
  clip.addEllipse(r);
  p.setClipPath(clip);
  if (veins) {
    p.setPen(QPen(QColor(220, 60, 60, 170), 0.4));
    for (int i = 0; i < 5; ++i) {
      // Five spokes at angles from -2.6 to 1.8 radians. Each runs from the rim 35% of the way
      // towards the centre, with a small fixed wobble from sin and cos.
      const double a = -2.6 + i * 1.1;
      const QPointF o = e + QPointF(std::cos(a) * rx, std::sin(a) * ry);
      p.drawLine(o, L(o, e, 0.35) + QPointF(std::sin(a * 3) * 0.6, std::cos(a * 2) * 0.6));
    }
  }
  // Pupil: smaller and sharper in the monster's yellow eyes and in the stare.
  const double pr = (yellow > 0.05 ? lerp(1.5, 1.0, yellow) : 1.55) * (size > 1.6 ? 0.75 * size / 1.6 + 0.25 : size);
  // look of ±1 moves the pupil 45% of the half width sideways; it also sits slightly below centre.
  const QPointF pc = e + QPointF(look * rx * 0.45, ry * 0.08);
  // A blue iris for ordinary eyes, and a larger green one once the eye is big (1.3 or more). A
  // small eye with yellow at 0.5 or more gets no iris, only the slit-like black pupil.
  if (yellow < 0.5 && size < 1.3) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 170));
    // The iris is squashed vertically as the eye narrows: ry / rx * 1.2, capped at 1.
    p.drawEllipse(pc, pr * 1.35, pr * 1.35 * std::min(1.0, ry / rx * 1.2));
  } else if (size >= 1.3) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 90));
    p.drawEllipse(pc, pr * 1.6, pr * 1.6);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 8, 12));
  p.drawEllipse(pc, pr, pr * std::min(1.0, ry / rx * 1.25));
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawEllipse(pc + QPointF(-pr * 0.55, -pr * 0.55), pr * 0.38, pr * 0.38);
  // Upper lid shadow when half open.
  if (open < 0.95) {
    p.setBrush(QColor(0, 0, 0, static_cast<int>(60 * (1 - open))));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3));
  }
  p.restore();
}

// Mouth geometry relative to the centre m: w is the half width, cl and cr move the corners
// vertically, and upper and lower are the y offsets of the lip midpoints. square pushes the
// curve's control points towards the corners. The teeth fields give how deep each row shows, and
// clench above 0.5 forces both rows full. wave bends the upper lip into an S.
struct MouthShape {
  double w = 4.5;
  double cl = 0, cr = 0;  // corner offsets, negative is up
  double upper = 0, lower = 0;
  double square = 0;
  double teethTop = 0, teethBottom = 0, clench = 0;
  double tongue = 0;
  double wave = 0;
};

// A gap under 0.35 between the lips draws a closed mouth: one stroke plus dimples. Otherwise the
// cavity is filled, and the tongue, teeth rows and clench line are clipped into it. The outline
// and the lip highlight come last.
void drawMouth(QPainter& p, QPointF m, const MouthShape& s, const QColor& ink, const QColor& lip) {
  const QPointF Lc = m + QPointF(-s.w, s.cl), Rc = m + QPointF(s.w, s.cr);
  // Chooses the y of both control points so the cubic's midpoint lands exactly at m.y() + mid. The
  // midpoint is (Ly + 6c + Ry) / 8, solved for c. For example, corners at 0 and a target of 2 give
  // c = 16/6 ≈ 2.67. The ±wave offsets cancel at the midpoint, so waving does not shift it.
  auto ctrlY = [&](double mid) { return (8 * (m.y() + mid) - Lc.y() - Rc.y()) / 6.0; };
  // The control points sit at 50% to 95% of the half width; nearer the corners, the curve turns
  // more squarely.
  const double k = lerp(0.5, 0.95, s.square);
  const double uy = ctrlY(s.upper), ly = ctrlY(s.lower);
  QPainterPath upperCurve;
  upperCurve.moveTo(Lc);
  upperCurve.cubicTo(QPointF(m.x() - s.w * k, uy - s.wave), QPointF(m.x() + s.w * k, uy + s.wave), Rc);
  const double gap = s.lower - s.upper;
  if (gap < 0.35) {
    p.setPen(QPen(ink, 1.15, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(upperCurve);
    // dimples
    p.setPen(QPen(withAlpha(ink, 0.6), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Lc + QPointF(-0.6, -0.8), Lc + QPointF(0.1, 0.6));
    p.drawLine(Rc + QPointF(0.6, -0.8), Rc + QPointF(-0.1, 0.6));
    return;
  }
  QPainterPath mouth = upperCurve;
  // The lower lip runs back from the right corner to the left, so its control points are listed in
  // reverse order.
  mouth.cubicTo(QPointF(m.x() + s.w * k, ly), QPointF(m.x() - s.w * k, ly), Lc);
  mouth.closeSubpath();
  const QRectF mb = mouth.boundingRect();
  p.setPen(Qt::NoPen);
  QLinearGradient g(mb.topLeft(), mb.bottomLeft());
  g.setColorAt(0, QColor(70, 10, 18));
  g.setColorAt(1, QColor(130, 25, 35));
  p.setBrush(g);
  p.drawPath(mouth);
  p.save();
  // Clipping to the cavity lets the tongue and teeth bands be drawn roughly, as oversize shapes
  // and lines reaching mb's edges.
  p.setClipPath(mouth);
  if (s.tongue > 0) {
    p.setBrush(QColor(230, 100, 110));
    // The tongue sits slightly right of centre on the lower lip, its height a fraction of the gap;
    // the line drawn next is its central groove.
    p.drawEllipse(QPointF(m.x() + s.w * 0.15, m.y() + s.lower + gap * 0.05), s.w * 0.6, gap * 0.45 * s.tongue);
    p.setPen(QPen(QColor(170, 50, 60), 0.5));
    p.drawLine(QPointF(m.x() + s.w * 0.15, m.y() + s.lower - gap * 0.35 * s.tongue),
               QPointF(m.x() + s.w * 0.15, m.y() + s.lower));
    p.setPen(Qt::NoPen);
  }
  const double top = s.clench > 0.5 ? 1.0 : s.teethTop;
  if (top > 0) {
    // Clenched teeth cover 55% of the gap. Otherwise the depth is min(0.42 * gap, 3.2) scaled by
    // teethTop: gap 5 and teethTop 0.75 give 2.1 * 0.75 ≈ 1.58.
    const double depth = s.clench > 0.5 ? gap * 0.55 : std::min(gap * 0.42, 3.2) * top;
    // The band follows the upper lip, then comes back along the same curve shifted down by depth.
    QPainterPath band = upperCurve;
    band.lineTo(Rc + QPointF(0, depth));
    band.cubicTo(QPointF(m.x() + s.w * k, uy + depth), QPointF(m.x() - s.w * k, uy + depth), Lc + QPointF(0, depth));
    band.closeSubpath();
    p.setBrush(QColor(252, 250, 240));
    p.drawPath(band);
    p.setPen(QPen(QColor(150, 140, 130), 0.45));
    // Half the width divided by 1.7, truncated, with at least 2, gives n teeth and n - 1 divider
    // lines. For example, w = 10 gives n = 5 and dividers every 4 units.
    const int n = std::max(2, static_cast<int>(s.w / 1.7));
    for (int i = 1; i < n; ++i) {
      const double x = m.x() - s.w + 2 * s.w * i / n;
      p.drawLine(QPointF(x, mb.top()), QPointF(x, m.y() + s.upper + depth + 2));
    }
    p.setPen(Qt::NoPen);
  }
  const double bottom = s.clench > 0.5 ? 1.0 : s.teethBottom;
  if (bottom > 0) {
    // The lower row is shallower: clenched it covers half the gap, and open it covers min(0.3 *
    // gap, 2.2) * bottom, so the two clenched rows overlap slightly.
    const double depth = s.clench > 0.5 ? gap * 0.5 : std::min(gap * 0.3, 2.2) * bottom;
    p.setBrush(QColor(240, 236, 225));
    QPainterPath band;
    band.moveTo(Lc + QPointF(0, -depth));
    band.cubicTo(QPointF(m.x() - s.w * k, ly - depth), QPointF(m.x() + s.w * k, ly - depth), Rc + QPointF(0, -depth));
    band.lineTo(Rc);
    band.cubicTo(QPointF(m.x() + s.w * k, ly), QPointF(m.x() - s.w * k, ly), Lc);
    band.closeSubpath();
    p.drawPath(band);
    p.setPen(QPen(QColor(150, 140, 130), 0.45));
    const int n = std::max(2, static_cast<int>(s.w / 1.7));
    for (int i = 1; i < n; ++i) {
      // The lower dividers are offset by half a tooth (i + 0.5), so the two rows interleave
      // instead of lining up.
      const double x = m.x() - s.w + 2 * s.w * (i + 0.5) / n;
      p.drawLine(QPointF(x, m.y() + s.lower - depth - 1.5), QPointF(x, mb.bottom()));
    }
  }
  // The clenched rows meet at the midpoint between the lips, where this line marks the bite.
  if (s.clench > 0.5) {
    p.setPen(QPen(QColor(120, 110, 100), 0.55));
    p.drawLine(QPointF(mb.left(), m.y() + (s.upper + s.lower) / 2),
               QPointF(mb.right(), m.y() + (s.upper + s.lower) / 2));
  }
  // The clip ends before the outline is stroked, so the full pen width shows rather than only its
  // inner half.
  p.restore();
  p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);
  // lower lip highlight
  p.setPen(QPen(withAlpha(lip, 0.8), 0.7, Qt::SolidLine, Qt::RoundCap));
  QPainterPath lipLine;
  // The highlight hangs just below the lower lip, from 30% to 70% of the way between the corners.
  lipLine.moveTo(L(Lc, Rc, 0.3) + QPointF(0, s.lower * 0.85 + 1.1));
  lipLine.quadTo(m + QPointF(0, s.lower + 1.3), L(Lc, Rc, 0.7) + QPointF(0, s.lower * 0.85 + 1.1));
  p.drawPath(lipLine);
}

// Draws the whole head in a 49 x 46 logical box. It draws back to front: hair, ears, head fill
// with clipped shading, outline, brow lines, cheeks, eyes, brows, nose, mouth and tears. monster
// blends every skin and ink colour from human to green, and the pose's tilt, scale and dy move
// everything together.
void drawHead(Ctx& c, const Pose& ps) {
  QPainter& p = c.p;
  const double m = ps.monster;
  const QColor skinLight = mix(QColor(255, 226, 196), QColor(176, 196, 120), m);
  const QColor skin = mix(QColor(246, 190, 146), QColor(110, 140, 70), m);
  const QColor skinDark = mix(QColor(200, 120, 84), QColor(46, 70, 30), m);
  const QColor ink = mix(QColor(90, 44, 26), QColor(22, 30, 12), m);

  p.save();
  // Rotation and scaling pivot on (24.5, 40), near the chin, so the head rocks on its neck. dy is
  // added afterwards, so a negative dy lifts the head, as in frame 27 with dy = -1.5.
  p.translate(24.5, 40);
  p.rotate(ps.tilt);
  p.scale(ps.scale, ps.scale);
  p.translate(-24.5, -40 + ps.dy);

  // The single hair on top, standing up when frightened or laughing.
  {
    // The hair is drawn before the head, whose fill hides its root. As up goes from 0 to 1, the
    // tip moves from (5.5, -2) to (1.5, -4.6) relative to the root; 0.5 gives (3.5, -3.3). The
    // second curve curls the tip back.
    const QPointF root(25.5, 4.6);
    const double up = ps.hair;
    QPainterPath hair;
    hair.moveTo(root);
    const QPointF tip = root + QPointF(lerp(5.5, 1.5, up), lerp(-2.0, -4.6, up));
    hair.cubicTo(root + QPointF(0.5, -2.5), tip + QPointF(-1.5, -1.0 + up), tip);
    hair.cubicTo(tip + QPointF(1.6, 0.6), tip + QPointF(0.4, 2.0), tip + QPointF(-0.6, 0.8));
    p.setPen(QPen(ink, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hair);
  }

  // Ears, rounded when human, pointed when monstrous.
  for (int side : {-1, 1}) {
    // X leaves x as written for side -1 and mirrors it to 49 - x for side 1. P blends each control
    // point from the rounded human ear to the pointed one by m. For example, the ear's top reaches
    // (0.8, 8.5) at m = 1, and x = 48.2 on the right.
    auto X = [side](double x) { return 24.5 + side * (24.5 - x); };
    auto P = [&](double x0, double y0, double x1, double y1) { return QPointF(X(lerp(x0, x1, m)), lerp(y0, y1, m)); };
    QPainterPath ear;
    ear.moveTo(P(9.8, 20.5, 9.8, 20.5));
    ear.cubicTo(P(6.0, 18.5, 7.2, 17.0), P(3.6, 21.5, 3.0, 12.5), P(3.9, 25.5, 0.8, 8.5));
    ear.cubicTo(P(4.0, 29.5, 3.0, 18.5), P(5.8, 32.0, 4.2, 28.0), P(8.6, 32.0, 7.4, 32.0));
    ear.lineTo(P(10.5, 31.0, 10.5, 31.0));
    ear.closeSubpath();
    // Darker at the outer edge (x = 3) and lighter towards the head (x = 10).
    QLinearGradient eg(QPointF(X(3), 0), QPointF(X(10), 0));
    eg.setColorAt(0, skinDark);
    eg.setColorAt(1, skin);
    p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(eg);
    p.drawPath(ear);
    QPainterPath inner;
    inner.moveTo(P(8.6, 23.0, 8.0, 21.0));
    inner.cubicTo(P(6.0, 22.0, 5.0, 17.0), P(5.6, 27.0, 4.6, 22.0), P(8.0, 28.5, 7.0, 28.0));
    p.setPen(QPen(withAlpha(skinDark, 0.9), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner);
  }

  // The head itself.
  const QPainterPath head = smoothPath({{24.5, 4.2},
                                        {35.5, 6.8},
                                        {40.6, 17.0},
                                        {40.2, 28.0},
                                        {35.6, 37.6},
                                        {24.5, 42.6},
                                        {13.4, 37.6},
                                        {8.8, 28.0},
                                        {8.4, 17.0},
                                        {13.5, 6.8}},
                                       true, 0.52);
  // The gradient's centre is up and to the left, which gives the head the same upper-left light as
  // the eyes and the shine.
  QRadialGradient hg(QPointF(19.0, 13.0), 32);
  hg.setColorAt(0, skinLight);
  hg.setColorAt(0.45, skin);
  hg.setColorAt(1, skinDark);
  p.setPen(Qt::NoPen);
  p.setBrush(hg);
  p.drawPath(head);
  p.save();
  // The brow band and jaw shadow fill whole rectangles and rely on this clip to take the head's
  // shape.
  p.setClipPath(head);
  // darker brow band as the grimace grows
  if (m > 0) {
    QLinearGradient bg(QPointF(0, 8), QPointF(0, 26));
    bg.setColorAt(0, QColor(20, 30, 10, static_cast<int>(120 * m)));
    bg.setColorAt(1, QColor(20, 30, 10, 0));
    p.fillRect(QRectF(0, 0, 49, 30), bg);
  }
  // soft jaw shadow
  QRadialGradient jaw(QPointF(24.5, 20), 26);
  jaw.setColorAt(0.75, QColor(0, 0, 0, 0));
  jaw.setColorAt(1, QColor(60, 20, 0, 60));
  p.fillRect(QRectF(0, 0, 49, 46), jaw);
  p.restore();
  // Bald shine.
  p.save();
  // The pen is still NoPen, restored from the head fill's state, so the shine ellipse has no
  // outline.
  p.translate(18.5, 10.5);
  p.rotate(-28);
  QRadialGradient sh(QPointF(0, 0), 5.5);
  sh.setColorAt(0, QColor(255, 255, 255, 200));
  sh.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(sh);
  p.drawEllipse(QPointF(0, 0), 5.5, 2.8);
  p.restore();
  // The outline is stroked after the fills and the shine so that none of them cover it.
  p.setPen(QPen(ink, 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(head);

  // Wrinkled brow.
  if (m > 0.05) {
    p.setPen(QPen(withAlpha(ink, m * 0.9), 0.75, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
      const double y = 10.5 + i * 2.6;
      const double hw = 7.5 - i * 0.8;
      QPainterPath w;
      w.moveTo(24.5 - hw, y + 0.8);
      w.cubicTo(24.5 - hw * 0.5, y - 1.1 * m, 24.5 - hw * 0.2, y + 1.3 * m, 24.5, y);
      w.cubicTo(24.5 + hw * 0.2, y - 1.3 * m, 24.5 + hw * 0.5, y + 1.1 * m, 24.5 + hw, y + 0.8);
      p.drawPath(w);
    }
  }
  // Vertical frown lines between the brows.
  if (m > 0.3) {
    p.setPen(QPen(withAlpha(ink, (m - 0.3) * 1.2), 0.6));
    p.drawLine(QPointF(23.3, 18.5), QPointF(23.8, 21.5));
    p.drawLine(QPointF(25.7, 18.5), QPointF(25.2, 21.5));
  }

  // Cheeks.
  const double blush = ps.blush * (1 - m);
  for (int side : {-1, 1}) {
    QRadialGradient cg(QPointF(24.5 + side * 10.5, 31), 4.5);
    cg.setColorAt(0, QColor(255, 110, 110, static_cast<int>(150 * blush)));
    cg.setColorAt(1, QColor(255, 110, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(cg);
    p.drawEllipse(QPointF(24.5 + side * 10.5, 31), 4.5, 3.2);
  }

  // Eyes.
  const double eyeY = 24.2;
  // mEye rises from 0 at m = 0.05 to 1 at m = 0.5; it both reopens the eyes and turns them yellow.
  const double mEye = smoothstep(0.05, 0.5, m);
  // The squint closes the left eye and the monster reopens it. For frame 19 (eyeOpen 1, squint 1,
  // m 0) this gives 0, so the left eye draws as a lid line.
  const double leftOpen = ps.eyeOpen * (1 - ps.squint) + mEye * (1 - ps.eyeOpen);
  // The stare keeps the right eye open even when the pose shuts both eyes.
  const double rightOpen = std::max(ps.eyeOpen, std::max(mEye, ps.stare));
  const double baseSize = 1.0 + 0.45 * m;
  drawEye(p, QPointF(18.2 - m * 0.4, eyeY), std::min(1.0, leftOpen), ps.happy * (1 - ps.squint), baseSize, mEye,
          ps.look, ink, false);
  // The stare enlarges the right eye: frame 19 gives 1 + 1.05 = 2.05, which draws the green iris
  // and, since stare > 0.55, the veins. The same stare moves the eye outwards and up.
  const double staresize = baseSize + ps.stare * 1.05;
  drawEye(p, QPointF(30.8 + m * 0.4 + ps.stare * 1.2, eyeY - ps.stare * 1.6), std::min(1.0, rightOpen), ps.happy,
          staresize, mEye, ps.look, ink, ps.stare > 0.55);
  // A squeezed left eye gets a crease.
  if (ps.squint > 0.3) {
    p.setPen(QPen(withAlpha(ink, ps.squint * 0.7), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.6, 22.5), QPointF(12.4, 21.4));
    p.drawLine(QPointF(13.6, 25.8), QPointF(12.3, 26.6));
  }

  // Brows: frowning in a V for the monster, one lifted high for the stare.
  {
    // brow is split into its two signs: a negative brow frowns and a positive one raises.
    const double frown = std::max(0.0, -ps.brow);
    const double raise = std::max(0.0, ps.brow);
    const double thick = 1.1 + 0.9 * m;
    p.setPen(QPen(mix(ink, QColor(40, 25, 20), 0.3), thick, Qt::SolidLine, Qt::RoundCap));
    // left brow
    const double lRaise = raise * (1 - ps.squint * 1.6);
    // A frown lowers the inner end by 2.6 and lifts the outer end by 0.6, forming a V.
    p.drawLine(QPointF(14.0, 19.3 - lRaise * 1.6 - frown * 0.6), QPointF(21.0, 19.0 - lRaise * 1.8 + frown * 2.6));
    // right brow
    const double rLift = raise + ps.stare * 1.5;
    QPainterPath rb;
    rb.moveTo(28.0, 19.0 - rLift * 1.8 + frown * 2.6);
    rb.quadTo(31.5, 17.8 - rLift * 2.6 - frown * 0.3, 35.0, 19.3 - rLift * 1.4 - frown * 0.6);
    p.setBrush(Qt::NoBrush);
    p.drawPath(rb);
  }

  // Nose.
  {
    const QPointF n(24.7, 29.6);
    QRadialGradient ng(n - QPointF(0.8, 0.9), 3.6);
    ng.setColorAt(0, shade(skinLight, 1.05));
    // The nose tip's reddish tint fades with the monster, while its size grows with m below.
    ng.setColorAt(1, mix(skinDark, QColor(230, 110, 100), 0.3 * (1 - m)));
    p.setPen(QPen(withAlpha(ink, 0.85), 0.8));
    p.setBrush(ng);
    p.drawEllipse(n, 2.9 + m * 0.6, 2.3 + m * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(n + QPointF(-1.0, -0.9), 0.8, 0.55);
  }

  // Mouth: the sum of the expressions in play.
  {
    // Each field is a weighted sum of the expressions in play. Frame 12 (smile 1, grin 1): w =
    // 9.6, both corners -3.2, upper -0.2, lower 4.8, a gap of 5 with a full top row of teeth.
    // Frame 27 (laugh 1, smile 0.05): w = 7.9, upper -2.43, lower 7.57, with top teeth and a
    // tongue.
    MouthShape s;
    const double sm = ps.smile, la = ps.laugh, lp = ps.lop;
    s.w = 3.6 + 6.0 * sm + 3.8 * m + 4.0 * la + 1.8 * lp;
    // lop drops the left corner by 2.4 and lifts the right by 2.2, and the centre moves 0.8 right,
    // which makes the crooked mouth.
    s.cl = -3.2 * sm - 1.2 * la + 0.6 * m + 2.4 * lp;
    s.cr = -3.2 * sm - 1.2 * la + 0.6 * m - 2.2 * lp;
    s.upper = -0.6 * sm + 0.4 * ps.grin - 1.6 * m - 2.4 * la;
    s.lower = s.upper + 5.0 * ps.grin + 4.2 * m + 10.0 * la;
    s.square = std::max(m, 0.3 * ps.grin);
    // Laughter shows the top teeth at 0.8 once laugh passes 0.2, even without a grin.
    s.teethTop = std::max(ps.grin, la > 0.2 ? 0.8 : 0.0);
    // Clench and tongue switch on at thresholds rather than growing, so they appear whole from one
    // frame to the next.
    s.clench = m > 0.15 ? 1 : 0;
    s.tongue = la > 0.15 ? 1 : 0;
    s.wave = 1.2 * lp;
    drawMouth(p, QPointF(24.5 + lp * 0.8, 35.8 - la * 0.9), s, ink, skinLight);
  }

  // Tears of laughter.
  if (ps.tears > 0.05) {
    for (int side : {-1, 1}) {
      // Just under each eye, sliding 1.5 lower as tears goes from 0 to 1; the drop's point is at
      // the top.
      const QPointF at(24.5 + side * 10.8, 27.0 + ps.tears * 1.5);
      QPainterPath drop;
      drop.moveTo(at + QPointF(0, -2.4));
      drop.cubicTo(at + QPointF(1.6, 0.2), at + QPointF(1.2, 1.6), at + QPointF(0, 1.6));
      drop.cubicTo(at + QPointF(-1.2, 1.6), at + QPointF(-1.6, 0.2), at + QPointF(0, -2.4));
      p.setPen(QPen(QColor(40, 100, 170, static_cast<int>(220 * ps.tears)), 0.5));
      p.setBrush(QColor(150, 210, 255, static_cast<int>(230 * ps.tears)));
      p.drawPath(drop);
    }
  }
  p.restore();
}

}  // namespace

// Frames 1 to 35 become tete_01 to tete_35, each 49 x 46 and not opaque, so none is reduced to a
// palette. Each lambda captures its own pose by value, so it still draws the right frame after the
// array from poses() is gone.
QList<Asset> headAssets() {
  const auto f = poses();
  QList<Asset> out;
  for (int n = 1; n <= 35; ++n) {
    const Pose pose = f[n];
    out.append({QStringLiteral("tete_%1").arg(n, 2, 10, QLatin1Char('0')), QSize(49, 46), false,
                [pose](Ctx& c) { drawHead(c, pose); }});
  }
  return out;
}

}  // namespace art
