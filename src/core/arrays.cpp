/*
 * Array reference helpers. isArray, ArrayParams, unArrayed and PrettyArray work on the text alone.
 * IsVariableReference matches brackets to tell a single variable from an expression. ArrayDims
 * looks a name up in the session's SymTable1 for the current module and returns the declared
 * bounds with ArrayParams.
 */
#include "arrays.h"

#include "lists.h"
#include "names.h"
#include "text/charclass.h"
#include "text/scanning.h"
#include "vocabulary.h"

namespace kyps {

bool isArray(std::string_view text)
{
  const Text t = Trim(unParened(text));
  const size_t open = t.find('['), close = t.rfind(']');
  if (open == Text::npos || close == Text::npos) return false;
  const int b = static_cast<int>(open) + 1, e = static_cast<int>(close) + 1;
  // open and close are 0-based, b and e 1-based, so e equal to the size means "]" is the last
  // character.
  return b >= 2 && e > b + 1 && !inQuotes(t, b) && !inQuotes(t, e) && e == static_cast<int>(t.size()) &&
         ValidIdent(t.substr(0, open)) == 0;
}

Text ArrayParams(std::string_view reference)
{
  const size_t open = reference.find('[');
  if (open == std::string_view::npos || reference.size() < open + 2) return {};
  return Text(reference.substr(open + 1, reference.size() - open - 2));
}

std::string_view unArrayedView(std::string_view text)
{
  std::string_view name = text.substr(0, text.find('['));
  while (!name.empty() && static_cast<unsigned char>(name.back()) <= ' ') name.remove_suffix(1);
  while (!name.empty() && static_cast<unsigned char>(name.front()) <= ' ') name.remove_prefix(1);
  return name;
}

Text unArrayed(std::string_view text) { return Text(unArrayedView(text)); }

bool IsVariableReference(std::string_view text)
{
  const Text t = Trim(text);
  const size_t open = t.find('[');
  // With no bracket, the text must be a plain valid name.
  if (open == Text::npos) return ValidIdent(t) == 0;
  if (ValidIdent(t.substr(0, open)) != 0 || t.back() != ']') return false;
  // The bracket opened after the name must be the one that closes the text.
  int depth = 0;
  bool quoted = false;
  // Depth counts brackets from the first "[", and quoted parts are skipped. In "Α[1]+Β[2]" depth
  // returns to 0 at the first "]", which is not last, so the result is false. "Α[Β[1]]" reaches 0
  // only at the end and is true. "Α[]" fails the i > open + 1 test.
  for (size_t i = open; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    if (c == '[') ++depth;
    else if (c == ']' && --depth == 0) return i + 1 == t.size() && i > open + 1;
  }
  // Brackets that never balance give false.
  return false;
}

Text ArrayDims(const Session& s, std::string_view name)
{
  const Text wanted = Trim(name);
  // The table is searched from its end, so the latest matching row of the current module wins. A
  // matching row declared without brackets does not stop the search; earlier rows are still tried.
  for (auto row = s.SymTable1.rbegin(); row != s.SymTable1.rend(); ++row) {
    if (!SameName(unArrayedView(row->Name), wanted) || !SameName(row->Module, s.currentModule)) continue;
    const Text declared = Trim(row->Name);
    if (isArray(declared)) return ArrayParams(declared);
  }
  return {};
}

Text PrettyArray(std::string_view type, std::string_view bounds)
{
  const int n = ParamsNum(bounds);
  if (n == 1) return CP("Μονοδιάστατος πίνακας ") + Text(bounds) + " " + Geniki(type);
  Text out = CP("Πίνακας ") + Geniki(type) + " ";
  // Bounds after the first are joined with "x": "3,4" gives "3x4".
  for (int k = 1; k <= n; ++k) out += (k > 1 ? "x" : "") + Param(bounds, k);
  return out;
}

}  // namespace kyps
