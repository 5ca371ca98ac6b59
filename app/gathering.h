#pragma once

#include "collection/marksfile.h"

#include <QString>
#include <QStringList>

#include <optional>

class Collection;
class DataFolder;
struct Routines;

// The two ways the start screen fills the gathered list that the selections screen shows.
// Each entry is the module digit followed directly by the text, ordered by module, then
// by text number.
namespace gathering {

// Every marked text of every module. Only the value 1 marks a text; entry 0 of a marks
// file belongs to no text and is not looked at. `chemin_selection` ends on module 6's file.
QStringList gatherMarks(const Collection& collection, const DataFolder& datas, Routines& routines,
                        MarksFile::GatherBuffer& buffer);

// The search text, spaces (and only spaces) trimmed from both ends, in lower case; none
// when nothing is left.
std::optional<QString> searchTerm(const QString& answer);
// Every text whose lower-case form contains `term`, once each. The comparison ignores
// case but not accents.
QStringList search(const Collection& collection, const QString& term);

QString searchDialogTitle();
QString searchDialogPrompt();
QString noMatchTitle();
QString noMatchPrompt(const QString& term);
QString noSelectionTitle();
QString noSelectionPrompt();

}  // namespace gathering
