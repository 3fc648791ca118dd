#include "lists.h"

#include <vector>

#include "text/charclass.h"

namespace kyps {
namespace {

// 1-based positions of the commas outside constants, parentheses and brackets.
// A closing parenthesis or bracket without its opening one leaves the rest of
// the list at a negative depth, where no comma separates.
std::vector<int> topLevelCommas(std::string_view list)
{
  std::vector<int> commas;
  int parens = 0, brackets = 0;
  bool quoted = false;
  bool unbalanced = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (c == '\'') quoted = !quoted;
    if (quoted || c == '\'') continue;
    if (c == '(') ++parens;
    else if (c == ')' && --parens < 0) unbalanced = true;
    else if (c == '[') ++brackets;
    else if (c == ']' && --brackets < 0) unbalanced = true;
    else if (c == ',' && !unbalanced && parens == 0 && brackets == 0) commas.push_back(static_cast<int>(i) + 1);
  }
  return commas;
}

bool blank(std::string_view list) { return Trim(list).empty(); }

}  // namespace

int ParamsNum(std::string_view list)
{
  return blank(list) ? 0 : static_cast<int>(topLevelCommas(list).size()) + 1;
}

Text Param(std::string_view list, int n)
{
  if (blank(list) || n < 1) return {};
  const std::vector<int> commas = topLevelCommas(list);
  if (n > static_cast<int>(commas.size()) + 1) return {};
  const size_t from = n == 1 ? 0 : static_cast<size_t>(commas[n - 2]);
  const size_t to = n <= static_cast<int>(commas.size()) ? static_cast<size_t>(commas[n - 1]) - 1 : list.size();
  return Text(list.substr(from, to - from));
}

int ParamPos(std::string_view list, int n)
{
  if (n <= 1) return 0;
  const std::vector<int> commas = topLevelCommas(list);
  return n - 2 < static_cast<int>(commas.size()) ? commas[n - 2] : 0;
}

}  // namespace kyps
