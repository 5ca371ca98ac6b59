// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/fontcontrols.h"

#include "app/context.h"
#include "screens/parts.h"
#include "ui/clicklabel.h"
#include "ui/keys.h"
#include "ui/look.h"

#include <QLabel>
#include <QShortcut>

namespace fontchoice {

int previousIndex(int index, int count) {
  if (count <= 0) return 0;
  const int before = index - 1;
  return (before < 0 || before > count - 1) ? count - 1 : before;
}

int nextIndex(int index, int count) {
  const int after = index + 1;
  return (after < 0 || after > count - 1) ? 0 : after;
}

QFont typeface(const QString& name) {
  QFont font(name);
  font.setPointSizeF(kPointSize);
  font.setBold(true);
  font.setItalic(false);
  return font;
}

}  // namespace fontchoice

FontControls::FontControls(QWidget& host, Context& context, QLabel& text, const QString& buttonPicture)
    : QObject(&host), context_(context), text_(text) {
  const QFont caption = look::font(look::kSmall);
  look::label(&host, QStringLiteral("label_choix_fonte"), {104, 3, 407, 12},
              QStringLiteral("Choisissez ci-dessous la forme d'écriture souhaitée pour le texte"), caption,
              look::kYellow, Qt::AlignHCenter | Qt::AlignTop);
  new parts::Outline(&host, QStringLiteral("Shape1"), {96, 18, 423, 55}, look::kPinkViolet);

  auto* fonte_moins = look::pictureButton(&host, QStringLiteral("fonte_moins"), {111, 25}, buttonPicture);
  nom_fonte_ = parts::captionButton(&host, QStringLiteral("nom_fonte"), {165, 31, 285, 23},
                                    QStringLiteral("Nom de la fonte"), look::font(look::kLarge, true),
                                    look::kLightCyan, Qt::AlignHCenter | Qt::AlignTop);
  auto* fonte_plus = look::pictureButton(&host, QStringLiteral("fonte_plus"), {469, 25}, buttonPicture);
  auto* label_fonte_moins = parts::captionButton(&host, QStringLiteral("label_fonte_moins"), {99, 59, 84, 13},
                                                 QStringLiteral("Fonte précédente"), caption, look::kYellow);
  auto* fonte_normale =
      parts::captionButton(&host, QStringLiteral("fonte_normale"), {211, 59, 192, 13},
                           QStringLiteral("Cliquez ici pour retrouver une fonte lisible"), caption, look::kYellow,
                           Qt::AlignHCenter | Qt::AlignTop);
  auto* Label_fonte_plus = parts::captionButton(&host, QStringLiteral("Label_fonte_plus"), {445, 59, 70, 13},
                                                QStringLiteral("Fonte suivante"), caption, look::kYellow);

  for (QLabel* sized : {label_fonte_moins, fonte_normale, Label_fonte_plus}) parts::fitToText(sized);

  for (ClickLabel* control : {fonte_moins, label_fonte_moins})
    connect(control, &ClickLabel::clicked, this, &FontControls::previous);
  for (ClickLabel* control : {fonte_plus, Label_fonte_plus})
    connect(control, &ClickLabel::clicked, this, &FontControls::next);
  for (ClickLabel* control : {fonte_normale, static_cast<ClickLabel*>(nom_fonte_)})
    connect(control, &ClickLabel::clicked, this, &FontControls::readable);

  connect(new QShortcut(keys::previousFont(), &host), &QShortcut::activated, this, &FontControls::previous);
  connect(new QShortcut(keys::nextFont(), &host), &QShortcut::activated, this, &FontControls::next);
  connect(new QShortcut(keys::readableFont(), &host), &QShortcut::activated, this, &FontControls::readable);
}

void FontControls::setTypeface(const QString& name) {
  text_.setFont(fontchoice::typeface(name));
  nom_fonte_->setText(text_.font().family());
}

void FontControls::apply(const DisplayPreferences& stored) {
  setTypeface(stored.fontName);
  indice_fonte_ = stored.fontIndex;
}

DisplayPreferences FontControls::preferences() const { return {text_.font().family(), indice_fonte_}; }

void FontControls::previous() {
  const QStringList families = context_.platform.fonts.families();
  indice_fonte_ = static_cast<qint16>(fontchoice::previousIndex(indice_fonte_, int(families.size())));
  if (indice_fonte_ < families.size()) setTypeface(families.at(indice_fonte_));
  context_.sons.clickSound();
}

void FontControls::next() {
  const QStringList families = context_.platform.fonts.families();
  indice_fonte_ = static_cast<qint16>(fontchoice::nextIndex(indice_fonte_, int(families.size())));
  if (indice_fonte_ < families.size()) setTypeface(families.at(indice_fonte_));
  context_.sons.clickSound();
}

void FontControls::readable() {
  indice_fonte_ = 0;
  setTypeface(QString::fromUtf16(DisplayPreferences::kReadableFont));
  context_.sons.clickSound();
}
