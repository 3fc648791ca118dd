#pragma once
// The execution review as plain text: a table of aligned columns for every
// module activation, for a terminal or a printed answer key.
#include "trace_walk.h"

namespace kyps {

// Windows-1253 text, lines ended by "\n"; one character is one column.
Text TraceTablesText(const Session& s, const ReviewOptions& options = {});

}  // namespace kyps
