/*
 * Supplies the trace's marker texts; the test marker is made once from kTestMark.
 */
#include "trace_records.h"

namespace kyps {

const Text& EntryMarker() { return CP("―"); }
const Text& ReturnMarker() { return CP("°"); }
const Text& TestMarker()
{
  static const Text marker(kTestMark);
  return marker;
}
const Text& OutputMarker() { return CP("±"); }

}  // namespace kyps
