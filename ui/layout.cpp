#include "ui/layout.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace layout {
namespace {

QRect rectOf(const QJsonValue& value) {
  const QJsonArray a = value.toArray();
  return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()};
}

Control controlOf(const QJsonObject& o) {
  Control c;
  c.name = o.value(u"name").toString();
  c.kind = o.value(u"kind").toString();
  c.rect = rectOf(o.value(u"rect"));
  c.picture = o.value(u"picture").toString();
  c.text = o.value(u"text").toString();
  c.toolTip = o.value(u"toolTip").toString();
  c.font = o.value(u"font").toString();
  c.bold = o.value(u"bold").toBool();
  c.colour = o.value(u"colour").toString();
  c.align = o.value(u"align").toString();
  c.wrap = o.value(u"wrap").toBool();
  c.fit = o.value(u"fit").toBool();
  c.border = o.value(u"border").toString();
  c.bordered = o.value(u"bordered").toBool();
  c.hidden = o.value(u"hidden").toBool();
  return c;
}

}  // namespace

Form Form::parse(const QByteArray& json) {
  const QJsonObject table = QJsonDocument::fromJson(json).object();
  Form form;
  const QJsonArray size = table.value(u"size").toArray();
  form.size_ = QSize(size.at(0).toInt(), size.at(1).toInt());
  form.background_ = table.value(u"background").toString();
  for (const QJsonValue& control : table.value(u"controls").toArray())
    form.controls_.push_back(controlOf(control.toObject()));
  return form;
}

const Form& Form::of(const QString& screen) {
  static QHash<QString, Form> forms;
  auto found = forms.find(screen);
  if (found == forms.end()) {
    QFile file(QStringLiteral(":/ui/layouts/%1.json").arg(screen));
    if (!file.open(QIODevice::ReadOnly)) qWarning("No layout table for the screen %s", qUtf8Printable(screen));
    found = forms.insert(screen, parse(file.readAll()));
  }
  return *found;
}

const Control& Form::operator[](QStringView name) const {
  for (const Control& control : controls_)
    if (control.name == name) return control;
  qWarning("The layout table has no control %s", qUtf8Printable(name.toString()));
  static const Control none;
  return none;
}

}  // namespace layout
