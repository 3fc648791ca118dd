/*
 * Carries out ΔΙΑΒΑΣΕ. BeginRead finds the variable the row names and puts the console into its
 * waiting state. With the data option on, it also takes the next value from the data text at once.
 * Otherwise ConfirmInput later takes the text the user typed. Both paths turn the text into its
 * stored form with AcceptedValue and, on success, store it through accept, which ends the wait and
 * restores the saved status. A wrong data value stops the run with an error table, while a wrong
 * typed value only shows a balloon and the wait goes on. DataReadPosition (1-based) carries over
 * between reads, so successive reads walk through the data text.
 */
#include "input.h"

#include "report/markup.h"
#include "report/reporter.h"
#include "console.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "evaluation.h"
#include "expr/values.h"
#include "input_values.h"
#include "run_control.h"
#include "run_errors.h"
#include "variable_store.h"

namespace kyps {
namespace {

// The variable and its type that the awaited input is for.
struct AwaitedInput {
  Text designator;  // "α", "Π[3]"
  Text type;        // plural type word
};

// The variable of the ΔΙΑΒΑΣΕ row r; false when an index handed a call over.
bool awaited(Session& s, int r, AwaitedInput& in)
{
  const StrucRow2& row = s.StrucTable2[r];
  // The position handed on is the command word's length plus the number p3 holds, or 0 when p3
  // holds no integer.
  const int at = static_cast<int>(ReadInteger(row.p3).value_or(0)) + static_cast<int>(row.Cmd.size());
  const Text* designator = TargetDesignator(s, r, at, in.designator);
  if (!designator) return false;
  // TargetDesignator may answer with in.designator itself, and copying it onto itself is avoided.
  if (designator != &in.designator) in.designator = *designator;
  const int found = FindStoreRow(s, s.currentActivation, in.designator);
  if (found < 0) RunError(s, row.Line, CP("Δεν βρέθηκε το σύμβολο: ") + CodeName(in.designator));
  in.type = plural(s.symtable2[static_cast<size_t>(found)].Type);
  return true;
}

bool isStringType(std::string_view type) { return KindOf(type) == Kind::String; }

// "Αναμενόταν : ΑΚΕΡΑΙΑ τιμή για τη μεταβλητή "α"." as a detail table.
Text expectationRow(const AwaitedInput& in, bool fullStop)
{
  // The plural type word is made singular and coloured for the report table.
  const Text typeWord = "<FONT color=\"#000080\">" + singular(in.type) + "</FONT>";
  // A string variable gets the plural verb and no "τιμή", as its type word is already a noun.
  if (isStringType(in.type))
    return CP("Αναμένονταν") + CompareColon() + typeWord + CP("</b> για τη μεταβλητή \"") +
           HtmlEscape(in.designator) + "\"" + (fullStop ? "." : "");
  return CP("Αναμενόταν") + CompareColon() + typeWord + CP("</b> τιμή για τη μεταβλητή \"") +
         HtmlEscape(in.designator) + "\"" + (fullStop ? "." : "");
}

Text expectationDetail(const AwaitedInput& in)
{
  return CompareTableStart() + expectationRow(in, true) + CompareTableEnd();
}

Text mismatchDetail(const AwaitedInput& in, std::string_view value, std::string_view valueType)
{
  return CompareTableStart() + expectationRow(in, false) + CompareNextRow() + CP("Βρέθηκε") + CompareColon() +
         HtmlEscape(value) + " (" + singular(valueType) + ")" + CompareTableEnd();
}

Text optionHint(const char* utf8Start)
{
  return fromUtf8Literal(utf8Start) + CP(" ή απενεργοποιήστε την \"Άντληση δεδομένων\".");
}

void startWaiting(Session& s)
{
  ConsoleState& c = s.console;
  // No ticks run while the user types; accept restores the status saved here.
  SetTimer(s, false);
  c.WaitingForInput = true;
  c.savedStatusText = s.statusText;
  c.savedStatusIcon = s.statusIcon;
  SetStatus(s, CP("Αναμονή για πληκτρολόγηση δεδομένων..."), 91);
  s.ui->consolePageWanted();
  s.ui->inputAwaited(true);
}

// The value is stored and the wait ends; the caller goes on at the next row.
void accept(Session& s, const AwaitedInput& in, const Text& value)
{
  ConsoleState& c = s.console;
  PutSymbolValue(s, in.designator, value);
  c.WaitingForInput = false;
  SetStatus(s, c.savedStatusText, c.savedStatusIcon);
  // Records the console line on which the input was given.
  c.inputMarkers.insert(c.OutputLine);
  s.ui->inputAwaited(false);
  DisplayNewLine(s);
}

// The next value of the data text from DataReadPosition: for a string
// variable the rest of the line, for any other the next word.
Text nextDataValue(Session& s, bool wholeLine, int& start)
{
  const Text& data = s.dataText;
  size_t i = static_cast<size_t>(std::max(s.console.DataReadPosition, 1)) - 1;
  // For a string variable only line breaks separate values, so spaces stay inside. With data "12
  // abc\nx", an integer read gives "12" and leaves position 3; a string read then gives " abc",
  // trimmed to "abc".
  auto skipped = [&](char c) { return c == '\r' || c == '\n' || (!wholeLine && c == ' '); };
  while (i < data.size() && skipped(data[i])) ++i;
  const size_t from = i;
  auto ends = [&](char c) { return c == '\r' || c == '\n' || (!wholeLine && c == ' '); };
  while (i < data.size() && !ends(data[i])) ++i;
  // The position is left on the terminator (1-based), which the next read skips.
  s.console.DataReadPosition = static_cast<int>(i) + 1;
  // The value's 1-based start lets the front end select it when it is wrong.
  start = static_cast<int>(from) + 1;
  return Trim(std::string_view(data).substr(from, i - from));
}

ReadOutcome readFromData(Session& s, int line, const AwaitedInput& in)
{
  // Data text holding only whitespace counts as empty.
  if (Trim(s.dataText).empty())
    RunError(s, line, CP("Κενό αρχείο δεδομένων."), expectationDetail(in),
             optionHint("Εισάγετε στοιχεία στο αρχείο εισόδου"));
  SetStatus(s, CP("Άντληση δεδομένων..."), 93);
  int start = 0;
  const Text value = nextDataValue(s, isStringType(in.type), start);
  // The console length is remembered so the echoed value can be cut if it is refused below.
  const size_t consoleBefore = s.console.text.size();
  AppendToConsole(s, value);
  const Text type = InputTypeOf(value);
  // An integer value fits a real variable.
  const bool fits = type == in.type || (KindOf(type) == Kind::Integer && KindOf(in.type) == Kind::Real);
  // A string variable never mismatches, and an empty value is reported separately below.
  if (!fits && !isStringType(in.type) && !value.empty()) {
    s.ui->dataSelected(start, static_cast<int>(value.size()));
    RunError(s, line, CP("Σφάλμα στο αρχείο δεδομένων."), mismatchDetail(in, value, type),
             optionHint("Διορθώστε το αρχείο εισόδου"));
  }
  if (value.empty())
    RunError(s, line, CP("Ελλιπές αρχείο δεδομένων."), expectationDetail(in),
             optionHint("Προσθέστε και άλλα στοιχεία στο αρχείο εισόδου"));
  // If AcceptedValue still refuses, the echo is cut, the next data position is selected, and the
  // run waits for typed input instead.
  if (const auto accepted = AcceptedValue(value, in.type)) {
    accept(s, in, *accepted);
    return ReadOutcome::Accepted;
  }
  CutConsole(s, consoleBefore);
  s.ui->dataSelected(s.console.DataReadPosition, 1);
  return ReadOutcome::Waiting;
}

void refuse(Session& s, const AwaitedInput& in, std::string_view typed)
{
  const Refusal r = RefusalOf(in.designator, in.type, typed);
  s.ui->balloonShown(BalloonPlace::Console, r.title, r.text, r.icon);
  SetTimer(s, false);
  // DataReadPosition is not touched, and the wait state stays as BeginRead set it.
  s.ui->consoleChanged();  // the typed text goes; the user types again
}

}  // namespace

ReadOutcome BeginRead(Session& s, int r)
{
  AwaitedInput in;
  // Pending is returned before any wait starts, so the console is left untouched.
  if (!awaited(s, r, in)) return ReadOutcome::Pending;
  startWaiting(s);
  // Without the data option the wait lasts until ConfirmInput accepts a typed value.
  if (!s.run.DataOption) return ReadOutcome::Waiting;
  return readFromData(s, s.StrucTable2[r].Line, in);
}

bool ConfirmInput(Session& s, std::string_view typed)
{
  // Outside a run or a wait, the typed text is ignored.
  if (!s.run.ExecActive || !s.console.WaitingForInput) return false;
  bool accepted = false;
  RunCommand(s, [&] {
    AwaitedInput in;
    // The variable is found again from the current row, because BeginRead keeps nothing of it.
    if (!awaited(s, s.run.CurrentRow, in)) return;
    const auto value = AcceptedValue(typed, in.type);
    if (!value) return refuse(s, in, typed);
    AppendToConsole(s, typed);
    accept(s, in, *value);
    accepted = true;
    // The current row moves past the ΔΙΑΒΑΣΕ, so the next tick resumes at the following row.
    ++s.run.CurrentRow;
  });
  // The tick runs after RunCommand has finished, so the run goes on at once.
  if (accepted) AdvanceExecution(s);
  return accepted;
}

}  // namespace kyps
