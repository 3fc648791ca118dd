/*
 * The templates of the two insertion lists and their insertion into a CodeEditor. Each insertion
 * runs inside one undo action. It places the caret on a line of its own or after a blank as the
 * template asks, then inserts the text. It then re-indents the whole program through the engine's
 * IndentCode and sets the caret where typing continues.
 */
#include "ide/editor/templates.h"

#include "core/preparation.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/editor_text.h"

namespace kyps::ide {
namespace {

QString u(const char* utf8)
{
  return QString::fromUtf8(utf8);
}

// The Repeat structure leaves the caret on its empty body line instead.
constexpr int kRepeatEntry = 8;

bool lineIsBlank(const CodeEditor& editor, int line)
{
  return IsBlank(editor.text(line));
}

int lineLength(const CodeEditor& editor, int line)
{
  QString text = editor.text(line);
  while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
  return static_cast<int>(text.size());
}

int caretLine(const CodeEditor& editor)
{
  int line = 0, index = 0;
  editor.getCursorPosition(&line, &index);
  return line;
}

// Typing at a caret beyond the end of its line pads the line first.
void insertAtCaret(CodeEditor& editor, const QString& text)
{
  const int line = caretLine(editor);
  // caretColumn may lie past the line's end: at column 10 of a 6-character line, 4 blanks are
  // prepended and insertion starts at column 6, so the text lands where the caret showed.
  const int column = editor.caretColumn();
  const int length = lineLength(editor, line);
  QString padded = text;
  if (column > length) {
    padded.prepend(QString(column - length, QLatin1Char(' ')));
    editor.setCursorPosition(line, length);
  }
  editor.replaceSelectedText(padded);
}

// A line break at the end of the caret's line; the caret starts the new line.
void breakAfterCaretLine(CodeEditor& editor)
{
  const int line = caretLine(editor);
  editor.setCursorPosition(line, lineLength(editor, line));
  editor.replaceSelectedText(QStringLiteral("\n"));
}

void startInsertion(CodeEditor& editor)
{
  editor.beginUndoAction();
  // The callers close this undo action with endUndoAction, so an insertion undoes in one step. An
  // empty editor first gets one blank with the caret before it.
  if (editor.text().isEmpty()) {
    editor.setText(QStringLiteral(" "));
    editor.setCursorPosition(0, 0);
  }
}

}  // namespace

const QList<StructureTemplate>& StructureTemplates()
{
  // Each entry holds its lines (empty ones are blank lines) and the word the caret follows; an
  // entry's index is its row in the structure list.
  static const QList<StructureTemplate> list = {
      {{u("ΠΡΟΓΡΑΜΜΑ"), {}, u("ΑΡΧΗ"), {}, u("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ")}, u("ΠΡΟΓΡΑΜΜΑ")},
      {{u("ΑΝ  ΤΟΤΕ"), {}, u("ΤΕΛΟΣ_ΑΝ")}, u("ΑΝ")},
      {{u("ΑΝ  ΤΟΤΕ"), {}, u("ΑΛΛΙΩΣ"), {}, u("ΤΕΛΟΣ_ΑΝ")}, u("ΑΝ")},
      {{u("ΑΝ  ΤΟΤΕ"), {}, u("ΑΛΛΙΩΣ_ΑΝ  ΤΟΤΕ"), {}, u("ΑΛΛΙΩΣ"), {}, u("ΤΕΛΟΣ_ΑΝ")}, u("ΑΝ")},
      {{u("ΕΠΙΛΕΞΕ "), u("ΠΕΡΙΠΤΩΣΗ "), {}, u("ΠΕΡΙΠΤΩΣΗ "), {}, u("ΠΕΡΙΠΤΩΣΗ "), {}, u("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ")},
       u("ΕΠΙΛΕΞΕ")},
      {{u("ΓΙΑ  ΑΠΟ  ΜΕΧΡΙ "), {}, u("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")}, u("ΓΙΑ")},
      {{u("ΓΙΑ  ΑΠΟ  ΜΕΧΡΙ  ΜΕ ΒΗΜΑ "), {}, u("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")}, u("ΓΙΑ")},
      {{u("ΟΣΟ  ΕΠΑΝΑΛΑΒΕ"), {}, u("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")}, u("ΟΣΟ")},
      {{u("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"), {}, u("ΜΕΧΡΙΣ_ΟΤΟΥ ")}, {}},
      {{u("ΔΙΑΔΙΚΑΣΙΑ "), {}, u("ΑΡΧΗ"), {}, u("ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ")}, u("ΔΙΑΔΙΚΑΣΙΑ")},
      {{u("ΣΥΝΑΡΤΗΣΗ "), {}, u("ΑΡΧΗ"), {}, u("ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ")}, u("ΣΥΝΑΡΤΗΣΗ")},
  };
  return list;
}

const QList<StatementTemplate>& StatementTemplates()
{
  using J = Joint;
  // Each entry says how the text joins what comes before and after it: on a line of its own
  // (Line), with one blank (Space), or directly (None). Leading blanks of the shown text are
  // trimmed on insertion.
  static const QList<StatementTemplate> list = {
      {u("ΠΡΟΓΡΑΜΜΑ "), J::Line, J::Space},
      {u("  ΑΡΧΗ"), J::Line, J::Line},
      {u("  ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ "), J::Line, J::Space},
      {u("ΣΤΑΘΕΡΕΣ"), J::Line, J::Line},
      {u("ΜΕΤΑΒΛΗΤΕΣ"), J::Line, J::Line},
      {u("  ΑΚΕΡΑΙΕΣ: "), J::Line, J::Space},
      {u("  ΠΡΑΓΜΑΤΙΚΕΣ: "), J::Line, J::Space},
      {u("  ΧΑΡΑΚΤΗΡΕΣ: "), J::Line, J::Space},
      {u("  ΛΟΓΙΚΕΣ: "), J::Line, J::Space},
      {u("ΓΡΑΨΕ "), J::Line, J::Space},
      {u("ΔΙΑΒΑΣΕ "), J::Line, J::Space},
      {u("ΑΝ "), J::Line, J::Space},
      {u("  ΤΟΤΕ "), J::Space, J::Line},
      {u("  ΑΛΛΙΩΣ_ΑΝ "), J::Line, J::Space},
      {u("  ΑΛΛΙΩΣ"), J::Line, J::Line},
      {u("  ΤΕΛΟΣ_ΑΝ"), J::Line, J::Line},
      {u("ΕΠΙΛΕΞΕ "), J::Line, J::Space},
      {u("  ΠΕΡΙΠΤΩΣΗ "), J::Line, J::Space},
      {u("  ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"), J::Line, J::Line},
      {u("  ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"), J::Line, J::Line},
      {u("ΓΙΑ "), J::Line, J::Space},
      {u("  ΑΠΟ "), J::Space, J::Space},
      {u("  ΜΕΧΡΙ "), J::Space, J::Space},
      {u("  ΜΕ ΒΗΜΑ "), J::Space, J::Space},
      {u("  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"), J::Line, J::Line},
      {u("ΟΣΟ "), J::Line, J::Space},
      {u("  ΕΠΑΝΑΛΑΒΕ"), J::Space, J::Line},
      {u("  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"), J::Line, J::Line},
      {u("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"), J::Line, J::Line},
      {u("  ΜΕΧΡΙΣ_ΟΤΟΥ "), J::Line, J::Space},
      {u("ΚΑΛΕΣΕ "), J::Line, J::Space},
      {u("ΔΙΑΔΙΚΑΣΙΑ "), J::Line, J::Space},
      {u("  ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ "), J::Line, J::Line},
      {u("ΣΥΝΑΡΤΗΣΗ "), J::Line, J::Space},
      {u("  : ΑΚΕΡΑΙΑ"), J::Space, J::Line},
      {u("  : ΠΡΑΓΜΑΤΙΚΗ"), J::Space, J::Line},
      {u("  : ΧΑΡΑΚΤΗΡΑΣ"), J::Space, J::Line},
      {u("  : ΛΟΓΙΚΗ"), J::Space, J::Line},
      {u("DIV "), J::Space, J::Space},
      {u("MOD "), J::Space, J::Space},
      {u("ΗΜ("), J::None, J::None},
      {u("ΣΥΝ("), J::None, J::None},
      {u("ΕΦ("), J::None, J::None},
      {u("Τ_Ρ("), J::None, J::None},
      {u("ΛΟΓ("), J::None, J::None},
      {u("Ε("), J::None, J::None},
      {u("Α_Μ("), J::None, J::None},
      {u("Α_Τ("), J::None, J::None},
      {u("ΑΛΗΘΗΣ"), J::None, J::None},
      {u("ΨΕΥΔΗΣ"), J::None, J::None},
  };
  return list;
}

void ReindentEditor(CodeEditor& editor)
{
  EngineLines converted = ToEngineLines(editor.text());
  // Lines with characters the code page cannot hold are left alone rather than rewritten without them.
  if (!converted.problems.empty()) return;
  Session scratch;
  scratch.code = converted.lines;
  // IndentCode re-indents a scratch copy; only the lines it changed are replaced in the editor.
  IndentCode(scratch);
  for (size_t i = 0; i < scratch.code.size(); ++i)
    if (scratch.code[i] != converted.lines[i])
      editor.replaceLine(static_cast<int>(i), FromEngine(scratch.code[i]));
}

void InsertStructure(CodeEditor& editor, int entry)
{
  if (entry < 0 || entry >= StructureTemplates().size()) return;
  const StructureTemplate& t = StructureTemplates()[entry];
  startInsertion(editor);
  int line = caretLine(editor);
  // A blank caret line is filled from column 0, and a caret inside a non-blank line moves to a new
  // line after it. At column 0 the structure goes in front, and its trailing line break pushes the
  // old text down.
  if (lineIsBlank(editor, line))
    editor.setCursorPosition(line, 0);
  else if (editor.caretColumn() > 0)
    breakAfterCaretLine(editor);
  const int first = caretLine(editor);
  insertAtCaret(editor, t.lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  ReindentEditor(editor);
  // Entry 8 is ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ, whose caretAfter is empty; the caret goes to the body line, two
  // columns past where ΜΕΧΡΙΣ_ΟΤΟΥ starts.
  if (entry == kRepeatEntry) {
    const int untilLine = first + 2;
    const int p = static_cast<int>(editor.text(untilLine).indexOf(u("ΜΕΧΡΙΣ_ΟΤΟΥ")));
    editor.setCaret(first + 1, p + 2);
  } else {
    // For "ΑΝ  ΤΟΤΕ" at column 0, p is 0 and the caret goes to 0 + 2 + 1 = 3, between the two
    // blanks.
    const int p = static_cast<int>(editor.text(first).indexOf(t.caretAfter));
    editor.setCaret(first, p + static_cast<int>(t.caretAfter.size()) + 1);
  }
  editor.endUndoAction();
}

void InsertStatement(CodeEditor& editor, int entry)
{
  if (entry < 0 || entry >= StatementTemplates().size()) return;
  const StatementTemplate& t = StatementTemplates()[entry];
  startInsertion(editor);
  int line = caretLine(editor);
  if (t.prefix == Joint::Space) {
    // A caret beyond the end of its line stands at the end first.
    const int length = lineLength(editor, line);
    if (editor.caretColumn() > length) editor.setCursorPosition(line, length);
    const int column = editor.caretColumn();
    // The column is at most the line length here, so the character before it exists; a blank is
    // added only when none precedes the caret.
    if (column > 0 && editor.text(line).at(column - 1) != QLatin1Char(' '))
      insertAtCaret(editor, QStringLiteral(" "));
  } else if (t.prefix == Joint::Line) {
    if (lineIsBlank(editor, line)) {
      editor.setCursorPosition(line, 0);
    } else if (editor.caretColumn() > 0) {
      breakAfterCaretLine(editor);
    } else if (t.suffix == Joint::Space) {
      // At the start of a non-blank line the statement gets a line of its own above it.
      editor.replaceSelectedText(QStringLiteral("\n"));
      editor.setCursorPosition(line, 0);
    }
  }
  insertAtCaret(editor, t.shown.trimmed());
  line = caretLine(editor);
  if (t.suffix == Joint::Space) {
    const int column = editor.caretColumn();
    const QString text = editor.text(line);
    // At or past the line's end the test stops before text.at; a blank is added unless one already
    // follows the caret.
    if (column >= lineLength(editor, line) || text.at(column) != QLatin1Char(' '))
      insertAtCaret(editor, QStringLiteral(" "));
  } else if (t.suffix == Joint::Line) {
    insertAtCaret(editor, QStringLiteral("\n"));
  }
  line = caretLine(editor);
  ReindentEditor(editor);
  // Trailing blanks that re-indentation kept do not count.
  QString text = editor.text(line);
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  const int length = static_cast<int>(text.size());
  // For "ΓΡΑΨΕ " inserted on a blank line and left at column 0, the trimmed line has length 5, and
  // the Space suffix puts the caret at 6, after the blank.
  editor.setCaret(line, length + (t.suffix == Joint::Space ? 1 : 0));
  editor.endUndoAction();
}

}  // namespace kyps::ide
