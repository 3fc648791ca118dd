#include "names.h"

#include "arrays.h"
#include "text/charclass.h"
#include "text/scanning.h"
#include "vocabulary.h"

namespace kyps {

bool isCommand(std::string_view word)
{
  const auto words = ReservedWords();
  return PosInArray(Atono(word), words, static_cast<int>(words.size())) > 0;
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
