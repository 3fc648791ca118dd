#include "trace_records.h"

namespace kyps {

const Text& EntryMarker() { return CP("―"); }
const Text& ReturnMarker() { return CP("°"); }
const Text& TestMarker() { return CP("²"); }
const Text& OutputMarker() { return CP("±"); }

}  // namespace kyps
