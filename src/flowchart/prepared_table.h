#pragma once
// StrucTable2 as the chart reads it: jump cells hold row numbers as text, and
// the preparation pass adds the back-links that drawing a selection needs.
#include "core/tables/structure_tables.h"

namespace kyps::flowchart {

// The row a jump cell names; 0 when the cell is empty or names no row.
int RowIn(const StructureTable2& table, const Text& cell);

// Adds to a copy of the checked StrucTable2, for every selection:
// - on the row after a condition (ΑΛΛΙΩΣ_ΑΝ, ΑΛΛΙΩΣ, a further ΠΕΡΙΠΤΩΣΗ or
//   ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ), leap3 := the condition's row;
// - on the closing row, leap1 := its last condition's row and leap2 := the
//   else branch's row (the last condition's row again when there is none);
// - on a ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ row, leap3 := the selector of its ΕΠΙΛΕΞΕ.
void PrepareStructTable2ForDiagram(StructureTable2& table);

}  // namespace kyps::flowchart
