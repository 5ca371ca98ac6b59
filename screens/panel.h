#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPainter;

// A secondary screen: a frameless window of fixed size, filled by its background picture,
// that opens centred on the screen over the start screen and stays above it (the start
// screen is its parent). Each time it becomes the active window it runs `activated()`,
// the screen's entry sequence, once.
class Panel : public QWidget {
  Q_OBJECT

 public:
  // `fallback` fills the panel while its picture is missing.
  Panel(QSize client, const QString& background, QColor fallback, QWidget* parent);

  // Centred on the screen, shown and made the active window.
  void showCentred();

 protected:
  virtual void activated() = 0;
  // What stands in for the background picture while it is missing: the plain fill, and
  // whatever a screen paints over it so that its texts stay readable.
  virtual void paintStandIn(QPainter& painter);

  // A picture control drawn as a plain tile with `glyph` on it while its picture is missing.
  void standIn(QLabel* picture, const QString& glyph);

  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct StandIn {
    QPointer<QLabel> picture;
    QString glyph;
  };

  QPixmap background_;
  QColor fallback_;
  QList<StandIn> standIns_;
  bool entered_ = false;  // the entry sequence ran since the panel last became active
};
