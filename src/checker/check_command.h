#pragma once
// The check command: prepares the program and runs every check in order,
// ending with the first error found or "Δεν εντοπίστηκαν σφάλματα.".
#include "core/session.h"

namespace kyps {

// Returns true when the program passed every check.
bool Elegxos_Action(Session& s);

// The checks themselves, from the structure tables to the execution map,
// over the prepared copy code2; the run's start runs them too. The first
// error abandons the rest (ErrorAbort).
void RunCheckStages(Session& s);

}  // namespace kyps
