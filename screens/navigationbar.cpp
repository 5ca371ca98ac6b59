// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/navigationbar.h"

#include "app/context.h"
#include "ui/clicklabel.h"
#include "ui/look.h"
#include "screens/parts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <utility>

NavigationBar::NavigationBar(QWidget& host, Context& context, NavigationPolicy policy,
                             const NavigationPlacement& placement)
    : QObject(&host), context_(context), navigation_(policy, context.routines, *this) {
  const QString previousTip = QString::fromUtf16(placement.previousToolTip);
  const QString nextTip = QString::fromUtf16(placement.nextToolTip);

  premier_ = look::pictureButton(&host, QStringLiteral("premier"), placement.premier,
                                 QStringLiteral("main_haut"), QStringLiteral("Premier"));
  precedent_ = look::pictureButton(&host, QStringLiteral("precedent"), placement.precedent,
                                   QStringLiteral("main_gauche"), previousTip);

  barre_ = new QProgressBar(&host);
  barre_->setObjectName(QStringLiteral("barre"));
  barre_->setGeometry(placement.barre);
  barre_->setRange(0, 100);
  barre_->setValue(0);
  barre_->setTextVisible(false);

  suivant_ = look::pictureButton(&host, QStringLiteral("suivant"), placement.suivant,
                                 QStringLiteral("main_droite"), nextTip);
  dernier_ = look::pictureButton(&host, QStringLiteral("dernier"), placement.dernier,
                                 QStringLiteral("main_bas"), QStringLiteral("Dernier"));
  for (ClickLabel* picture : {premier_, precedent_, suivant_, dernier_}) picture->setBorderColor(look::kWhite);

  numero_betise_ = look::label(&host, QStringLiteral("numero_betise"), placement.numero_betise,
                               QStringLiteral("XXXXXXXXXXXXXXXXXXXXXXXXXXX"), look::font(look::kSmall),
                               look::kWhite, Qt::AlignHCenter | Qt::AlignTop);
  label_atteindre_ = look::label(&host, QStringLiteral("label_atteindre"), placement.label_atteindre,
                                 QString::fromUtf16(placement.goToPrompt), look::font(look::kSmall, true),
                                 look::kWhite);
  parts::fitToText(label_atteindre_);

  numero_ = new QLineEdit(&host);
  numero_->setObjectName(QStringLiteral("numero"));
  numero_->setGeometry(placement.numero);
  numero_->setFont(look::font(look::kSmall));
  numero_->installEventFilter(this);

  atteindre_ = parts::captionButton(&host, QStringLiteral("atteindre"), placement.atteindre,
                                    QStringLiteral("Atteindre"), look::font(look::kSmall, true), look::kWhite,
                                    Qt::AlignCenter);
  atteindre_->setBorderColor(look::kWhite);
  atteindre_->setBordered(true);

  connect(premier_, &ClickLabel::clicked, this, [this] { navigation_.first(); });
  connect(dernier_, &ClickLabel::clicked, this, [this] { navigation_.last(); });
  connect(precedent_, &ClickLabel::pressed, this, [this](Qt::MouseButton b) { navigation_.previous(b); });
  connect(suivant_, &ClickLabel::pressed, this, [this](Qt::MouseButton b) { navigation_.next(b); });
  connect(atteindre_, &ClickLabel::clicked, this, [this] { navigation_.goTo(numero_->text()); });
  // However the host stops being shown (its `retour`, a close, the end of the program),
  // what it still had waiting goes with it.
  host.installEventFilter(this);
}

void NavigationBar::reset(int count, int position) {
  navigation_.cancel();
  setCount(count);
  navigation_.setPosition(position);
}

void NavigationBar::setCount(int count) {
  navigation_.setCount(count);
  context_.routines.nombre_betises = count;
  // A range of 0..0 would turn the bar into a busy indicator.
  barre_->setMaximum(std::max(count, 1));
}

void NavigationBar::showPosition() {
  numero_betise_->setText(navigation_.caption());
  barre_->setValue(navigation_.position());
}

bool NavigationBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Hide) navigation_.cancel();
  if (watched == numero_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    navigation_.keyDown(key->key(), numero_->text());
  }
  return QObject::eventFilter(watched, event);  // the box still gets the key
}

ClickLabel* NavigationBar::button(NavButton which) const {
  switch (which) {
    case NavButton::premier:
      return premier_;
    case NavButton::precedent:
      return precedent_;
    case NavButton::suivant:
      return suivant_;
    case NavButton::dernier:
      return dernier_;
  }
  return premier_;
}

void NavigationBar::showPress(NavButton which, bool shown) { button(which)->setBordered(shown); }

void NavigationBar::showGoToFlash(bool shown) {
  look::setTextColor(atteindre_, shown ? look::kYellow : look::kWhite);
  atteindre_->setBordered(!shown);
}

void NavigationBar::clickSound() { context_.sons.clickSound(); }

void NavigationBar::startWait(int wait, int ms) {
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  // Waits of the same length end in the order they started.
  timer->setTimerType(Qt::PreciseTimer);
  connect(timer, &QTimer::timeout, this, [this, timer, wait] {
    std::erase(waits_, timer);
    timer->deleteLater();
    navigation_.waitEnded(wait);
  });
  waits_.push_back(timer);
  timer->start(ms);
}

void NavigationBar::stopWaits() {
  for (QTimer* timer : std::exchange(waits_, {})) {
    timer->stop();
    timer->deleteLater();
  }
}
