#pragma once
// The run-time variables table (symtable2): one row per variable, constant
// and array element of every active module, below a header row for each
// activation, as the user sees it. Rows are numbered from 0.
#include <vector>

#include "../text/codec.h"
#include "stored_value.h"
#include "value_history.h"

namespace kyps {

enum class StoreRowKind {
  Header,    // "ΔΙΑΔΙΚΑΣΙΑ  Αλλαγή(α,β)": one merged bold cell
  Result,    // a function's result, named after the function
  Variable,  // a variable or an array element
  Constant,  // drawn in italics
};

struct StoreRow {
  Text Name;    // column 1: "Α", an element designator "Π[2,3]", or a header's text
  StoredValue Value;  // column 2: typed text value; empty while nothing has been assigned
  Text Type;    // column 3: singular type word, "ΑΚΕΡΑΙΑ"
  Text Module;  // column 4 (hidden): the module of the activation that owns the row
  ValueHistory History{};  // column 5 (hidden): the newest values stored, "5,7"
  Text Param{};    // column 6 (hidden): a formal parameter's actual argument, "π", "Α[3]"
  StoreRowKind kind = StoreRowKind::Variable;
  bool procedureParameter = false;  // a procedure's formal parameter: its name is drawn blue
  int boundArgument = 0;            // the argument entry (1..) a formal parameter took its value from
};

using VariableStore = std::vector<StoreRow>;

}  // namespace kyps
