// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <Qt>

#include <functional>
#include <optional>
#include <vector>

struct Routines;

// The four picture buttons of the navigation bar.
enum class NavButton { premier, precedent, suivant, dernier };

// How one reading screen's bar differs from the others. The reader guards its moves with
// "above 1" and "below N", gives the press effect of previous after the move and that of
// next only just before a real move, and sounds the go-to after the display; the
// selections and own-texts screens guard with "not 1" and "not N", give the press effect
// of previous and next first, whatever follows, and sound the go-to before the flash.
struct NavigationPolicy {
  bool strictGuards = true;          // first/previous need position > 1, next position < N
  bool previousEffectFirst = false;  // press effect of previous before the move, move or not
  bool nextEffectFirst = false;      // press effect of next before the move, move or not
  bool goToSoundFirst = false;       // go-to click sound before the flash, not after the display
};

namespace navigation {

inline constexpr NavigationPolicy kReader{true, false, false, false};
inline constexpr NavigationPolicy kSelections{false, true, true, true};
inline constexpr NavigationPolicy kOwnTexts{false, true, true, true};

inline constexpr int kPressEffectMs = 25;
inline constexpr int kGoToFlashMs = 200;
inline constexpr int kBigStep = 10;

// The number a go-to box holds: the numeric value of its leading part, blanks before it
// skipped, "." as the decimal point; 0 when the text does not begin with a number.
double leadingNumber(const QString& typed);
// A half goes to the even neighbour, as everywhere else in the program.
double roundHalfToEven(double value);
// The text a go-to designates: the leading number rounded to a whole number, when that
// is a text of 1..count other than the one shown. The rounding comes before the range
// test, so an accepted go-to always names a text.
std::optional<int> goToTarget(const QString& typed, int count, int position);

// The ordinal of a position: "1ère", then " 2ème", " 3ème"... (numbers are written with a
// leading space). Below 1 there is none to compose and `lastOrdinal` is used as it is.
QString ordinal(int position, QString& lastOrdinal);
// "1ère bêtise sur 273", " 5ème bêtise sur 273".
QString caption(int position, int count, QString& lastOrdinal);

}  // namespace navigation

// What the bar shows and plays around a move, and the clock of its waits. A wait is a
// timer, never a loop: the bar starts it and goes back to the event loop, and its end is
// reported to Navigation::waitEnded.
class NavigationFeedback {
 public:
  virtual ~NavigationFeedback() = default;
  // The single-line border of a pressed button, on while its press effect lasts.
  virtual void showPress(NavButton button, bool shown) = 0;
  // `atteindre` yellow without its border while the go-to flashes; white with it otherwise.
  virtual void showGoToFlash(bool shown) = 0;
  virtual void clickSound() = 0;
  // Starts wait number `wait`, `ms` milliseconds long.
  virtual void startWait(int wait, int ms) = 0;
  // Stops every wait started: none of them ends any more.
  virtual void stopWaits() = 0;
};

// The rules by which a reading screen moves through its N texts, numbered 1 to N. The
// screen gives its display step, which runs exactly once after every change of the
// position.
//
// A press effect (25 ms) or a go-to flash (200 ms) is a wait: the press shows its border
// or its flash and returns; the move it stands for is applied when the wait ends. A press
// or key that comes meanwhile is handled at once, with its own feedback and its own wait,
// and every move is applied when its own wait ends, so two quick presses on `suivant`
// still move two texts. A move is chosen when its press comes and checked against the
// bounds again when it is applied (another move, or a deletion, may have come in
// between): one that would leave 1..N is dropped, so the position never leaves 1..N.
// cancel() drops every move still waiting, as leaving the screen does.
class Navigation {
 public:
  Navigation(NavigationPolicy policy, Routines& routines, NavigationFeedback& feedback);

  void setDisplay(std::function<void()> display) { display_ = std::move(display); }

  // N, which the screen also keeps in `nombre_betises`.
  void setCount(int count) { count_ = count; }
  int count() const { return count_; }
  // Sets the position without displaying (a screen's entry or own edits).
  void setPosition(int position) { numero_courant_ = position; }
  int position() const { return numero_courant_; }

  void first();
  void last();
  // `button` is the mouse button that went down: left one step, right ten steps; the
  // middle button moves nothing.
  void previous(Qt::MouseButton button);
  void next(Qt::MouseButton button);
  void goTo(const QString& typed);
  // Key-down in the number box: Enter goes to `typed`, End and Home go to the ends, Left
  // and Right step silently, Up and Down step by ten. False for keys without a binding.
  bool keyDown(int key, const QString& typed);

  // The end of wait `wait`: its border or flash goes (unless another wait still holds
  // it), its click sound plays, its move is applied. A wait that was cancelled is ignored.
  void waitEnded(int wait);
  // Drops every wait under way: the borders and the flash go, no move is applied and
  // nothing sounds.
  void cancel();
  // True while some press effect or flash is under way.
  bool busy() const { return !pending_.empty(); }

  // The move itself, as every operation above ends: to `target` when it is a text of
  // 1..N, then the display step; no press effect, no sound.
  void moveTo(int target);

  // The caption for the current position; the ordinal it composes is kept in
  // `texte_ordinal` for a later position below 1.
  QString caption();

 private:
  // A move as chosen when its press comes, applied when its wait ends.
  struct Move {
    enum class Kind { none, to, by, toLast };
    Kind kind = Kind::none;
    int value = 0;
  };
  // One press effect (`button` set) or go-to flash under way.
  struct Pending {
    int wait = 0;
    std::optional<NavButton> button;
    Move move;
    bool soundBeforeMove = false;
    bool soundAfterMove = false;
  };

  bool canGoBack() const;
  bool canGoForward() const;
  // `effet_appui`: the border now; whether it sounds is settled now too (an arrow key's
  // request for silence is used up by its own press), the sound and `move` come at the end.
  void effet_appui(NavButton button, Move move);
  void apply(const Move& move);
  void start(Pending pending, int ms);
  bool held(const std::optional<NavButton>& button) const;

  NavigationPolicy policy_;
  Routines& routines_;
  NavigationFeedback& feedback_;
  std::function<void()> display_;
  int count_ = 0;
  int numero_courant_ = 0;
  std::vector<Pending> pending_;
  int lastWait_ = 0;
};
