#pragma once
// The check command: prepares the program and runs every check in order,
// ending with the first error found or "Δεν εντοπίστηκαν σφάλματα.".
#include "core/session.h"

namespace kyps {

// Returns true when the program passed every check.
bool Elegxos_Action(Session& s);

// The checking stages on the prepared program (code2), in order: structure
// tables with the syntax of every line, symbol table, module table, block
// structure, names, types and the execution map. The first error is reported
// and abandons the command (ErrorAbort); the run preparation calls the same
// stages.
void RunCheckStages(Session& s);

}  // namespace kyps
