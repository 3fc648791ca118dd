#pragma once
// The statement templates of the "Εισαγωγή" page: whole structures ("Δομές")
// and single statements and words ("Εντολές"), inserted at the caret of the
// program editor, re-indented, with the caret left where the pupil types next.
// Each insertion is one undo step.
#include <QList>
#include <QString>
#include <QStringList>

namespace kyps::ide {

class CodeEditor;

struct StructureTemplate {
  QStringList lines;
  QString caretAfter;  // the keyword the caret follows on the first line
};
const QList<StructureTemplate>& StructureTemplates();

// What an "Εντολές" entry puts before and after its text.
enum class Joint { Line, Space, None };
struct StatementTemplate {
  QString shown;  // indented to suggest structure; inserted trimmed
  Joint prefix;
  Joint suffix;
};
const QList<StatementTemplate>& StatementTemplates();

void InsertStructure(CodeEditor& editor, int entry);
void InsertStatement(CodeEditor& editor, int entry);

// Re-indents the editor's program, writing back only the changed lines.
void ReindentEditor(CodeEditor& editor);

}  // namespace kyps::ide
