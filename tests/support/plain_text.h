#pragma once
// A message page fragment as the pupil reads it.
#include <string>

#include "greek.h"

namespace kyps::test {

// Without its markup, as UTF-8: `Ο τελεστής "<" δεν ...`.
inline std::string Plain(const Text& html)
{
  Text out;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) out += c;
  }
  for (auto [entity, c] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    for (size_t at; (at = out.find(entity)) != Text::npos;) out.replace(at, std::string_view(entity).size(), c);
  return U(out);
}

}  // namespace kyps::test
