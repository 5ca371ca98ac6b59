// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/aide.h"

#include "core/context.h"
#include "ui/accessibility.h"
#include "ui/clicklabel.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/screensteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

Aide::Aide(Context& context, QWidget* parent)
    : Panel(layout::Form::of(QStringLiteral("aide")), parent), context_(context) {
  setObjectName(QStringLiteral("aide"));
  const layout::Form& form = layout::Form::of(objectName());

  // The page is made back to front as its table lists it; `dernier` overlaps `premier`
  // and is drawn in front of it. Its copies of the controls only show.
  ClickLabel* back = nullptr;
  for (const layout::Control& control : form.controls()) {
    if (control.kind == u"check") {
      io_ = look::place(new QCheckBox(this), control);
    } else if (control.kind == u"line") {
      pp_ = look::place(new QLineEdit(this), control);
    } else if (control.name == u"retour") {
      back = look::caption(this, control);
    } else {
      look::label(this, control);
    }
  }
  io_->setChecked(true);
  pp_->setMaxLength(3);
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
