// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/context.h"
#include "doubles.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/ajout.h"
#include "screens/depart.h"
#include "screens/selections.h"
#include "ui/clicklabel.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

namespace {

// Every screen, built on the test doubles.
struct Screens : TestPlatform {
  Context context{platform(), datas(), Collection()};
  RecordingOpener opener;
  QStringList gathered;
  Depart depart{context, opener};
  Aide aide{context};
  Affichage affichage{context, gathered, aide};
  Selections selections{context, gathered};
  Ajout ajout{context};

  QWidget* screen(const QString& name) {
    for (QWidget* s : std::initializer_list<QWidget*>{&depart, &affichage, &selections, &ajout, &aide})
      if (s->objectName() == name) return s;
    return nullptr;
  }
};

// Whether a widget is what the table says the control is.
bool isKind(QWidget* widget, const QString& kind) {
  if (kind == u"picture") return qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->pixmap().isNull();
  if (kind == u"label") return qobject_cast<QLabel*>(widget) && qobject_cast<QLabel*>(widget)->pixmap().isNull();
  if (kind == u"zone") return qobject_cast<ClickLabel*>(widget) && qobject_cast<ClickLabel*>(widget)->text().isEmpty();
  if (kind == u"check") return qobject_cast<QCheckBox*>(widget);
  if (kind == u"line") return qobject_cast<QLineEdit*>(widget);
  if (kind == u"edit") return qobject_cast<QPlainTextEdit*>(widget);
  if (kind == u"bar") return qobject_cast<QProgressBar*>(widget);
  return kind == u"outline";
}

}  // namespace

class TestLayout : public QObject {
  Q_OBJECT

 private slots:
  // Each screen is built from its table: its size, and every control the table lists at
  // its place (a caption sized to its text may only grow around it), of its kind, in its
  // font and colour, worded as the table says; and the screen has no named control the
  // table lacks.
  void screensFollowTheirTables_data() {
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"depart", "affichage", "selections", "ajout", "aide"}) QTest::newRow(screen) << screen;
  }
  void screensFollowTheirTables() {
    QFETCH(QString, screen);
    Screens screens;
    QWidget* built = screens.screen(screen);
    QVERIFY(built);
    const layout::Form& form = layout::Form::of(screen);
    QCOMPARE(built->size(), form.size());
    QVERIFY(!form.controls().empty());

    QStringList listed;
    for (const layout::Control& control : form.controls()) {
      listed.append(control.name);
      const QList<QWidget*> found = built->findChildren<QWidget*>(control.name);
      QVERIFY2(found.size() == 1, qPrintable(control.name));
      QWidget* widget = found.first();
      QVERIFY2(isKind(widget, control.kind), qPrintable(control.name + u' ' + control.kind));
      if (control.fit)
        QVERIFY2(widget->geometry().contains(control.rect), qPrintable(control.name));
      else
        QCOMPARE(widget->geometry(), control.rect);
      if (!control.font.isEmpty()) QCOMPARE(widget->font(), look::font(control));
      if (!control.colour.isEmpty() && control.kind != u"outline")
        QCOMPARE(widget->palette().color(QPalette::WindowText), look::colour(control.colour));
      if (!control.toolTip.isEmpty()) QCOMPARE(widget->toolTip(), control.toolTip);
      if (control.kind == u"label") QCOMPARE(qobject_cast<QLabel*>(widget)->text(), control.text);
    }
    for (QWidget* child : built->findChildren<QWidget*>()) {
      const QString name = child->objectName();
      if (name.isEmpty() || name.startsWith(u"qt_") || child->parentWidget() != built) continue;
      QVERIFY2(listed.contains(name), qPrintable(name));
    }
  }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
