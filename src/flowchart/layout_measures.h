#pragma once
// The measures by which the layout pass moves a structure, taken afresh from
// the blocks' current places every time. "In tens": rounded down to a multiple of 10.
#include "flowchart.h"

namespace kyps::flowchart {

// How far right of its condition the scope of r must move, doubled: the
// widest block of r and of its scope's own level (and inner blocks standing
// left of that widest one), the loop-back lines there, and r's jump nodes
// measured from r's left edge; in tens.
int MaxScopeWidthWithLoops(const Flowchart& chart, int r);

// Where the loop-back line of the structure at r goes: its rightmost block,
// loop-back line or jump node, in tens, plus 50.
int MaxStructureOffsetWithLoops(const Flowchart& chart, int r);

// Where the collector of a multi-branch selection's jump lines stands, less
// 28: right of everything from its second branch on, and never left of the
// first branch's centre less 32.
int MaxStructureOffsetWithLoops2(const Flowchart& chart, int s);

}  // namespace kyps::flowchart
