#pragma once
// The procedures and functions of the program with their formal parameters.
// The same record serves the interpreter as a call frame.
#include <cstdint>
#include <vector>

#include "../text/codec.h"
#include "stored_value.h"

namespace kyps {

struct Tparam {
  Text Name;          // the formal parameter's name, trimmed
  StoredValue Value;  // call frames, with the integer of a value written as one
  Text Type;          // "ΑΚΕΡΑΙΕΣ", or an array's "Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ"; empty when undeclared
  Text Actual;        // call frames
  Text Mark;          // call frames
};

struct Tmodule {
  std::int32_t FirstRow = 0;   // the StrucTable2 row after the header
  std::int32_t FrameRow = 0;   // call frames
  std::int32_t ReturnRow = 0;  // call frames
  Text Name;                   // "Μέγιστο"
  Text Result;                 // call frames
  Text Kind;                   // "ΣΥΝΑΡΤΗΣΗ" or "ΔΙΑΔΙΚΑΣΙΑ" (frames also "ΠΡΟΓΡΑΜΜΑ")
  Text ResultType;             // a function's plural type word, "ΑΚΕΡΑΙΕΣ"; empty for a procedure
  std::int32_t ParamCount = 0;
  std::vector<Tparam> Params;  // ParamCount + 1 entries; entry 0 is not a parameter
};

using ModuleTable = std::vector<Tmodule>;

}  // namespace kyps
