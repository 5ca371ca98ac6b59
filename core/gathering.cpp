// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/gathering.h"

#include "collection/catalogue.h"
#include "collection/collection.h"
#include "collection/datafolder.h"
#include "core/routines.h"
#include "core/spaces.h"

#include <string_view>

namespace gathering {

// Builds the gathered list in two ways. gatherMarks reads each module's marks file into the
// caller's buffer and keeps the texts marked 1. SearchTexts is built once from the collection:
// every text lowered into one byte string, with an end offset and a gathered-list entry per text.
// find then scans each text's slice with a plain byte search. The remaining functions give the
// dialogs' fixed wording.
QStringList gatherMarks(const Collection& collection, const DataFolder& datas, Routines& routines,
                        MarksFile::GatherBuffer& buffer) {
  QStringList gathered;
  for (int m = 0; m < catalogue::kModuleCount; ++m) {
    // The path stays in `routines` after the loop, so it holds the last module's file.
    routines.chemin_selection = datas.marksFile(m);
    MarksFile(routines.chemin_selection).readForGathering(buffer);
    const QString digit(catalogue::moduleDigit(m));
    // Buffer slot j holds text j - 1's mark and slot 0 belongs to no text. Only kGatherEntries - 1
    // texts per module can be read, whatever the collection holds.
    const int count = std::min(collection.count(m), MarksFile::kGatherEntries - 1);
    for (int j = 1; j <= count; ++j)
      if (buffer[static_cast<std::size_t>(j)] == 1) gathered.append(digit + collection.text(m, j - 1));
  }
  return gathered;
}

std::optional<QString> searchTerm(const QString& answer) {
  const QStringView term = trimSpaces(answer);
  if (term.isEmpty()) return std::nullopt;
  return term.toString().toLower();
}

namespace {

// Encodes one unit the UTF-8 way, without joining surrogate pairs. For example, é (0xE9) gives
// 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9. A lead byte never looks like a continuation byte, so a
// byte match can only start on a unit.
void appendUnit(char16_t u, std::string& bytes) {
  if (u < 0x80) {
    bytes += char(u);
  } else if (u < 0x800) {
    bytes += char(0xC0 | (u >> 6));
    bytes += char(0x80 | (u & 0x3F));
  } else {
    bytes += char(0xE0 | (u >> 12));
    bytes += char(0x80 | ((u >> 6) & 0x3F));
    bytes += char(0x80 | (u & 0x3F));
  }
}

// Every unit lowers on its own to one unit, except the halves of a surrogate pair and the
// capital I with a dot, whose lower-case form is two units.
bool lowersUnitByUnit(QStringView text) {
  for (const QChar c : text)
    if (c.isSurrogate() || c.unicode() == 0x0130) return false;
  return true;
}

}  // namespace

SearchTexts::SearchTexts(const Collection& collection) {
  qsizetype units = 0;
  for (int m = 0; m < catalogue::kModuleCount; ++m)
    for (const QString& text : collection.texts(m)) units += text.size();
  // This only reserves space and the string still grows past it. For example, 1000 units reserve
  // 1250 bytes.
  lowered_.reserve(std::size_t(units + units / 4));  // accented letters take two bytes
  ends_.reserve(std::size_t(collection.totalCount()));
  entries_.reserve(collection.totalCount());
  for (int m = 0; m < catalogue::kModuleCount; ++m) {
    const QString digit(catalogue::moduleDigit(m));
    for (const QString& text : collection.texts(m)) {
      appendLowered(text, lowered_);
      // Text i ends here; the next text starts at this offset. Text 0 starts at 0.
      ends_.push_back(lowered_.size());
      // This is kept in the same order as ends_, so a match's index picks its entry.
      entries_.append(digit + text);
    }
  }
}

QStringList SearchTexts::find(const QString& term) const {
  std::string needle;
  // The term is encoded as given, not lowered. It matches only when it is already in lower case,
  // as searchTerm returns it.
  appendUnits(term, needle);
  // Positions first, so the list is allocated once.
  std::vector<qsizetype> matches;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < ends_.size(); ++i) {
    // Each text is searched in its own slice, so no match spans two texts. An empty needle is
    // found in every text.
    if (std::string_view(lowered_.data() + begin, ends_[i] - begin).find(needle) != std::string_view::npos)
      matches.push_back(qsizetype(i));
    begin = ends_[i];
  }
  QStringList found;
  found.reserve(qsizetype(matches.size()));
  for (const qsizetype i : matches) found.append(entries_[i]);
  return found;
}

void SearchTexts::appendUnits(QStringView text, std::string& bytes) {
  for (const QChar c : text) appendUnit(c.unicode(), bytes);
}

void SearchTexts::appendLowered(QStringView text, std::string& bytes) {
  // Here a unit-by-unit lowering could differ from QString::toLower(), so the whole text is
  // lowered at once.
  if (!lowersUnitByUnit(text)) {
    appendUnits(text.toString().toLower(), bytes);
    return;
  }
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x80)
      appendUnit(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u, bytes);
    else
      appendUnit(char16_t(QChar::toLower(char32_t(u))), bytes);
  }
}

QString searchDialogTitle() { return QStringLiteral("Rechercher un mot ou une expression"); }

QString searchDialogPrompt() {
  return QStringLiteral(
      "Entrez dans la case ci-dessous le texte de votre recherche. La recherche s'effectuera dans "
      "l'ensemble des modules du Devov Farfelume.");
}

QString noMatchTitle() { return QStringLiteral("Recherche infructueuse"); }

QString noMatchPrompt(const QString& term) {
  // \r is the line break the dialog shows.
  return QStringLiteral("Le texte\r'") + term + QStringLiteral("'\r est introuvable !");
}

QString noSelectionTitle() { return QStringLiteral("Aucune sélection"); }

QString noSelectionPrompt() { return QStringLiteral("Vous n'avez encore effectué aucune sélection !"); }

}  // namespace gathering
