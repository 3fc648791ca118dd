#pragma once
// Finding a procedure or function of the program by name.
#include "session.h"

namespace kyps {

// The module `name` (accents, case and outer blanks ignored) of s.Modules;
// null when the program has none of that name.
const Tmodule* FindModule(const Session& s, std::string_view name);

}  // namespace kyps
