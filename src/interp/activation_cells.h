#pragma once
// The run-time cells of StrucTable2 (branch marks, the selector handed from
// case to case, expression cells holding a function's result and their
// backups) belong to one activation of their module. When a module is
// entered again while an activation of it is under way (recursion), the
// caller's cells are kept with the new frame and the rows start afresh;
// they come back when the frame returns, before its result is put in.
#include "core/session.h"

namespace kyps {

ModuleActivations& GrownActivationsOf(Session& s, int header);
// What the calls keep of the module whose header is that row.
inline ModuleActivations& ActivationsOf(Session& s, int header)
{
  std::vector<ModuleActivations>& modules = s.calls.modules;
  const auto at = static_cast<size_t>(header);
  return at < modules.size() ? modules[at] : GrownActivationsOf(s, header);
}

// Keeps the cells of frame's module with the frame when the module is
// already active further down the stack, and gives the rows their cells
// as the checks left them.
void EnterModuleCells(Session& s, CallFrame& frame);
// Gives the caller back its cells, when they were kept.
void LeaveModuleCells(Session& s, CallFrame& frame);

}  // namespace kyps
