/*
 * Splits comma lists at their top-level commas and cuts subprogram headers into parameter text and
 * result type. Each list query first runs topLevelCommas; its 1-based comma positions bound
 * element n from just after comma n-1 to just before comma n.
 */
#include "lists.h"

#include <vector>

#include "text/charclass.h"

namespace kyps {
namespace {

// Positions (1-based) of the top-level commas, in one pass: a comma counts
// when it stands outside string constants and at depth 0 of both parentheses
// and brackets, a depth that once went below 0 never being 0 again.
std::vector<int> topLevelCommas(std::string_view list)
{
  std::vector<int> commas;
  bool quoted = false, parensBroken = false, bracketsBroken = false;
  int parens = 0, brackets = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (c == ',' && !quoted && parens == 0 && brackets == 0 && !parensBroken && !bracketsBroken)
      commas.push_back(static_cast<int>(i) + 1);
    if (c == '\'')
      quoted = !quoted;
    else if (quoted)
      continue;
    else if (c == '(')
      ++parens;
    else if (c == ')' && --parens < 0)
      parensBroken = true;
    else if (c == '[')
      ++brackets;
    else if (c == ']' && --brackets < 0)
      bracketsBroken = true;
  }
  return commas;
}

}  // namespace

int ParamsNum(std::string_view list)
{
  // A blank list has no elements, while a list of only a comma, ",", has two empty ones.
  if (Trim(list).empty()) return 0;
  return static_cast<int>(topLevelCommas(list).size()) + 1;
}

Text Param(std::string_view list, int n)
{
  if (Trim(list).empty() || n < 1) return {};
  const std::vector<int> commas = topLevelCommas(list);
  if (n > static_cast<int>(commas.size()) + 1) return {};
  // In "a,bc,d" the commas are at 2 and 5, so element 2 runs from index 2 up to index 4, giving
  // "bc".
  const size_t from = n == 1 ? 0 : static_cast<size_t>(commas[n - 2]);
  const size_t to =
      n <= static_cast<int>(commas.size()) ? static_cast<size_t>(commas[n - 1] - 1) : list.size();
  return Text(list.substr(from, to - from));
}

int ParamPos(std::string_view list, int n)
{
  // Element 1, any n below it and any n past the last element all give 0.
  if (n <= 1) return 0;
  const std::vector<int> commas = topLevelCommas(list);
  return n - 1 <= static_cast<int>(commas.size()) ? commas[n - 2] : 0;
}

std::vector<ListElement> SplitList(std::string_view list)
{
  std::vector<ListElement> elements;
  if (Trim(list).empty()) return elements;
  const std::vector<int> commas = topLevelCommas(list);
  elements.reserve(commas.size() + 1);
  size_t from = 0;
  for (size_t k = 0; k <= commas.size(); ++k) {
    const size_t to = k < commas.size() ? static_cast<size_t>(commas[k] - 1) : list.size();
    elements.push_back({Text(list.substr(from, to - from)), k == 0 ? 0 : commas[k - 1]});
    // to is the comma's 0-based index, so to + 1 is the first character after it.
    from = to + 1;
  }
  return elements;
}

Text FunctionParams(std::string_view header)
{
  const size_t open = header.find('(');
  // The last ")" is used, so nested parentheses inside the parameters stay in the result.
  const size_t close = header.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
  return Text(header.substr(open + 1, close - open - 1));
}

Text FunctionType(std::string_view header)
{
  // The last ":" is used, so a colon earlier in the header does not cut the type.
  const size_t colon = header.rfind(':');
  if (colon == std::string_view::npos) return {};
  return Trim(header.substr(colon + 1));
}

}  // namespace kyps
