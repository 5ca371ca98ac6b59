// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/navigation.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class ClickLabel;
class Context;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QWidget;

// Where a screen puts its navigation bar and how the bar is worded there.
struct NavigationPlacement {
  QPoint premier;
  QPoint precedent;
  QPoint suivant;
  QPoint dernier;
  QRect barre;
  QRect numero_betise;
  QRect label_atteindre;
  QRect numero;
  QRect atteindre;
  const char16_t* previousToolTip;
  const char16_t* nextToolTip;
  const char16_t* goToPrompt;
};

namespace navigation {

inline constexpr NavigationPlacement kReaderPlacement{
    {52, 268}, {89, 267}, {500, 269}, {536, 273},
    {125, 270, 365, 26}, {138, 298, 338, 13}, {174, 324, 139, 13}, {319, 322, 36, 20}, {367, 323, 73, 20},
    u"Clic gauche : Précédent / Clic droit : - 10", u"Clic Gauche : Suivant / Clic Droit : +10",
    u"Atteindre la bêtise n° -->"};

// The selections screen words its tooltips without the slash and names its entries
// "sélection"; its prompt is wider and starts further left.
inline constexpr NavigationPlacement kSelectionsPlacement{
    {52, 268}, {89, 267}, {500, 269}, {536, 273},
    {125, 270, 365, 26}, {138, 298, 338, 13}, {159, 324, 156, 13}, {319, 322, 36, 20}, {367, 323, 73, 20},
    u"Clic gauche : Précédent Clic droit : - 10", u"Clic Gauche : Suivant Clic Droit : +10",
    u"Atteindre la sélection n° -->"};

inline constexpr NavigationPlacement kOwnTextsPlacement{
    {49, 265}, {86, 264}, {497, 266}, {533, 270},
    {125, 267, 365, 26}, {138, 295, 338, 13}, {174, 321, 139, 13}, {319, 319, 36, 20}, {367, 320, 73, 20},
    u"Clic gauche : Précédent / Clic droit : - 10", u"Clic Gauche : Suivant / Clic Droit : +10",
    u"Atteindre la bêtise n° -->"};

}  // namespace navigation

// The navigation bar of a reading screen, built on the host screen: `premier`,
// `precedent`, `suivant`, `dernier`, the number box `numero` with its prompt
// `label_atteindre` and the go-to label `atteindre`, the caption `numero_betise` and the
// progress bar `barre`. It owns the moves (Navigation) and their feedback: the 25 ms border
// of a pressed picture, the 200 ms yellow flash of `atteindre` and the click sound. The
// host gives its display step, which starts with showPosition().
//
// The waits are single-shot timers of the bar. Whatever ends the host's showing ends
// them too: a move still waiting when the host is hidden is dropped, so no timer of a
// hidden screen moves it or shows a text; the host's entry (reset) drops them as well.
class NavigationBar : public QObject, private NavigationFeedback {
  Q_OBJECT

 public:
  NavigationBar(QWidget& host, Context& context, NavigationPolicy policy, const NavigationPlacement& placement);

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

  ClickLabel* premier() const { return premier_; }
  ClickLabel* precedent() const { return precedent_; }
  ClickLabel* suivant() const { return suivant_; }
  ClickLabel* dernier() const { return dernier_; }
  QLineEdit* numero() const { return numero_; }
  ClickLabel* atteindre() const { return atteindre_; }
  QLabel* label_atteindre() const { return label_atteindre_; }
  QLabel* numero_betise() const { return numero_betise_; }
  QProgressBar* barre() const { return barre_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showPress(NavButton button, bool shown) override;
  void showGoToFlash(bool shown) override;
  void clickSound() override;
  void startWait(int wait, int ms) override;
  void stopWaits() override;
  ClickLabel* button(NavButton which) const;

  Context& context_;
  Navigation navigation_;
  ClickLabel* premier_ = nullptr;
  ClickLabel* precedent_ = nullptr;
  QProgressBar* barre_ = nullptr;
  ClickLabel* suivant_ = nullptr;
  ClickLabel* dernier_ = nullptr;
  QLabel* numero_betise_ = nullptr;
  QLabel* label_atteindre_ = nullptr;
  QLineEdit* numero_ = nullptr;
  ClickLabel* atteindre_ = nullptr;
  std::vector<QTimer*> waits_;
};
