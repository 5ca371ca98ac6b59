#include "app/depart.h"

#include "app/context.h"
#include "app/startup.h"
#include "app/textofday.h"
#include "collection/catalogue.h"
#include "ui/look.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace {

// Comment boxes under each menu entry (x, y, width, height).
constexpr std::array<QRect, catalogue::kMenuEntryCount> kCommentBoxes{{
    {19, 129, 375, 30}, {19, 199, 375, 30}, {19, 269, 375, 30}, {19, 339, 375, 40},
    {399, 129, 391, 30}, {399, 199, 391, 30}, {399, 269, 391, 30}, {399, 339, 391, 30},
    {19, 409, 391, 30}, {399, 409, 391, 30},
}};

}  // namespace

Depart::Depart(Context& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(context) {
  setObjectName(QStringLiteral("depart"));
  setWindowTitle(QStringLiteral("Le Devov Farfelume"));
  setFixedSize(kClientSize);

  label_betise_du_jour_ = look::label(this, QStringLiteral("label_betise_du_jour"), {131, 469, 539, 128},
                                      QStringLiteral("La Bêtise du Jour"), look::font(look::kMedium, true),
                                      look::kYellow, Qt::AlignHCenter | Qt::AlignTop);
  label_betise_du_jour_->setWordWrap(true);

  for (int i = 0; i < catalogue::kMenuEntryCount; ++i) {
    QLabel* comment = look::label(this, QStringLiteral("commentaire_%1").arg(i), kCommentBoxes[i],
                                  QStringLiteral("Commentaire général sur le thème en cours"),
                                  look::font(look::kSmall, true), look::kWhite, Qt::AlignCenter);
    comment->setWordWrap(true);
    comment->hide();
    commentaire_[static_cast<std::size_t>(i)] = comment;
  }
}

bool Depart::load() {
  if (!startup::run(context_, StringTable::builtIn())) return false;
  for (int i = 0; i < catalogue::kMenuEntryCount; ++i)
    commentaire_[static_cast<std::size_t>(i)]->setText(look::shown(catalogue::menuComment(i)));
  etape_animation_ = 1;
  const DayPick pick = pickTextOfDay(context_.collection, context_.platform.random);
  if (context_.collection.count(pick.module) > 0) {
    const QString text = context_.collection.text(pick.module, pick.number - 1);
    label_betise_du_jour_->setText(look::shown(composeTextOfDay(pick.module, text)));
  }
  return true;
}

void Depart::showCentred() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());
  show();
}
