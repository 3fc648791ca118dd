#pragma once
// How the evaluator reports: through the one error reporter, on the current
// source line, at a column of the expression's line.
#include "core/session.h"

namespace kyps {

// Outside watch evaluation this abandons the command (ErrorAbort). While
// watch expressions are evaluated it records the texts in s.parseResult and
// returns; the parse under way then stops.
void ReportExprError(Session& s, int column, int length, const Text& msg, const Text& detail = {},
                     const Text& hint = {});

}  // namespace kyps
