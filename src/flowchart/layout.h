#pragma once
// The layout pass. Construction leaves every block of a unit in one column;
// this pass moves the body of each loop and the true branch of each
// single-branch selection into a column right of its condition, moves the
// conditioned branches of a multi-branch selection right by their own widths
// (the else branch stays), leads the ends of those branches into the closing
// junction through jump lines and nodes on a collector, and puts every
// loop-back line right of everything its loop holds. Inner structures are
// arranged before the ones that hold them, pass after pass, until nothing
// changes.
#include "flowchart.h"

namespace kyps::flowchart {

void DiagramCorrections(Flowchart& chart);

// The arrangements, for the entry at r (or s): a loop's diamond or a
// single-branch selection; a multi-branch selection; the jump lines of one.
void ArrangeScope(Flowchart& chart, int r);
void ArrangeSelectionStructure(Flowchart& chart, int s);
void PutSelectionJumps(Flowchart& chart, int s);
// Moves the scope of r (not r itself) right by d in whole tens.
void IncScopeOffset(Flowchart& chart, int r, int d);

}  // namespace kyps::flowchart
