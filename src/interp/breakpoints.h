#pragma once
// Breakpoints: one per editor line (0-based), on lines that hold a
// statement: not blank, not a comment line ("!").
#include "core/session.h"

namespace kyps {

bool MayCarryBreakpoint(const Session& s, int line);
bool HasBreakpoint(const Session& s, int line);
// Adds one when the line may carry it; true when the line has one afterwards.
bool AddBreakpoint(Session& s, int line);
void RemoveBreakpoint(Session& s, int line);
void RemoveAllBreakpoints(Session& s);
// A click in the gutter: removes the line's breakpoint, or adds one.
void CodeGutterClick(Session& s, int line);

// What the gutter menu and the "Σημεία διακοπής" menu offer for a line.
struct BreakpointMenu {
  bool remove = false;     // "Απαλοιφή σημείου διακοπής"
  bool add = false;        // "Δημιουργία σημείου διακοπής"
  bool removeAll = false;  // "Απαλοιφή όλων των σημείων διακοπής"
};
BreakpointMenu BreakpointMenuFor(const Session& s, int line);

}  // namespace kyps
