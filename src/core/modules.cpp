#include "modules.h"

#include "text/charclass.h"

namespace kyps {

const Tmodule* FindModule(const Session& s, std::string_view name)
{
  const Text wanted = Trim(name);
  for (const Tmodule& m : s.Modules)
    if (SameName(Trim(m.Name), wanted)) return &m;
  return nullptr;
}

}  // namespace kyps
