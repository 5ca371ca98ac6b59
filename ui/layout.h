// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <vector>

// The place of every control, one table per screen: `ui/layouts/<screen>.json`, compiled
// into the program. The screens build their controls from it; the art tool draws its
// mock-ups from it; the asset test checks the pictures against it; the acceptance test
// finds the controls through it. A number is written once, in the table.
//
// A table gives the screen's client size and background picture, then its controls in
// the order they are made (back to front), each with its object name and kind:
//   picture  a picture at its natural size, whose rect is that size
//   label    a transparent caption (clickable or not)
//   zone     an invisible click zone over a plate painted into the background
//   outline  a frame drawn on the background
//   check, line, edit, bar   a check box, a one-line and a multi-line text box, a progress bar
// and, as they apply, its picture, text, tooltip, font ("small", "medium", "large", and
// bold), colour ("#rrggbb", or "windowText" and "buttonText" for the system's), alignment
// ("left", "hcenter", "right", "top", "vcenter", "center", "left top" when none is given),
// word wrap, "fit" (a caption that grows to its text), border colour, a border shown at
// rest ("bordered") and "hidden" at first.
namespace layout {

struct Control {
  QString name;
  QString kind;
  QRect rect;
  QString picture;
  QString text;
  QString toolTip;
  QString font;
  bool bold = false;
  QString colour;
  QString align;
  bool wrap = false;
  bool fit = false;
  QString border;
  bool bordered = false;
  bool hidden = false;
};

class Form {
 public:
  // The table of a screen by its object name ("depart", "affichage"...), read once.
  static const Form& of(const QString& screen);
  // A table from its text; an unreadable one has no controls.
  static Form parse(const QByteArray& json);

  QSize size() const { return size_; }
  const QString& background() const { return background_; }
  const std::vector<Control>& controls() const { return controls_; }
  // The control of that name; a name the table lacks gives an empty control, with a
  // warning.
  const Control& operator[](QStringView name) const;

 private:
  QSize size_;
  QString background_;
  std::vector<Control> controls_;
};

}  // namespace layout
