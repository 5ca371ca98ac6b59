// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/fontcontrols.h"

#include "core/context.h"
#include "core/savereport.h"
#include "ui/clicklabel.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/outline.h"

#include <QLabel>
#include <QShortcut>

namespace fontchoice {

// Worked through: index 3 of 5 gives 2; index 0 gives -1, so 4; index 7 of 5 gives 6, past the
// end, so 4; a count of 0 gives 0.
int previousIndex(int index, int count) {
  if (count <= 0) return 0;
  const int before = index - 1;
  return (before < 0 || before > count - 1) ? count - 1 : before;
}

// Worked through: index 3 of 5 gives 4; index 4 gives 5, past the end, so 0; index 9 also gives 0;
// a count of 0 always gives 0.
int nextIndex(int index, int count) {
  const int after = index + 1;
  return (after < 0 || after > count - 1) ? 0 : after;
}

QFont typeface(const QString& name) {
  QFont font(name);
  font.setPointSizeF(kPointSize);
  font.setBold(true);
  font.setItalic(false);
  return font;
}

}  // namespace fontchoice

// The controls are children of the host and this object is parented to it, so all go with the
// host; each pair of controls is wired to the same slot.
FontControls::FontControls(QWidget& host, Context& context, QLabel& text, const layout::Form& form)
    : QObject(&host), context_(context), text_(text) {
  look::label(&host, form[u"label_choix_fonte"]);
  new Outline(&host, form[u"Shape1"]);
  ClickLabel* fonte_moins = look::pictureButton(&host, form[u"fonte_moins"]);
  nom_fonte_ = look::caption(&host, form[u"nom_fonte"]);
  ClickLabel* fonte_plus = look::pictureButton(&host, form[u"fonte_plus"]);
  ClickLabel* label_fonte_moins = look::caption(&host, form[u"label_fonte_moins"]);
  ClickLabel* fonte_normale = look::caption(&host, form[u"fonte_normale"]);
  ClickLabel* Label_fonte_plus = look::caption(&host, form[u"Label_fonte_plus"]);

  for (ClickLabel* control : {fonte_moins, label_fonte_moins})
    connect(control, &ClickLabel::clicked, this, &FontControls::previous);
  for (ClickLabel* control : {fonte_plus, Label_fonte_plus})
    connect(control, &ClickLabel::clicked, this, &FontControls::next);
  for (ClickLabel* control : {fonte_normale, nom_fonte_})
    connect(control, &ClickLabel::clicked, this, &FontControls::readable);

  connect(new QShortcut(keys::previousFont(), &host), &QShortcut::activated, this, &FontControls::previous);
  connect(new QShortcut(keys::nextFont(), &host), &QShortcut::activated, this, &FontControls::next);
  connect(new QShortcut(keys::readableFont(), &host), &QShortcut::activated, this, &FontControls::readable);
}

void FontControls::setTypeface(const QString& name) {
  text_.setFont(fontchoice::typeface(name));
  // The name shown is read back from the text's font, the same value preferences() stores.
  nom_fonte_->setText(text_.font().family());
}

void FontControls::apply(const DisplayPreferences& stored) {
  setTypeface(stored.fontName);
  indice_fonte_ = stored.fontIndex;
}

DisplayPreferences FontControls::preferences() const { return {text_.font().family(), indice_fonte_}; }

void FontControls::loadStored() {
  // Cleared before reading so a problem from an earlier entry does not carry over; store hands the
  // value read here to the report.
  readProblem_ = storedfile::Problem::None;
  apply(PreferencesFile(context_.datas.preferencesFile()).read(&readProblem_));
}

void FontControls::store(SaveReport& report) const {
  const QString path = context_.datas.preferencesFile();
  report.save(SaveReport::What::Typeface, path, readProblem_,
              [&](storedfile::Problem* problem) { return PreferencesFile(path).write(preferences(), problem); });
}

void FontControls::previous() { step(fontchoice::previousIndex); }

void FontControls::next() { step(fontchoice::nextIndex); }

void FontControls::step(int (*move)(int index, int count)) {
  // The installed fonts are asked for at each step, so fonts added or removed while the screen is
  // open are seen.
  const QStringList families = context_.platform.fonts.families();
  indice_fonte_ = static_cast<qint16>(move(indice_fonte_, int(families.size())));
  // With no fonts the move gives 0, which is not below a size of 0, so the typeface stays as it
  // is; the click still sounds.
  if (indice_fonte_ < families.size()) setTypeface(families.at(indice_fonte_));
  context_.sons.clickSound();
}

void FontControls::readable() {
  // The cursor goes back to 0 though the readable typeface is chosen by name, so a following
  // `next` gives the second installed font and `previous` the last.
  indice_fonte_ = 0;
  setTypeface(QString::fromUtf16(DisplayPreferences::kReadableFont));
  context_.sons.clickSound();
}
