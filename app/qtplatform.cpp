#include "app/qtplatform.h"

#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <chrono>

QSize ScreenDisplayInfo::size() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

namespace {

// Once a box is closed, the window that asked has the keyboard again, also where no window
// manager gives it back.
void giveKeyboardBack(QWidget* parent) {
  if (parent && parent->isVisible()) parent->activateWindow();
}

}  // namespace

void MessageBoxDialogs::message(QWidget* parent, const QString& title, const QString& prompt) {
  QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, parent);
  box.exec();
  giveKeyboardBack(parent);
}

QString MessageBoxDialogs::input(QWidget* parent, const QString& title, const QString& prompt,
                                 const QString& defaultAnswer) {
  bool accepted = false;
  const QString answer =
      QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultAnswer, &accepted);
  giveKeyboardBack(parent);
  return accepted ? answer : QString();
}

QStringList InstalledFonts::families() const { return QFontDatabase::families(); }

ClockRandom::ClockRandom()
    : engine_(static_cast<std::uint64_t>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

double ClockRandom::uniform() {
  const double draw = unit_(engine_);
  return draw < 1.0 ? draw : 0.0;  // some library versions can round up to 1.0
}

void DesktopPointer::moveTo(QPoint screenPoint) { QCursor::setPos(screenPoint); }

void DesktopPointer::confine(QWidget* window) {
  release();
  // The grab goes to the window, which still hands each press to the control under the
  // pointer; a widget grab would take every click for itself.
  grabber_ = window ? window->windowHandle() : nullptr;
  if (grabber_) grabber_->setMouseGrabEnabled(true);
}

void DesktopPointer::release() {
  if (grabber_) grabber_->setMouseGrabEnabled(false);
  grabber_ = nullptr;
}
