// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/navigation.h"

#include <QColor>
#include <QObject>

#include <array>
#include <functional>
#include <vector>

class ClickLabel;
class Context;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QWidget;
namespace layout {
class Form;
}

// The navigation bar of a reading screen, built on the host screen: `premier`,
// `precedent`, `suivant`, `dernier`, the number box `numero` with its prompt
// `label_atteindre` and the go-to label `atteindre`, the caption `numero_betise` and the
// progress bar `barre`, each where the host's layout table puts it and worded as it says.
// It owns the moves (Navigation) and their feedback: the 25 ms border of a pressed
// picture, the 200 ms yellow flash of `atteindre` and the click sound. The host gives its
// display step, which starts with showPosition().
//
// The waits are single-shot timers of the bar. Whatever ends the host's showing ends
// them too: a move still waiting when the host is hidden is dropped, so no timer of a
// hidden screen moves it or shows a text; the host's entry (reset) drops them as well.
class NavigationBar : public QObject, private NavigationFeedback {
  Q_OBJECT

 public:
  NavigationBar(QWidget& host, Context& context, NavigationPolicy policy, const layout::Form& form);

  Navigation& navigation() { return navigation_; }
  // The host's display step.
  void setDisplay(std::function<void()> display) { navigation_.setDisplay(std::move(display)); }

  // Entry of the screen: N, kept also in `nombre_betises` and as the maximum of `barre`,
  // and the position to start from (nothing is displayed). Moves still waiting are dropped.
  void reset(int count, int position);
  // N changes while the screen is shown (own texts added or deleted).
  void setCount(int count);
  int count() const { return navigation_.count(); }
  int position() const { return navigation_.position(); }
  // Drops the moves still waiting (leaving the screen, or hiding the bar).
  void cancel() { navigation_.cancel(); }
  // True while a press effect or a flash is under way.
  bool busy() const { return navigation_.busy(); }

  // The caption and the progress bar for the current position.
  void showPosition();

  ClickLabel* button(NavButton which) const { return buttons_[std::size_t(which)]; }
  ClickLabel* premier() const { return button(NavButton::premier); }
  ClickLabel* precedent() const { return button(NavButton::precedent); }
  ClickLabel* suivant() const { return button(NavButton::suivant); }
  ClickLabel* dernier() const { return button(NavButton::dernier); }
  QLineEdit* numero() const { return numero_; }
  ClickLabel* atteindre() const { return atteindre_; }
  QLabel* label_atteindre() const { return label_atteindre_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showPress(NavButton button, bool shown) override;
  void showGoToFlash(bool shown) override;
  void clickSound() override;
  void startWait(int wait, int ms) override;
  void stopWaits() override;

  Context& context_;
  QColor atteindreColour_;  // at rest, between flashes
  Navigation navigation_;
  std::array<ClickLabel*, 4> buttons_{};  // by NavButton
  QProgressBar* barre_ = nullptr;
  QLabel* numero_betise_ = nullptr;
  QLabel* label_atteindre_ = nullptr;
  QLineEdit* numero_ = nullptr;
  ClickLabel* atteindre_ = nullptr;
  std::vector<QTimer*> waits_;
};
