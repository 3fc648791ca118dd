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

Text ArrayDims(const Session& s, std::string_view name)
{
  const Text wanted = Normalised(Trim(name));
  for (auto row = s.SymTable1.rbegin(); row != s.SymTable1.rend(); ++row) {
    const Text declared = Trim(row->Name);
    if (isArray(declared) && Normalised(unArrayed(declared)) == wanted && row->Module == s.currentModule)
      return ArrayParams(declared);
  }
  return {};
}

Text PrettyArray(std::string_view type, std::string_view bounds)
{
  const int n = ParamsNum(bounds);
  if (n == 1) return CP("Μονοδιάστατος πίνακας ") + Text(bounds) + " " + Geniki(type);
  Text out = CP("Πίνακας ") + Geniki(type) + " ";
  for (int k = 1; k <= n; ++k) out += (k > 1 ? "x" : "") + Param(bounds, k);
  return out;
}

}  // namespace kyps
