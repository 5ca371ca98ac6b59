// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collection/catalogue.h"

#include <array>

namespace catalogue {
namespace {

// Each module has three wordings: the opening title, the phrase used in the text of the day, and
// the article-less name for the selections screen. Each is a null-terminated UTF-16 literal that
// fromUtf16 reads up to its terminator.
struct ModuleRow {
  const char16_t* title;
  const char16_t* dayPhrase;
  const char16_t* extractedFrom;
};

// Row m is module m, so the row's position is also the module's digit tag from moduleDigit. An
// extra row does not compile, because the array size is fixed at kModuleCount.
constexpr std::array<ModuleRow, kModuleCount> kModules{{
    {u"Le Farfelume des Elèves", u"le Farfelume des Elèves", u"Farfelume des Eleves"},
    {u"Le Farfelume des Enseignants", u"le Farfelume des Enseignants", u"Farfelume des Enseignants"},
    {u"Le Farfelume de l'Uniforme", u"le Farfelume de l'Uniforme", u"Farfelume de l'Uniforme"},
    {u"Le Farfelume des Blouses Blanches", u"le Farfelume en Blouse Blanche", u"Farfelume des Blouses Blanches"},
    {u"Le Farfelume de l'Administration", u"le Farfelume Administratif", u"Farfelume de l'Administration"},
    {u"Le Farfelume de la Presse", u"le Farfelume de la Presse", u"Farfelume de la Presse"},
    {u"Le Farfelume Divers", u"le Farfelume Divers", u"Farfelume Divers"},
}};

// Indexed by start-menu entry. Entries 0..6 follow the module order of kModules, and 7..9 have no
// module row. Inside a comment, a lone CR (kLineBreak) starts the second line.
constexpr std::array<const char16_t*, kMenuEntryCount> kComments{{
    u"Si nos enseignants divaguent parfois, que dire de leurs élèves ?\r"
    u"Leurs connaissances sont ici très ... personnelles !",
    u"Nos enseignants ont le sens de l'humour ...\r"
    u"Certains se sont déchaînés pour notre plus grand bonheur !",
    u"Militaires, policiers, douaniers ... une véritable armée du rire !\r"
    u"Pensez-y la prochaine fois que vous les croiserez !",
    u"Médecins, vétérinaires... n'assument pas toujours leurs propos ! "
    u"Mais ... le rire n'est-il pas le meilleur des remèdes ?",
    u"Ah ... Fisc, Sécurité Sociale, Assurances... quelle poésie ...\r"
    u"En attente de régularisation de votre dossier, lisez donc leur prose !",
    u"Les nouvelles ne sont pas toujours très fraîches !\r"
    u"Les titres et commentaires des journaux nous laissent dubitatifs...",
    u"Entretiens d'embauche, modes d'emploi, procès, mots d'excuse...\r"
    u"Un florilège de sourires pêle-mêle !",
    u"Les bêtises que vous avez sélectionnées dans les différents farfelumes.",
    u"Rechercher un mot ou une phrase dans l'ensemble des modules.",
    u"Vous pouvez ajouter ou effacer vos propres textes dans ce module.",
}};

// at() makes a module outside 0..6 throw std::out_of_range instead of reading past the table. This
// is the only range check behind the three wording functions below.
const ModuleRow& row(int module) { return kModules.at(static_cast<std::size_t>(module)); }

}  // namespace

// Each call builds a new QString from the static literal.
QString moduleTitle(int module) { return QString::fromUtf16(row(module).title); }
QString dayPhrase(int module) { return QString::fromUtf16(row(module).dayPhrase); }
QString extractedFromTitle(int module) { return QString::fromUtf16(row(module).extractedFrom); }

// The assertion only holds in debug builds. Otherwise the arithmetic goes on, so module 7 gives
// '7', which moduleOfDigit then maps to no module. Example: module 5 gives u'0' + 5 = '5'.
QChar moduleDigit(int module) {
  Q_ASSERT(module >= 0 && module < kModuleCount);
  return QChar(u'0' + module);
}

// The subtraction works on the raw code unit. Characters below '0' give negative values and are
// rejected. '7' gives 7, which fails the upper bound, and 'A' (0x41) gives 17, so neither names a
// module.
std::optional<int> moduleOfDigit(QChar digit) {
  const int value = digit.unicode() - u'0';
  if (value >= 0 && value < kModuleCount) return value;
  return std::nullopt;
}

// at() throws for an entry outside 0..9.
QString menuComment(int entry) { return QString::fromUtf16(kComments.at(static_cast<std::size_t>(entry))); }

}  // namespace catalogue
