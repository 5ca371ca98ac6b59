/*
 * Builds the list that the selections screen shows, in one of two ways: from the marks file of
 * each module, or by searching the texts of every module. It also supplies the French titles and
 * prompts of the dialogs around these actions. gatherMarks reads one marks file after another
 * through the caller's buffer and routines. searchTerm normalises the user's answer before search
 * compares it with lower-cased texts.
 */
#include "app/gathering.h"

#include "app/routines.h"
#include "collection/catalogue.h"
#include "collection/collection.h"
#include "collection/datafolder.h"

namespace gathering {

QStringList gatherMarks(const Collection& collection, const DataFolder& datas, Routines& routines,
                        MarksFile::GatherBuffer& buffer) {
  QStringList gathered;
  for (int m = 0; m < catalogue::kModuleCount; ++m) {
    routines.chemin_selection = datas.marksFile(m);
    MarksFile(routines.chemin_selection).readForGathering(buffer);
    const QString digit(catalogue::moduleDigit(m));
    // Buffer slot 0 belongs to no text, which leaves kGatherEntries - 1 usable slots. Slot j
    // stands for text j - 1, so when buffer[2] is 1 the module's second text is gathered.
    const int count = std::min(collection.count(m), MarksFile::kGatherEntries - 1);
    for (int j = 1; j <= count; ++j)
      if (buffer[static_cast<std::size_t>(j)] == 1) gathered.append(digit + collection.text(m, j - 1));
  }
  return gathered;
}

std::optional<QString> searchTerm(const QString& answer) {
  qsizetype first = 0;
  // Only U+0020 is trimmed: "  Le Chat  " gives "le chat", while an answer made only of spaces
  // gives none.
  qsizetype last = answer.size();
  while (first < last && answer[first] == u' ') ++first;
  while (last > first && answer[last - 1] == u' ') --last;
  if (first == last) return std::nullopt;
  return answer.sliced(first, last - first).toLower();
}

QStringList search(const Collection& collection, const QString& term) {
  QStringList found;
  for (int m = 0; m < catalogue::kModuleCount; ++m) {
    const QString digit(catalogue::moduleDigit(m));
    for (const QString& text : collection.texts(m))
      if (text.toLower().contains(term)) found.append(digit + text);
  }
  return found;
}

QString searchDialogTitle() { return QStringLiteral("Rechercher un mot ou une expression"); }

QString searchDialogPrompt() {
  return QStringLiteral(
      "Entrez dans la case ci-dessous le texte de votre recherche. La recherche s'effectuera dans "
      "l'ensemble des modules du Devov Farfelume.");
}

QString noMatchTitle() { return QStringLiteral("Recherche infructueuse"); }

QString noMatchPrompt(const QString& term) {
  // Carriage returns serve as line breaks here, as in the program's other prompts.
  return QStringLiteral("Le texte\r'") + term + QStringLiteral("'\r est introuvable !");
}

QString noSelectionTitle() { return QStringLiteral("Aucune sélection"); }

QString noSelectionPrompt() { return QStringLiteral("Vous n'avez encore effectué aucune sélection !"); }

}  // namespace gathering
