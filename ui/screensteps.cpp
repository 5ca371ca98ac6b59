#include "ui/screensteps.h"

#include "core/platform.h"
#include "core/soundplayer.h"

#include <QWidget>

namespace screensteps {
namespace {

int halfToEven(int length) {
  const int half = length / 2;
  return (length % 2 != 0 && half % 2 != 0) ? half + 1 : half;
}

}  // namespace

QPoint clientCentre(QSize client) { return {halfToEven(client.width()), halfToEven(client.height())}; }

void enter(QWidget& screen, PointerService& pointer) {
  pointer.moveTo(screen.mapToGlobal(clientCentre(screen.size())));
  pointer.confine(&screen);
}

void leave(QWidget& screen, PointerService& pointer, SoundPlayer& sons) {
  pointer.release();
  screen.hide();
  pointer.moveTo(kReturnPoint);
  sons.clickSound();
}

}  // namespace screensteps
