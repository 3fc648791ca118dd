#include "array_bound.h"

#include "core/text/charclass.h"

namespace kyps {

Text EvaluateArrayBound(Session& /*s*/, const Text& /*module*/, std::string_view bound) { return Trim(bound); }

}  // namespace kyps
