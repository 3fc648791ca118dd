#pragma once
// The structures of the block list as the layout pass sees them: scopes,
// branches, and what must be arranged before a structure can be.
#include <optional>
#include <vector>

#include "flowchart.h"

namespace kyps::flowchart {

// The entry that ends the scope of entry i: the walk over the entries after
// it stops at its closer, or at a branch separator (ΑΛΛΙΩΣ_ΑΝ, ΑΛΛΙΩΣ, a
// further ΠΕΡΙΠΤΩΣΗ, ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ) of its own level. The scope of a
// condition is its true branch, that of a loop's diamond the loop's body.
// The list's size when the list ends first.
int EndOfScope(const BlockList& list, int i);

// One condition and no else branch; several branches.
bool IsSingleBranchSelection(const BlockList& list, int i);
bool IsMultiBranchSelection(const BlockList& list, int i);

// The branch entries of the selection at s, in order: s, every further
// condition and the else marker.
std::vector<int> BranchEntries(const BlockList& list, int s);

// Every ΓΙΑ, ΟΣΟ and selection entry inside the scope of r is arranged.
bool ScopeCanBeArranged(const BlockList& list, int r);
// Every ΓΙΑ, ΟΣΟ and selection entry inside the structure of s is arranged:
// a loop in a branch moves its body right, and the collector of the
// selection's jump lines must stay right of it.
bool SelectionStructureCanBeArranged(const BlockList& list, int s);
// Every loop entry point and ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ inside the scope of r has its
// loop-back line placed.
bool CanArrangeLoop(const BlockList& list, int r);

// Where the vertical segment of a loop entry point's or ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ's
// loop-back line stands now.
std::optional<int> LoopBackX(const Flowchart& chart, const Tblock& e);

}  // namespace kyps::flowchart
