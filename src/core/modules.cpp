/*
 * Looks up a module linearly in s.Modules, returning the first whose trimmed name SameName
 * matches.
 */
#include "modules.h"

#include "text/charclass.h"

namespace kyps {

const Tmodule* FindModule(const Session& s, std::string_view name)
{
  const std::string_view wanted = TrimmedView(name);
  for (const Tmodule& m : s.Modules)
    if (SameName(TrimmedView(m.Name), wanted)) return &m;
  return nullptr;
}

}  // namespace kyps
