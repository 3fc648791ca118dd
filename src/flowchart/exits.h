#pragma once
// Where the flow leaves a finished entry of the block list, for the
// connectors of construction and the jump lines of the layout.
#include "flowchart.h"

namespace kyps::flowchart {

struct Exit {
  LineEnd from;  // no block: the flow cannot continue from there
  Label label;
  bool fromStatement = false;  // the bottom of a box or the true exit of a condition
};

// After an empty else branch: the false exit of the condition before it.
// After a ΓΙΑ or ΟΣΟ loop: its diamond's false exit. After ΜΕΧΡΙΣ_ΟΤΟΥ: its
// true exit at the bottom. After a junction or loop entry point: its bottom.
// After ΑΡΧΗ: its one point. After a statement box: its bottom. After a
// condition (an empty true branch, or the first block of one to come): its
// right, true exit.
Exit ExitOf(const Flowchart& chart, int entry);

// The first entry of the source line of a StrucTable2 row; -1 when none.
int EntryOfRow(const Flowchart& chart, int row);
// The ΓΙΑ or ΟΣΟ row of the loop that a ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ row closes; 0 when not known.
int LoopHeadRow(const Flowchart& chart, int row);

}  // namespace kyps::flowchart
