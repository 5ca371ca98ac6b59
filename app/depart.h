#pragma once

#include <QWidget>

#include <array>

class Context;
class QLabel;

// The start screen: the program's main window for the whole run.
class Depart : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{800, 600};

  explicit Depart(Context& context, QWidget* parent = nullptr);

  // The start-up sequence. False when the program must end (display too small).
  bool load();
  // Shows the window centred on the screen.
  void showCentred();

 private:
  Context& context_;
  QLabel* label_betise_du_jour_ = nullptr;
  std::array<QLabel*, 10> commentaire_{};
  int etape_animation_ = 1;
};
