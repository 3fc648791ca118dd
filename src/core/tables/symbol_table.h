#pragma once
// The check-time symbol table: one row per constant, variable, array,
// parameter and subprogram of the program.
#include <vector>

#include "../text/codec.h"

namespace kyps {

struct Tsymrec {
  int Line = 0;  // 1-based source line of the declaration
  Text Name;     // as written; arrays with their bounds, "Α[10,20]"
  Text Type;     // plural type word, "ΑΚΕΡΑΙΕΣ"
  Text Value;    // constants' values; empty when unknown
  Text Module;   // the module's name, "*" for what the whole program sees
  Text Info;     // the kind: "ΜΕΤΑΒΛΗΤΗ", "ΣΤΑΘΕΡΑ", "ΣΥΝΑΡΤΗΣΗ", ...; an array element: its array's ordinal, "1"
};

using SymbolTable = std::vector<Tsymrec>;

inline void ClearSymRec(Tsymrec& record) { record = {}; }

}  // namespace kyps
