#include "arguments.h"

#include "core/names.h"
#include "core/text/bytes.h"
#include "core/text/charclass.h"
#include "evaluation.h"
#include "exec_state.h"
#include "expr/parse_expr.h"
#include "expr/quick_search.h"
#include "expr/values.h"
#include "report/markup.h"
#include "run_errors.h"
#include "variable_store.h"

namespace kyps {
namespace {

// What ValidIdent accepts of a trimmed text, without making a copy of it:
// word characters that do not start with a digit.
bool isWord(std::string_view t)
{
  if (t.empty() || (t[0] >= '0' && t[0] <= '9')) return false;
  for (const char c : t)
    if (!isWordChar(c)) return false;
  return true;
}

bool isName(std::string_view t)
{
  return isWord(t) && !isBooleanText(t) && !isCommand(t);
}

// The position of the "]" that closes the "[" at `open`, npos when none.
size_t closingBracket(std::string_view t, size_t open)
{
  int depth = 0;
  bool quoted = false;
  for (size_t i = open; i < t.size(); ++i) {
    if (t[i] == '\'') quoted = !quoted;
    if (quoted) continue;
    if (t[i] == '[' && ++depth) continue;
    if (t[i] == ']' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// The lists keep their storage from call to call, the entries their texts'.
void startList(ArgumentList& out, size_t arguments)
{
  if (out.entries.empty()) out.entries.emplace_back();
  Tparam& head = out.entries.front();
  head.Name.clear();
  head.Type.clear();
  head.Actual.clear();
  head.Mark.clear();
  out.position.clear();
  out.position.reserve(arguments + 1);
  out.position.push_back(0);
  out.row.clear();
  out.row.reserve(arguments + 1);
  out.row.push_back(-1);
}

// The next entry, its value still to be given.
Tparam& addEntry(ArgumentList& out, int position, int row, std::string_view actual, const Text& mark = {})
{
  out.row.push_back(row);
  const size_t at = out.position.size();
  Tparam& entry = at < out.entries.size() ? out.entries[at] : out.entries.emplace_back();
  entry.Name.clear();
  entry.Type.clear();
  if (!SameBytes(entry.Actual, actual)) entry.Actual = actual;  // most often the latest call's
  if (!SameBytes(entry.Mark, mark)) entry.Mark = mark;
  out.position.push_back(position);
  return entry;
}

// A variable's entry: its value as the store keeps it, with its integer.
void addVariable(Session& s, ArgumentList& out, int position, int row, const Text& mark = {})
{
  const StoreRow& r = s.symtable2[static_cast<size_t>(row)];
  addEntry(out, position, row, r.Name, mark).Value = r.Value;
}

// The list complete: entry 0 gets the count, the entries are cut to it.
bool finish(ArgumentList& out, bool done)
{
  out.entries.resize(out.position.size());
  out.entries.front().Value.assignInteger(static_cast<std::int64_t>(out.position.size()) - 1);
  return done;
}

// The name is no variable of the activation: the evaluator says what it is
// (an unknown name, an index outside its array's bounds, ...).
[[noreturn]] void notAVariable(Session& s, std::string_view text)
{
  const bool suppressed = s.parse.noUninitialisedCheck;
  s.parse.noUninitialisedCheck = true;
  ParseExpr(s, text, -1);
  s.parse.noUninitialisedCheck = suppressed;
  RunError(s, s.parse.currentLine, CP("Δεν βρέθηκε το σύμβολο: ") + CodeName(text));
}

// Every element of the array whose last element is at row `last`.
void addWholeArray(Session& s, ArgumentList& out, int position, int last)
{
  for (const Text& element : GenerateArrayElements2(s.symtable2[static_cast<size_t>(last)].Name)) {
    const int row = FindStoreRow(s, s.currentActivation, element);
    if (row < 0) notAVariable(s, element);
    addVariable(s, out, position, row, CP("#yes#"));
  }
}

// A name that is no variable of the activation: a whole array, or an error.
void addOtherName(Session& s, ArgumentList& out, int position, std::string_view name)
{
  const TQuickSymArr& index = s.quickIndex.at(static_cast<size_t>(s.currentActivation) - 1);
  const QuickHit hit = BinSearch(index, Normalised(name));
  if (hit.index >= 0 && hit.inArrayList) return addWholeArray(s, out, position, hit.index);
  notAVariable(s, name);
}

// One argument, its text trimmed; `value` is its value when the caller knows
// it already (an expression's), null otherwise. False when an expression
// handed a function's call over.
bool addArgument(Session& s, ArgumentList& out, int position, std::string_view argument, ArgumentShape shape,
                 const ArgumentValue* value)
{
  switch (shape) {
    case ArgumentShape::Name:
      if (const int row = FindStoreRow(s, s.currentActivation, argument); row >= 0)
        addVariable(s, out, position, row);
      else
        addOtherName(s, out, position, argument);
      return true;
    case ArgumentShape::Element: {
      Text designator;
      if (!Designator(s, argument, designator)) return false;
      const int row = FindStoreRow(s, s.currentActivation, designator);
      if (row < 0) notAVariable(s, designator);
      addVariable(s, out, position, row);
      return true;
    }
    case ArgumentShape::Expression:
      break;
  }
  if (value) {
    Tparam& entry = addEntry(out, position, -1, argument);
    if (value->integral)
      entry.Value.assignInteger(value->integer);
    else
      entry.Value = value->text;
    return true;
  }
  Value v;
  if (!Evaluate(s, argument, -1, v)) return false;
  Tparam& entry = addEntry(out, position, -1, argument);
  if (v.computedInteger)
    entry.Value.assignInteger(v.text, v.integer);
  else
    entry.Value = v.text;
  return true;
}

// The ΚΑΛΕΣΕ's argument rows, found at its first run.
KeptArguments& keptOf(Session& s, int r)
{
  ExecState& e = Exec(s);
  const size_t at = static_cast<size_t>(r);
  if (e.callArguments.size() <= at) e.callArguments.resize(std::max(e.rows.size(), at + 1));
  KeptArguments& kept = e.callArguments[at];
  if (kept.found) return kept;
  for (int a = r + 1; a <= s.StrucTable2.count() && s.StrucTable2[a].Cmd == CP("Π_ΠΑΡΑΜΕΤΡΟΣ"); ++a)
    kept.arguments.emplace_back().row = a;
  kept.found = true;
  return kept;
}

// The argument rows a function's result was put into get their own texts back.
void putBackTexts(Session& s, const KeptArguments& kept)
{
  for (const KeptArgument& a : kept.arguments) {
    StrucRow2& row = s.StrucTable2[a.row];
    if (row.leap3.empty()) continue;  // no result was put into it
    if (!SameBytes(row.p1, row.leap3)) row.p1 = row.leap3;
    row.leap3.clear();
  }
}

// The row a name was read from before, when the row at its place in this
// activation still bears the name; -1 otherwise.
int keptRow(const Session& s, const KeptArgument& a, int frameRow)
{
  if (a.hint < 0) return -1;
  const size_t at = static_cast<size_t>(frameRow + a.hint);
  return at < s.symtable2.size() && SameBytes(s.symtable2[at].Name, a.storeName) ? static_cast<int>(at) : -1;
}

}  // namespace

ArgumentShape ClassifyArgument(std::string_view t)
{
  if (isName(t)) return ArgumentShape::Name;
  const size_t open = t.find('[');
  if (open == std::string_view::npos || !isName(TrimmedView(t.substr(0, open))))
    return ArgumentShape::Expression;
  return closingBracket(t, open) == t.size() - 1 ? ArgumentShape::Element : ArgumentShape::Expression;
}

bool CollectArguments(Session& s, std::span<const Text> texts, ArgumentList& out,
                      std::span<const ArgumentValue> values)
{
  startList(out, texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string_view argument = TrimmedView(texts[i]);
    const ArgumentValue* value = i < values.size() && values[i].known() ? &values[i] : nullptr;
    if (!addArgument(s, out, static_cast<int>(i) + 1, argument, ClassifyArgument(argument), value))
      return finish(out, false);
  }
  return finish(out, true);
}

bool CollectCallArguments(Session& s, int r, ArgumentList& out)
{
  KeptArguments& kept = keptOf(s, r);
  startList(out, kept.arguments.size());
  // The reference evaluation searches the store every time.
  const bool hints = s.parse.quickEvaluation;
  const int frameRow = s.calls.frames.empty() ? 0 : s.calls.frames.back().FrameRow;
  int position = 0;
  for (KeptArgument& a : kept.arguments) {
    ++position;
    const Text& text = s.StrucTable2[a.row].p1;
    if (!SameBytes(text, a.source)) {
      a.source = text;
      a.shape = ClassifyArgument(TrimmedView(text));
      a.hint = -1;
    }
    if (a.shape != ArgumentShape::Name || !hints) {
      if (!addArgument(s, out, position, TrimmedView(text), a.shape, nullptr)) return finish(out, false);
      continue;
    }
    int row = keptRow(s, a, frameRow);
    if (row < 0) {
      const std::string_view argument = TrimmedView(text);
      row = FindStoreRow(s, s.currentActivation, argument);
      if (row < 0) {
        addOtherName(s, out, position, argument);
        continue;
      }
      a.hint = row - frameRow;
      a.storeName = s.symtable2[static_cast<size_t>(row)].Name;
    }
    addVariable(s, out, position, row);
  }
  putBackTexts(s, kept);
  return finish(out, true);
}

}  // namespace kyps
