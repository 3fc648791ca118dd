#include "names.h"

#include <vector>

#include "arrays.h"
#include "text/charclass.h"
#include "text/scanning.h"
#include "vocabulary.h"

namespace kyps {
namespace {

// The reserved words in capitals, by their length.
const std::vector<std::vector<Text>>& reservedByLength()
{
  static const std::vector<std::vector<Text>> table = [] {
    std::vector<std::vector<Text>> t;
    for (const Text& w : ReservedWords()) {
      if (t.size() <= w.size()) t.resize(w.size() + 1);
      t[w.size()].push_back(Upper(w));
    }
    return t;
  }();
  return table;
}

}  // namespace

// Every evaluation of a name asks this, so it builds no text: the word,
// without accents and in capitals, against the reserved words of its length.
bool isCommand(std::string_view word)
{
  const auto& byLength = reservedByLength();
  if (word.empty() || word.size() >= byLength.size()) return false;
  for (const Text& reserved : byLength[word.size()]) {
    size_t i = 0;
    while (i < word.size() && upperChar(atonoChar(word[i])) == reserved[i]) ++i;
    if (i == word.size()) return true;
  }
  return false;
}

int ValidIdent(std::string_view text)
{
  const Text t = Trim(text);
  if (t.empty()) return -1;
  if (t[0] >= '0' && t[0] <= '9') return 1;
  for (int p = static_cast<int>(t.size()); p >= 1; --p)
    if (!isWordChar(t[p - 1])) return p;
  return 0;
}

int ValidVar(std::string_view text)
{
  const Text t = Trim(text);
  return isArray(t) ? 0 : ValidIdent(t);
}

int ValidExpr(std::string_view text) { return Trim(text).empty() ? -1 : 0; }

}  // namespace kyps
