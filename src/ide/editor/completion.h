#pragma once
// The words that Ctrl+Space offers: the keywords and built-in names, each in
// capitals and in accented lower case, and the names the program declares.
#include <QList>
#include <QString>
#include <QStringList>

namespace kyps::ide {

enum class NameKind { Keyword, Variable, Constant, Procedure, Function };

struct CompletionWord {
  QString word;
  NameKind kind = NameKind::Keyword;
  bool operator==(const CompletionWord&) const = default;
};

const QStringList& KeywordCompletions();

// Constants (ΣΤΑΘΕΡΕΣ), variables and arrays (ΜΕΤΑΒΛΗΤΕΣ, parameters
// excluded), procedures and functions, in the order the program declares
// them, each once however often its name is spelled.
QList<CompletionWord> DeclaredNames(const QStringList& lines);

}  // namespace kyps::ide
