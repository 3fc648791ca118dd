/*
 * Converts the editor's text into the session's lines and stops a check at the first character the
 * code page cannot hold, reporting it through the session's error calls.
 */
#include "ide/editor/check_command.h"

#include <QString>

#include "checker/check_command.h"
#include "report/reporter.h"
#include "ide/editor/editor_text.h"

namespace kyps::ide {
namespace {

void reportUnrepresentable(Session& s, const Unrepresentable& u)
{
  // The previous error is cleared first; the new one spans one character at the problem's line and
  // column.
  RunCommand(s, [&] {
    ClearError(s);
    CreateError(s, u.line, u.column, 1, CP("Μη-έγκυρος χαρακτήρας."),
                CP("Ο χαρακτήρας με κωδικό ") + CodePointName(u.codePoint).toStdString() +
                    CP(" δεν υπάρχει στην ελληνική κωδικοσελίδα Windows-1253 και δεν μπορεί να "
                       "χρησιμοποιηθεί σε πρόγραμμα."),
                CP("Σβήστε τον υπογραμμισμένο χαρακτήρα και γράψτε τον ξανά από το πληκτρολόγιο."));
  });
}

}  // namespace

bool TakeEditorText(Session& s, const QString& editorText)
{
  EngineLines converted = ToEngineLines(editorText);
  s.code = std::move(converted.lines);
  // The session's lines are replaced even when problems are found, and only the first problem is
  // reported.
  if (converted.problems.empty()) return true;
  s.run.CheckPassed = false;
  reportUnrepresentable(s, converted.problems.front());
  return false;
}

bool CheckEditorText(Session& s, const QString& editorText)
{
  // The engine's check runs only when the conversion found no problem.
  return TakeEditorText(s, editorText) && Elegxos_Action(s);
}

}  // namespace kyps::ide
