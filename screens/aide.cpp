// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/aide.h"

#include "app/context.h"
#include "app/screensteps.h"
#include "screens/parts.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/look.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

Aide::Aide(Context& context, QWidget* parent)
    : Panel(kClientSize, QStringLiteral("bg_aide"), parent), context_(context) {
  setObjectName(QStringLiteral("aide"));

  const QFont text = look::font(look::kSmall, true);
  const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
  const auto paragraph = [&](const char* name, const QRect& box, const QString& words, const QColor& color) {
    QLabel* label = look::label(this, QString::fromLatin1(name), box, words, text, color);
    label->setWordWrap(true);
  };

  QLabel* Label3 = look::label(this, QStringLiteral("Label3"), {33, 39, 431, 16},
              QStringLiteral("Quelques remarques afin de faciliter la consultation des textes"),
              look::font(look::kMedium, true), look::kOrangeBrown, Qt::AlignHCenter | Qt::AlignTop);
  parts::fitToText(Label3);

  parts::illustration(this, QStringLiteral("precedent"), {6, 70}, QStringLiteral("main_gauche"),
                      QStringLiteral("Clic gauche : Précédent / Clic droit : - 10"));
  parts::illustration(this, QStringLiteral("suivant"), {41, 70}, QStringLiteral("main_droite"),
                      QStringLiteral("Clic Gauche : Suivant / Clic Droit : +10"));
  paragraph("Label1", {79, 62, 406, 68},
            QStringLiteral("Un clic gauche (ou l'utilisation des flèches gauche et droite du clavier) sur l'un de "
                           "ces boutons dans la page de consultation permet d'accéder au texte suivant ou "
                           "précédent. Un clic droit (ou l'utilisation des flèches haut et bas) permet de se "
                           "déplacer par sauts de dix textes en avant ou en arrière."),
            buttonText);

  // `dernier` overlaps `premier` and is drawn in front of it.
  parts::illustration(this, QStringLiteral("premier"), {9, 134}, QStringLiteral("main_haut"),
                              QStringLiteral("Premier"));
  parts::illustration(this, QStringLiteral("dernier"), {37, 134}, QStringLiteral("main_bas"),
                              QStringLiteral("Dernier"));
  paragraph("Label2", {78, 132, 406, 45},
            QStringLiteral("Un clic (ou l'utilisation des touches DEBUT ou FIN du clavier) sur l'un de ces "
                           "boutons dans la page de consultation permet d'atteindre le premier ou le dernier "
                           "texte à consulter."),
            buttonText);

  io_ = new QCheckBox(this);
  io_->setObjectName(QStringLiteral("io"));
  io_->setGeometry(7, 194, 12, 13);
  io_->setChecked(true);
  parts::fitToText(look::label(this, QStringLiteral("po"), {23, 194, 124, 13},
                               QStringLiteral("Ajouter à sa sélection"), text, look::kOrangeBrown));
  paragraph("Label4", {153, 181, 333, 43},
            QStringLiteral("Utilisez cette case pour ajouter le texte en cours à votre sélection. Seuls les "
                           "textes sélectionnés apparaitront lorsque vous consulterez vos sélections."),
            buttonText);

  parts::fitToText(look::label(this, QStringLiteral("p"), {22, 245, 141, 13},
                               QStringLiteral("Atteindre la bêtise N° -->"), text, look::kOrangeBrown,
                               Qt::AlignRight | Qt::AlignTop));
  pp_ = new QLineEdit(this);
  pp_->setObjectName(QStringLiteral("pp"));
  pp_->setGeometry(163, 241, 36, 20);
  pp_->setFont(text);
  pp_->setMaxLength(3);
  look::setTextColor(pp_, look::kOrangeBrown);
  QLabel* op = look::label(this, QStringLiteral("op"), {211, 242, 73, 20}, QStringLiteral("Atteindre"), text,
                           look::kOrangeBrown, Qt::AlignCenter);
  op->setFrameStyle(QFrame::Box | QFrame::Plain);
  op->setLineWidth(1);
  paragraph("Label5", {288, 225, 194, 66},
            QStringLiteral("Entrez le numéro du texte à atteindre dans la case prévue à cet effet puis cliquez "
                           "sur le bouton 'Atteindre' (ou appuyez sur la touche Entrée)."),
            buttonText);

  paragraph("Label6", {8, 310, 481, 27},
            QStringLiteral("Dans le module d'ajout de vos propres textes, utilisez les divers boutons "
                           "disponibles après avoir entré un titre et un texte."),
            look::kBlack);

  ClickLabel* back = parts::captionButton(this, QStringLiteral("retour"), {212, 348, 74, 17},
                                          QStringLiteral("RETOUR"), text, buttonText, Qt::AlignCenter);
  connect(back, &ClickLabel::clicked, this, &Aide::retour);

  accessibility::describe(this);
}

void Aide::activated() {
  pp_->setText(QStringLiteral("17"));
  io_->setChecked(true);
  screensteps::enter(*this, context_.platform.pointer);
}

void Aide::retour() {
  context_.sons.clickSound();
  context_.platform.pointer.release();
  context_.platform.pointer.moveTo(screensteps::kReturnPoint);
  hide();
  emit left();
}
