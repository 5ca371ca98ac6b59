// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qtplatform.h"
#include "app/x11pointer.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// Runs against a private X server (Xvfb) started for this test, so the confinement is the
// X server's own and not a recording.

namespace {

QProcess* xServer = nullptr;

// Starts Xvfb on a free display and points the program at it; false when there is none.
bool startXServer() {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) return false;
  xServer = new QProcess;
  // With -displayfd the server picks a free display itself and writes its number to stdout.
  xServer->start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  QByteArray number;
  while (!number.endsWith('\n') && xServer->waitForReadyRead(10000)) number += xServer->readAllStandardOutput();
  if (number.trimmed().isEmpty()) return false;
  qputenv("DISPLAY", ":" + number.trimmed());
  qputenv("QT_QPA_PLATFORM", "xcb");
  return true;
}

void stopXServer() {
  if (!xServer) return;
  xServer->terminate();
  xServer->waitForFinished(5000);
  delete xServer;
  xServer = nullptr;
}

// The pointer's place on the screen, as the X server has it.
QPoint pointerAt(xcb_connection_t* connection) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
  const QPoint at = reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
  std::free(reply);
  return at;
}

// Tries to put the pointer at a screen point the way another program would, by warping it.
void warpTo(xcb_connection_t* connection, QPoint point) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, static_cast<int16_t>(point.x()),
                   static_cast<int16_t>(point.y()));
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Waits until the X server has handled every request the program sent so far.
void syncProgram() {
  xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

class Screen : public QWidget {
 public:
  Screen() {
    setFixedSize(400, 300);
    move(200, 150);
  }
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

}  // namespace

class TestX11Pointer : public QObject {
  Q_OBJECT

 private:
  // A second client of the same X server, standing for the user and the other programs.
  xcb_connection_t* other_ = nullptr;

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) QSKIP("no X server to test against (Xvfb)");
    other_ = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    QVERIFY(!xcb_connection_has_error(other_));
  }
  void cleanupTestCase() {
    if (other_) xcb_disconnect(other_);
  }

  // Under X11 the program takes the X11 confinement, elsewhere the toolkit's grab.
  void choosesTheX11Service() {
    const std::unique_ptr<PointerService> service = makePointerService();
    QVERIFY(dynamic_cast<X11Pointer*>(service.get()) != nullptr);
  }

  // While confined the pointer cannot be put outside the window; once released it can.
  void confinesAndReleases() {
    std::unique_ptr<X11Pointer> pointer = X11Pointer::forThisSession();
    QVERIFY(pointer);
    Screen screen;
    screen.show();
    pointer->confine(&screen);
    QTRY_VERIFY(pointer->holding());
    const QRect client(screen.mapToGlobal(QPoint(0, 0)), screen.size());

    for (const QPoint outside : {QPoint(0, 0), QPoint(1023, 767), QPoint(100, 300), QPoint(700, 200)}) {
      warpTo(other_, outside);
      QVERIFY2(
          client.contains(pointerAt(other_)),
          qPrintable(QStringLiteral("pointer left for %1,%2").arg(pointerAt(other_).x()).arg(pointerAt(other_).y())));
    }

    pointer->release();
    QVERIFY(!pointer->holding());
    syncProgram();
    warpTo(other_, QPoint(3, 4));
    QCOMPARE(pointerAt(other_), QPoint(3, 4));
  }

  // The pointer is moved where it is told, in screen coordinates.
  void movesThePointer() {
    std::unique_ptr<X11Pointer> pointer = X11Pointer::forThisSession();
    pointer->moveTo(QPoint(400, 400));
    QTRY_COMPARE(pointerAt(other_), QPoint(400, 400));
  }

  // A window not shown yet cannot be grabbed: the grab is tried again until it is.
  void grabsOnceTheWindowShows() {
    std::unique_ptr<X11Pointer> pointer = X11Pointer::forThisSession();
    Screen screen;
    screen.winId();
    pointer->confine(&screen);
    QVERIFY(!pointer->holding());
    QTest::qWait(X11Pointer::kRetryMs * 2);
    screen.show();
    QTRY_VERIFY_WITH_TIMEOUT(pointer->holding(), 1000);
    warpTo(other_, QPoint(0, 0));
    QCOMPARE(pointerAt(other_), screen.mapToGlobal(QPoint(0, 0)));
  }

  // When another program holds the pointer for a moment, the grab is tried again.
  void waitsForAnotherGrab() {
    std::unique_ptr<X11Pointer> pointer = X11Pointer::forThisSession();
    Screen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other_)).data->root;
    xcb_grab_pointer_reply_t* grab =
        xcb_grab_pointer_reply(other_,
                               xcb_grab_pointer(other_, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                                XCB_NONE, XCB_CURRENT_TIME),
                               nullptr);
    QVERIFY(grab && grab->status == XCB_GRAB_STATUS_SUCCESS);
    std::free(grab);

    pointer->confine(&screen);
    QVERIFY(!pointer->holding());
    QTest::qWait(X11Pointer::kRetryMs * 2);
    xcb_ungrab_pointer(other_, XCB_CURRENT_TIME);
    xcb_flush(other_);
    QTRY_VERIFY_WITH_TIMEOUT(pointer->holding(), 1000);
  }

  // The pictures' tooltips come and go over a confined screen without freeing the pointer.
  void tooltipKeepsTheConfinement() {
    std::unique_ptr<X11Pointer> pointer = X11Pointer::forThisSession();
    Screen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    pointer->confine(&screen);
    QTRY_VERIFY(pointer->holding());
    QToolTip::showText(screen.mapToGlobal(QPoint(390, 290)), QStringLiteral("Retour au menu"), &screen);
    QTRY_VERIFY(QToolTip::isVisible());
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    syncProgram();
    warpTo(other_, QPoint(0, 0));
    QCOMPARE(pointerAt(other_), screen.mapToGlobal(QPoint(0, 0)));
  }

  // A confined window still gets its clicks.
  void clicksStillReachTheWindow() {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) QSKIP("xdotool is not installed");
    std::unique_ptr<X11Pointer> pointer = X11Pointer::forThisSession();
    Screen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    pointer->moveTo(screen.mapToGlobal(QPoint(200, 150)));
    pointer->confine(&screen);
    QTRY_VERIFY(pointer->holding());
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("click"), QStringLiteral("1")}), 0);
    QTRY_COMPARE(screen.presses, 1);
    QVERIFY(pointer->holding());
  }
};

int main(int argc, char* argv[]) {
  const bool haveX = startXServer();
  int result = 0;
  {
    if (!haveX) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestX11Pointer test;
    result = QTest::qExec(&test, argc, argv);
  }
  stopXServer();
  return result;
}

#include "tst_x11pointer.moc"
