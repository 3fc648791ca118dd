#pragma once
// The run-time variables table (symtable2): one row per variable, constant
// and array element of every active module, as the user sees it.
#include <vector>

#include "../text/codec.h"

namespace kyps {

struct StoreRow {
  Text Name;    // "Α", or an element designator "Π[2,3]"
  Text Value;   // typed text value; empty while nothing has been assigned
  Text Type;    // singular type word, "ΑΚΕΡΑΙΑ"
  Text Module;  // the module of the activation that owns the row
};

using VariableStore = std::vector<StoreRow>;

}  // namespace kyps
