#pragma once
// A function's result put into the statement that called it.
#include "core/session.h"

namespace kyps {

// Replaces every whole occurrence of the call text (compared without
// accents and case) in the expression cells of row r by a literal of the
// result (expr/value_literal.h), keeping each cell's own text in its backup
// cell the first time; false when the call text was found nowhere.
bool SubstituteResult(Session& s, int r, std::string_view callText, const Text& literal);

}  // namespace kyps
