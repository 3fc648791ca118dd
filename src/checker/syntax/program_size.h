#pragma once
#include "core/session.h"

namespace kyps {

// Refuses a program with a line longer than kMaxLineLength or structures
// nested deeper than kMaxNestingDepth, at the first such line.
void CheckProgramSize(Session& s);

}  // namespace kyps
