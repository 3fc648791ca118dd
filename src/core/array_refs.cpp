/*
 * Text helpers for names and array references. ValidIdent rates a trimmed name, and isArray tests
 * the bracket shape of a reference using ValidIdent on the name part. ArrayParams and unArrayed
 * split a reference into its indexes and its name, and PrettyArray writes an array type in words
 * for messages.
 */
#include "array_refs.h"

#include "lists.h"
#include "text/charclass.h"
#include "text/scanning.h"
#include "vocabulary.h"

namespace kyps {

int ValidIdent(std::string_view text)
{
  const Text t = Trim(text);
  if (t.empty()) return -1;
  // A leading digit gives 1 whatever follows.
  if (t[0] >= '0' && t[0] <= '9') return 1;
  // The scan runs from the end, so the result is the 1-based position of the last character
  // outside isWordChar. In "α+β-γ" that is "-" at index 3, which gives 4.
  for (size_t i = t.size(); i > 0; --i)
    if (!isWordChar(t[i - 1])) return static_cast<int>(i);
  return 0;
}

bool isArray(std::string_view text)
{
  const Text t = Trim(unParened(text));
  const size_t b = t.find('['), e = t.rfind(']');
  if (b == Text::npos || e == Text::npos) return false;
  // bp and ep are 1-based positions, as inQuotes takes them.
  const int bp = static_cast<int>(b) + 1, ep = static_cast<int>(e) + 1;
  // The checks require at least one character before "[", a non-empty index part, both brackets
  // outside quotes, "]" as the last character and a valid name before "[".
  return bp >= 2 && ep > bp + 1 && !inQuotes(t, bp) && !inQuotes(t, ep) &&
         e == t.size() - 1 && ValidIdent(std::string_view(t).substr(0, b)) == 0;
}

Text ArrayParams(std::string_view reference)
{
  const size_t b = reference.find('[');
  // The text's last character is taken to be "]" and dropped; "Α[" is too short and gives empty.
  if (b == std::string_view::npos || reference.size() < b + 2) return {};
  return Text(reference.substr(b + 1, reference.size() - b - 2));
}

std::string_view unArrayedView(std::string_view text)
{
  // Without "[" the whole text is the name. Every byte up to ' ', control characters included,
  // counts as blank.
  std::string_view name = text.substr(0, text.find('['));
  while (!name.empty() && static_cast<unsigned char>(name.back()) <= ' ') name.remove_suffix(1);
  while (!name.empty() && static_cast<unsigned char>(name.front()) <= ' ') name.remove_prefix(1);
  return name;
}

Text unArrayed(std::string_view text) { return Text(unArrayedView(text)); }

Text PrettyArray(std::string_view type, std::string_view bounds)
{
  // With two or more dimensions the bounds are joined by "x": "3,4" gives "3x4".
  const int dims = ParamsNum(bounds);
  if (dims == 1) return CP("Μονοδιάστατος πίνακας ") + Text(bounds) + ' ' + Geniki(type);
  Text out = CP("Πίνακας ") + Geniki(type) + ' ';
  for (int i = 1; i <= dims; ++i) {
    if (i > 1) out += 'x';
    out += Param(bounds, i);
  }
  return out;
}

}  // namespace kyps
