#pragma once
#include "core/session.h"

namespace kyps {

// The value of one bound of an array parameter's declaration inside module
// `module`: "Ν" -> "10" when the module declares the constant Ν = 10. The
// bound is evaluated as a constant expression of that module, at no place in
// the editor; the evaluator's settings and the current module are as before
// afterwards.
Text EvaluateArrayBound(Session& s, const Text& module, std::string_view bound);

}  // namespace kyps
