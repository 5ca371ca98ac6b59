// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace layout {
namespace {

QRect rectOf(const QJsonValue& value) {
  const QJsonArray a = value.toArray();
  // A missing or shorter array gives zeros for the absent numbers, as does a value that is not an
  // array.
  return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()};
}

// The fields of a control, by their names in the table.
constexpr std::pair<const char16_t*, QString Control::*> kWords[]{
    {u"name", &Control::name},     {u"kind", &Control::kind},       {u"picture", &Control::picture},
    {u"text", &Control::text},     {u"toolTip", &Control::toolTip}, {u"font", &Control::font},
    {u"colour", &Control::colour}, {u"align", &Control::align},     {u"border", &Control::border},
};
constexpr std::pair<const char16_t*, bool Control::*> kFlags[]{
    {u"bold", &Control::bold},         {u"wrap", &Control::wrap},     {u"fit", &Control::fit},
    {u"bordered", &Control::bordered}, {u"hidden", &Control::hidden},
};

Control controlOf(const QJsonObject& o) {
  Control c;
  c.rect = rectOf(o.value(u"rect"));
  // Reads every field through its member pointer. A key the object lacks leaves the string empty
  // and the flag false.
  for (const auto& [key, field] : kWords) c.*field = o.value(key).toString();
  for (const auto& [key, field] : kFlags) c.*field = o.value(key).toBool();
  return c;
}

}  // namespace

Form Form::parse(const QByteArray& json) {
  // Text that is not a JSON object yields an empty object, so the form gets a 0 × 0 size, no
  // background and no controls.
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
  // Parsed forms stay here for the whole run. A screen whose file cannot be opened is warned about
  // once and cached with the empty form that an empty read gives.
  static QHash<QString, Form> forms;
  auto found = forms.find(screen);
  if (found == forms.end()) {
    // For example, "depart" is read from ":/ui/layouts/depart.json".
    QFile file(QStringLiteral(":/ui/layouts/%1.json").arg(screen));
    if (!file.open(QIODevice::ReadOnly)) qWarning("No layout table for the screen %s", qUtf8Printable(screen));
    found = forms.insert(screen, parse(file.readAll()));
  }
  return *found;
}

const Control& Form::operator[](QStringView name) const {
  // A linear search in table order: with two controls of one name, the first is returned.
  for (const Control& control : controls_)
    if (control.name == name) return control;
  qWarning("The layout table has no control %s", qUtf8Printable(name.toString()));
  // One shared default control, with empty strings, a null rectangle and every flag false, answers
  // every missing name.
  static const Control none;
  return none;
}

}  // namespace layout
