/*
 * Keeps the session's set of breakpoint lines and calls breakpointsChanged on the front end only
 * when that set actually changes. Adding a breakpoint, and the menu's add entry, both go through
 * MayCarryBreakpoint, while removal accepts any line number.
 */
#include "breakpoints.h"

#include "core/text/charclass.h"

namespace kyps {

bool MayCarryBreakpoint(const Session& s, int line)
{
  if (line < 0 || line >= static_cast<int>(s.code.size())) return false;
  const Text t = Trim(s.code[static_cast<size_t>(line)]);
  // A line qualifies when its trimmed text is non-empty and does not start with '!'.
  return !t.empty() && t.front() != '!';
}

bool HasBreakpoint(const Session& s, int line) { return s.breakpoints.count(line) > 0; }

bool AddBreakpoint(Session& s, int line)
{
  // Checked before eligibility, so a line that already has a breakpoint reports true even if its
  // text is now blank.
  if (HasBreakpoint(s, line)) return true;
  if (!MayCarryBreakpoint(s, line)) return false;
  s.breakpoints.insert(line);
  s.ui->breakpointsChanged();
  return true;
}

void RemoveBreakpoint(Session& s, int line)
{
  if (s.breakpoints.erase(line) > 0) s.ui->breakpointsChanged();
}

void RemoveAllBreakpoints(Session& s)
{
  if (s.breakpoints.empty()) return;
  s.breakpoints.clear();
  s.ui->breakpointsChanged();
}

void CodeGutterClick(Session& s, int line)
{
  if (HasBreakpoint(s, line)) RemoveBreakpoint(s, line);
  else AddBreakpoint(s, line);
}

BreakpointMenu BreakpointMenuFor(const Session& s, int line)
{
  BreakpointMenu m;
  m.remove = HasBreakpoint(s, line);
  m.add = !m.remove && MayCarryBreakpoint(s, line);
  m.removeAll = !s.breakpoints.empty();
  return m;
}

}  // namespace kyps
