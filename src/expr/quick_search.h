#pragma once
// Sorting and searching an activation's quick index (core/tables/quick_index.h).
#include "core/tables/quick_index.h"

namespace kyps {

struct QuickHit {
  int index = -1;            // position in the name list, or a row of symtable2; -1: not found
  bool inArrayList = false;  // index is the row of an array's last element
};

// Halves the sorted name list for the name (accent-stripped capitals, compared
// byte by byte); failing that, an array whose name it is gives its last
// element's row. "Α" finds the row of "Α[10]" when Α is an array of 10.
QuickHit BinSearch(const TQuickSymArr& index, std::string_view name);

// Sorts entries low..high (inclusive) of a name list by name, byte by byte.
void QuickSort(std::vector<TQuickSym>& list, int low, int high);

}  // namespace kyps
