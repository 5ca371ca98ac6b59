// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lettering pictures (program title, text-of-the-day heading, menu titles)
// and the five plates of the own-texts screen.
#include "scenery.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace art {

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box, double maxStretch) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF b = path.boundingRect();
  if (b.isEmpty()) return path;
  double sx = box.width() / b.width(), sy = box.height() / b.height();
  // Keep the letters' proportions within a little stretch either way.
  if (sx > sy)
    sx = std::min(sx, sy * (1 + maxStretch));
  else
    sy = std::min(sy, sx * (1 + maxStretch));
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(path);
}

void drawLettering(Ctx& c, const QRectF& box, const QString& text, double margin) {
  QPainter& p = c.p;
  const double ew = std::clamp(box.height() * 0.055, 1.1, 2.6);  // half the width of the edge
  // Room for the edge and most of the halo, a little more below for the shadow.
  const double pad = margin + ew * 1.45 + 0.4;
  const QRectF inner = box.adjusted(pad, pad, -pad, -(pad + 0.6));
  const QPainterPath path = fittedText(text, scriptFont(80), inner, 0.2);

  // A soft dark halo keeps the letters readable over any part of a scene.
  softPath(c, path, QColor(8, 14, 34, 200), std::max(0.8, ew * 0.6), QPointF(0.4, 0.8), ew * 1.25);

  // Blue-turquoise edge, with a deeper outline outside it.
  const QRectF pb = path.boundingRect();
  QLinearGradient edge(pb.topLeft(), pb.bottomLeft());
  edge.setColorAt(0, QColor(120, 235, 245));
  edge.setColorAt(0.5, QColor(40, 180, 215));
  edge.setColorAt(1, QColor(20, 95, 170));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(12, 40, 90), ew * 2 + 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(QBrush(edge), ew * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);

  // Cream letters with a little sheen on their upper half.
  QLinearGradient fill(pb.topLeft(), pb.bottomLeft());
  fill.setColorAt(0, QColor(255, 255, 246));
  fill.setColorAt(0.55, QColor(252, 242, 214));
  fill.setColorAt(1, QColor(236, 214, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.save();
  p.setClipPath(path);
  QPainterPath shine;
  shine.addRect(QRectF(pb.left(), pb.top(), pb.width(), pb.height() * 0.42));
  p.fillPath(shine.translated(0, -ew * 0.3), QColor(255, 255, 255, 70));
  p.restore();
}

QList<Asset> letteringAssets() {
  struct L {
    const char* name;
    int w, h;
    const char* text;
  };
  static const L list[] = {
      {"titre_programme", 479, 65, "Le Devov Farfelume"},
      {"titre_la_selection", 194, 40, "La Sélection"},
      {"titre_du_jour", 126, 40, "du Jour"},
      {"menu_0", 134, 27, "des Elèves"},
      {"menu_1", 200, 37, "des Enseignants"},
      {"menu_2", 185, 43, "de l'Uniforme"},
      {"menu_3", 276, 32, "des Blouses Blanches"},
      {"menu_4", 251, 41, "de l'Administration"},
      {"menu_5", 165, 41, "de la Presse"},
      {"menu_6", 105, 43, "Divers"},
      {"menu_7", 181, 44, "Ma Sélection"},
      {"menu_8", 151, 35, "Rechercher"},
      {"menu_9", 271, 37, "Mes Propres Bêtises"},
  };
  QList<Asset> out;
  for (const L& l : list) {
    const QString text = QString::fromUtf8(l.text);
    const QSize size(l.w, l.h);
    out.append({QString::fromLatin1(l.name), size, false,
                [text, size](Ctx& c) { drawLettering(c, QRectF(QPointF(0, 0), QSizeF(size)), text, 0.8); }});
  }
  return out;
}

QList<Asset> plateAssets() {
  QList<Asset> out;
  for (const char* w : {"Nouveau", "Ajouter", "Annuler", "Effacer", "Terminer"}) {
    const QString word = QString::fromLatin1(w);
    out.append({QStringLiteral("plaque_") + word.toLower(), QSize(107, 37), false,
                [word](Ctx& c) { plate(c, QRectF(0.5, 0.5, 106, 36), word); }});
  }
  return out;
}

}  // namespace art
