#include "arguments.h"

#include "core/names.h"
#include "core/text/charclass.h"
#include "evaluation.h"
#include "expr/parse_expr.h"
#include "expr/quick_search.h"
#include "expr/values.h"
#include "report/markup.h"
#include "run_errors.h"
#include "variable_store.h"

namespace kyps {
namespace {

bool isName(std::string_view t)
{
  return !t.empty() && ValidIdent(t) == 0 && !isBooleanText(t) && !isCommand(t);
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

// The entries keep their texts' storage from call to call: the list is cut
// to its count once it is complete.
void addEntry(ArgumentList& out, int position, int row, std::string_view actual, const Text& value,
              const Text& mark = {})
{
  out.row.push_back(row);
  const size_t at = out.position.size();
  Tparam& entry = at < out.entries.size() ? out.entries[at] : out.entries.emplace_back();
  entry.Name.clear();
  entry.Type.clear();
  entry.Actual = actual;
  entry.Value = value;
  entry.Mark = mark;
  out.position.push_back(position);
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
    const StoreRow& r = s.symtable2[static_cast<size_t>(row)];
    addEntry(out, position, row, r.Name, r.Value, CP("#yes#"));
  }
}

void addName(Session& s, ArgumentList& out, int position, std::string_view name)
{
  if (const int row = FindStoreRow(s, s.currentActivation, name); row >= 0) {
    const StoreRow& r = s.symtable2[static_cast<size_t>(row)];
    addEntry(out, position, row, r.Name, r.Value);
    return;
  }
  const TQuickSymArr& index = s.quickIndex.at(static_cast<size_t>(s.currentActivation) - 1);
  const QuickHit hit = BinSearch(index, Normalised(name));
  if (hit.index >= 0 && hit.inArrayList) return addWholeArray(s, out, position, hit.index);
  notAVariable(s, name);
}

// The entries cut to those the call made.
bool cut(ArgumentList& out, bool done)
{
  out.entries.resize(out.position.size());
  return done;
}

}  // namespace

ArgumentShape ClassifyArgument(std::string_view t)
{
  if (isName(t)) return ArgumentShape::Name;
  const size_t open = t.find('[');
  if (open == std::string_view::npos || !isName(Trim(t.substr(0, open)))) return ArgumentShape::Expression;
  return closingBracket(t, open) == t.size() - 1 ? ArgumentShape::Element : ArgumentShape::Expression;
}

bool CollectArguments(Session& s, const std::vector<std::string_view>& texts, ArgumentList& out,
                      std::span<const Text> values)
{
  // The lists keep their storage from call to call.
  if (out.entries.empty()) out.entries.emplace_back();
  out.entries.front() = Tparam{};
  out.position.clear();
  out.position.reserve(texts.size() + 1);
  out.position.push_back(0);
  out.row.clear();
  out.row.reserve(texts.size() + 1);
  out.row.push_back(-1);
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string_view argument = TrimmedView(texts[i]);
    const int position = static_cast<int>(i) + 1;
    switch (ClassifyArgument(argument)) {
      case ArgumentShape::Name:
        addName(s, out, position, argument);
        break;
      case ArgumentShape::Element: {
        Text designator;
        if (!Designator(s, argument, designator)) return cut(out, false);
        const int row = FindStoreRow(s, s.currentActivation, designator);
        if (row < 0) notAVariable(s, designator);
        const StoreRow& r = s.symtable2[static_cast<size_t>(row)];
        addEntry(out, position, row, r.Name, r.Value);
        break;
      }
      case ArgumentShape::Expression: {
        if (i < values.size() && !values[i].empty()) {
          addEntry(out, position, -1, argument, values[i]);
          break;
        }
        Value v;
        if (!Evaluate(s, argument, -1, v)) return cut(out, false);
        addEntry(out, position, -1, argument, v.text);
        break;
      }
    }
  }
  out.entries[0].Value = std::to_string(static_cast<int>(out.position.size()) - 1);
  return cut(out, true);
}

}  // namespace kyps
