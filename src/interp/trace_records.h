#pragma once
// Appending to the trace of the run (Session::trace) on the current line.
#include "core/session.h"

namespace kyps {

const Text& EntryMarker();   // "―": entry into a module
const Text& ReturnMarker();  // "°": return from a module, under the caller
const Text& TestMarker();    // "²": a condition or a case value tested
inline constexpr std::string_view kTestMark = "\xB2";  // TestMarker's text, for the statements run most
const Text& OutputMarker();  // "±": an item written, or "<br>" for a line end

// A record of the given activation. A call makes several records: they are
// written in place.
inline void TraceStepOf(Session& s, const CallFrame& frame, std::string_view name, std::string_view value,
                        bool binding = false)
{
  s.trace.append(s.run.CurrentLine, frame.traceModule, name, value, binding);
}

// A record of the given activation with a variable's value: an integer
// whose text has not been written goes in as the number.
inline void TraceStepValue(Session& s, const CallFrame& frame, std::string_view name, const StoredValue& value,
                           bool binding = false)
{
  if (std::int64_t n = 0; value.unwrittenInteger(n))
    s.trace.appendInteger(s.run.CurrentLine, frame.traceModule, name, n, binding);
  else
    TraceStepOf(s, frame, name, value.text(), binding);
}

// A record of the innermost activation.
inline void TraceStep(Session& s, std::string_view name, std::string_view value, bool binding = false)
{
  if (!s.calls.frames.empty()) TraceStepOf(s, s.calls.frames.back(), name, value, binding);
}

// A record of the innermost activation whose value is an integer's text.
inline void TraceStepInteger(Session& s, std::string_view name, std::int64_t value, bool binding = false)
{
  if (!s.calls.frames.empty())
    s.trace.appendInteger(s.run.CurrentLine, s.calls.frames.back().traceModule, name, value, binding);
}

}  // namespace kyps
