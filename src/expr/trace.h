#pragma once
// The evaluator's diagnostic trace: lines for the front end's hidden trace
// page, written only for the source line that the trace filter names (or for
// every line when the filter is 0).
#include "core/session.h"

namespace kyps {

inline bool TraceWanted(const Session& s)
{
  return s.parse.traceFilter == 0 || (s.parse.traceFilter > 0 && s.parse.traceFilter == s.parse.currentLine);
}

// Writes "[" line "]" followed by the text.
void Trace(Session& s, std::string_view text);

}  // namespace kyps
