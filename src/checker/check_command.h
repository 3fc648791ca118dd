#pragma once
// The check command: prepares the program and runs every check in order,
// ending with the first error found or "Δεν εντοπίστηκαν σφάλματα.".
#include "core/session.h"

namespace kyps {

// Returns true when the program passed every check.
bool Elegxos_Action(Session& s);

}  // namespace kyps
