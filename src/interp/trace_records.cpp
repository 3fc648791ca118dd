#include "trace_records.h"

namespace kyps {

const Text& EntryMarker() { return CP("―"); }
const Text& ReturnMarker() { return CP("°"); }
const Text& TestMarker() { return CP("²"); }
const Text& OutputMarker() { return CP("±"); }

void TraceStepOf(Session& s, const CallFrame& frame, std::string_view name, std::string_view value, bool binding)
{
  s.trace.append(s.run.CurrentLine, frame.traceModule, name, value, binding);
}

void TraceStep(Session& s, std::string_view name, std::string_view value, bool binding)
{
  if (s.calls.frames.empty()) return;
  TraceStepOf(s, s.calls.frames.back(), name, value, binding);
}

void TraceStepInteger(Session& s, std::string_view name, std::int64_t value, bool binding)
{
  if (s.calls.frames.empty()) return;
  s.trace.appendInteger(s.run.CurrentLine, s.calls.frames.back().traceModule, name, value, binding);
}

}  // namespace kyps
