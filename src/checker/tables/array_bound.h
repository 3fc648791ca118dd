#pragma once
#include "core/session.h"

namespace kyps {

// The value of one bound of an array parameter's declaration inside module
// `module`: "Ν" -> "10" when the module declares the constant Ν = 10.
//
// NOT COMPLETE: the expression evaluator completes this function. It must
// evaluate `bound` with ParseExpr in constants-only mode at no editor position
// (offset -1) while s.currentModule names `module`, so that the module's own
// constants are found, saving s.parse (offset, arrayIndex, constantsOnly) and
// s.currentModule before the call and restoring them after it, and return the
// value. Until then it returns the bound as written, trimmed, which is the
// value only for a bound written as a number.
Text EvaluateArrayBound(Session& s, const Text& module, std::string_view bound);

}  // namespace kyps
