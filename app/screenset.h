#pragma once

#include "app/screenopener.h"

#include <memory>

class Context;
class QWidget;

// The secondary screens of the program, each created hidden on first use.
class ScreenSet final : public ScreenOpener {
 public:
  ScreenSet(Context& context, QWidget*& startScreen);
  ~ScreenSet() override;

  void openReader(int module) override;
  void openSelections() override;
  void openOwnTexts() override;
  void openHelp() override;
  void clearReaderNumber() override;
  void closeAll() override;

 private:
  Context& context_;
  QWidget*& startScreen_;
};
