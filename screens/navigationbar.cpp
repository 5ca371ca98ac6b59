// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/navigationbar.h"

#include "core/context.h"
#include "ui/clicklabel.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <utility>

// Children are created in Qt's default tab and stacking order: premier, precedent, barre, suivant,
// dernier, then the caption, the prompt, the number box and atteindre last, each drawn above those
// before it.
NavigationBar::NavigationBar(QWidget& host, Context& context, NavigationPolicy policy, const layout::Form& form)
    : QObject(&host),
      context_(context),
      atteindreColour_(look::colour(form[u"atteindre"].colour)),
      navigation_(policy, context.routines, *this) {
  // Stores each picture button at the index of its NavButton, the same index button() reads back.
  const auto picture = [&](NavButton which, const char16_t* name) {
    buttons_[std::size_t(which)] = look::pictureButton(&host, form[name]);
  };
  picture(NavButton::premier, u"premier");
  picture(NavButton::precedent, u"precedent");
  barre_ = look::place(new QProgressBar(&host), form[u"barre"]);
  // A placeholder range only; setCount() replaces the maximum with N.
  barre_->setRange(0, 100);
  barre_->setValue(0);
  barre_->setTextVisible(false);
  picture(NavButton::suivant, u"suivant");
  picture(NavButton::dernier, u"dernier");
  numero_betise_ = look::label(&host, form[u"numero_betise"]);
  label_atteindre_ = look::label(&host, form[u"label_atteindre"]);
  numero_ = look::place(new QLineEdit(&host), form[u"numero"]);
  // Lets eventFilter() see the box's key presses before the box handles them.
  numero_->installEventFilter(this);
  atteindre_ = look::caption(&host, form[u"atteindre"]);

  // First, last and go-to act on a completed click, while previous and next act on the press and
  // pass the mouse button on.
  connect(premier(), &ClickLabel::clicked, this, [this] { navigation_.first(); });
  connect(dernier(), &ClickLabel::clicked, this, [this] { navigation_.last(); });
  connect(precedent(), &ClickLabel::pressed, this, [this](Qt::MouseButton b) { navigation_.previous(b); });
  connect(suivant(), &ClickLabel::pressed, this, [this](Qt::MouseButton b) { navigation_.next(b); });
  // The box's text goes over as typed; reading a number out of it is left to Navigation.
  connect(atteindre_, &ClickLabel::clicked, this, [this] { navigation_.goTo(numero_->text()); });
  // However the host stops being shown (its `retour`, a close, the end of the program),
  // what it still had waiting goes with it.
  host.installEventFilter(this);
}

void NavigationBar::reset(int count, int position) {
  // Cancelling first keeps a move that is still waiting from acting on the old count or position.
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
  // QProgressBar ignores a value outside its range, so a position past N leaves the bar where it
  // was.
  barre_->setValue(navigation_.position());
}

bool NavigationBar::eventFilter(QObject* watched, QEvent* event) {
  // The event is still passed on, so the host hides normally.
  if (watched == parent() && event->type() == QEvent::Hide) navigation_.cancel();
  if (watched == numero_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The filter runs before QLineEdit applies the key, so the text is the one before this key:
    // typing 5 after 1 passes "1".
    navigation_.keyDown(key->key(), numero_->text());
  }
  return QObject::eventFilter(watched, event);  // the box still gets the key
}

void NavigationBar::showPress(NavButton which, bool shown) { button(which)->setBordered(shown); }

void NavigationBar::showGoToFlash(bool shown) {
  // Yellow and without a border while flashing; the layout's colour with a border at rest.
  look::setTextColor(atteindre_, shown ? look::kYellow : atteindreColour_);
  atteindre_->setBordered(!shown);
}

void NavigationBar::clickSound() { context_.sons.clickSound(); }

void NavigationBar::startWait(int wait, int ms) {
  // Each wait gets its own timer, parented to the bar, so any timer still left goes with the bar.
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  // Waits of the same length end in the order they started.
  timer->setTimerType(Qt::PreciseTimer);
  connect(timer, &QTimer::timeout, this, [this, timer, wait] {
    // The timer leaves waits_ before waitEnded() runs, so a stopWaits() or startWait() called from
    // it never meets this finished timer; deleteLater() is used because the timer is still
    // emitting its signal.
    std::erase(waits_, timer);
    timer->deleteLater();
    navigation_.waitEnded(wait);
  });
  waits_.push_back(timer);
  timer->start(ms);
}

void NavigationBar::stopWaits() {
  // waits_ is emptied before the loop; a stopped timer never fires, so waitEnded() is not called
  // for any of them.
  for (QTimer* timer : std::exchange(waits_, {})) {
    timer->stop();
    timer->deleteLater();
  }
}
