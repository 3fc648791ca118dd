#include "activation_cells.h"

#include "exec_state.h"

namespace kyps {
namespace {

// The row's cells, moved out: the row gets others at once.
SavedRowCells takeCells(StrucRow2& row)
{
  return {std::move(row.p1),    std::move(row.p2),       std::move(row.p3),       std::move(row.p4),
          std::move(row.leap3), std::move(row.backupP3), std::move(row.backupP4), std::move(row.backupTarget)};
}

void setCells(StrucRow2& row, SavedRowCells&& c)
{
  row.p1 = std::move(c.p1);
  row.p2 = std::move(c.p2);
  row.p3 = std::move(c.p3);
  row.p4 = std::move(c.p4);
  row.leap3 = std::move(c.leap3);
  row.backupP3 = std::move(c.backupP3);
  row.backupP4 = std::move(c.backupP4);
  row.backupTarget = std::move(c.backupTarget);
}

bool unchanged(const StrucRow2& row, const SavedRowCells& c)
{
  return row.p1 == c.p1 && row.p2 == c.p2 && row.p3 == c.p3 && row.p4 == c.p4 && row.leap3 == c.leap3 &&
         row.backupP3 == c.backupP3 && row.backupP4 == c.backupP4 && row.backupTarget == c.backupTarget;
}

bool activeBelow(const Session& s, int header)
{
  const auto& frames = s.calls.frames;
  for (size_t i = 0; i + 1 < frames.size(); ++i)
    if (frames[i].FirstRow == header) return true;
  return false;
}

}  // namespace

void EnterModuleCells(Session& s, CallFrame& frame)
{
  if (!activeBelow(s, frame.FirstRow)) return;
  const ExecState& e = Exec(s);
  frame.keptCallerCells = true;
  for (int r = frame.FirstRow; r <= frame.endRow; ++r) {
    StrucRow2& row = s.StrucTable2[r];
    if (unchanged(row, e.pristine[r])) continue;
    frame.callerCells.emplace_back(r, takeCells(row));
    setCells(row, SavedRowCells(e.pristine[r]));
  }
}

void LeaveModuleCells(Session& s, CallFrame& frame)
{
  if (!frame.keptCallerCells) return;
  const ExecState& e = Exec(s);
  auto kept = frame.callerCells.begin();
  for (int r = frame.FirstRow; r <= frame.endRow; ++r) {
    StrucRow2& row = s.StrucTable2[r];
    if (kept != frame.callerCells.end() && kept->first == r) {
      setCells(row, std::move(kept->second));
      ++kept;
    } else if (!unchanged(row, e.pristine[r])) {
      setCells(row, SavedRowCells(e.pristine[r]));
    }
  }
  frame.callerCells.clear();
  frame.keptCallerCells = false;
}

}  // namespace kyps
