// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qtplatform.h"

#include "ui/look.h"

#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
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
  // The program's line breaks are carriage returns, which some styles draw as a space.
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, look::shown(prompt), QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  QObject::connect(box, &QDialog::finished, box, [asking = QPointer<QWidget>(parent)] { giveKeyboardBack(asking); });
  box->show();
}

void MessageBoxDialogs::input(QWidget* parent, const QString& title, const QString& prompt,
                              const QString& defaultAnswer, std::function<void(const QString&)> answered) {
  auto* box = new QInputDialog(parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->setWindowTitle(title);
  box->setLabelText(prompt);
  box->setInputMode(QInputDialog::TextInput);
  box->setTextValue(defaultAnswer);
  // The keyboard goes back first: a screen that the answer opens takes it after.
  QObject::connect(box, &QDialog::finished, box,
                   [box, asking = QPointer<QWidget>(parent), answered = std::move(answered)](int result) {
                     giveKeyboardBack(asking);
                     answered(result == QDialog::Accepted ? box->textValue() : QString());
                   });
  box->show();
}

bool installToolkitTranslations(QCoreApplication& application) {
  // Qt's own French: the standard buttons and dialogs read "Annuler", not "Cancel".
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator))
    return true;
  qWarning("Qt's French translations (qtbase_fr.qm) are not installed: standard buttons speak English");
  delete translator;
  return false;
}

QStringList InstalledFonts::families() const { return QFontDatabase::families(); }

ClockRandom::ClockRandom()
    : engine_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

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
