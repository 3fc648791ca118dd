#include "activation_cells.h"

#include "exec_state.h"

namespace kyps {
namespace {

// The cells a row's comparison looks at, one bit each.
enum CellBit : std::uint8_t {
  kP1 = 1,
  kP2 = 2,
  kP3 = 4,
  kP4 = 8,
  kLeap3 = 16,
  kBackupP3 = 32,
  kBackupP4 = 64,
  kBackupTarget = 128,
  kAllCells = 255,
};

// The cells by their bits, in the rows and in the copies alike.
constexpr Text StrucRow2::*kRowCells[] = {&StrucRow2::p1,       &StrucRow2::p2,    &StrucRow2::p3,
                                          &StrucRow2::p4,       &StrucRow2::leap3, &StrucRow2::backupP3,
                                          &StrucRow2::backupP4, &StrucRow2::backupTarget};
constexpr Text SavedRowCells::*kSavedCells[] = {
    &SavedRowCells::p1,    &SavedRowCells::p2,       &SavedRowCells::p3,       &SavedRowCells::p4,
    &SavedRowCells::leap3, &SavedRowCells::backupP3, &SavedRowCells::backupP4, &SavedRowCells::backupTarget};

template <class Visit>
void forCells(std::uint8_t cells, Visit visit)
{
  for (int bit = 0; cells; ++bit, cells >>= 1)
    if (cells & 1) visit(kRowCells[bit], kSavedCells[bit]);
}

bool unchanged(const StrucRow2& row, const SavedRowCells& c, std::uint8_t cells = kAllCells)
{
  bool same = true;
  forCells(cells, [&](auto rowCell, auto savedCell) { same = same && row.*rowCell == c.*savedCell; });
  return same;
}

// The row's cells among `cells` as the checks left them, copied into the
// row's own storage; the others are as the checks left them already.
void setPristine(StrucRow2& row, const SavedRowCells& c, std::uint8_t cells = kAllCells)
{
  forCells(cells, [&](auto rowCell, auto savedCell) { row.*rowCell = c.*savedCell; });
}

// The row's cells among `cells` and the kept ones trade places: the row's
// go into the keeping, and come back the same way.
void tradeCells(StrucRow2& row, SavedRowCells& kept, std::uint8_t cells)
{
  forCells(cells, [&](auto rowCell, auto savedCell) { (row.*rowCell).swap(kept.*savedCell); });
}

// Statements rewrite the cells of these rows only: the branch marks (p4) of
// the rows of ΑΝ, the selector (p3) and marks of the rows of ΕΠΙΛΕΞΕ, written
// on every pass, and the cells of the rows that hold a call, with their
// backups, which the call's result is put into (as SubstituteResult does).
std::uint8_t markCells(Op op)
{
  switch (op) {
    case Op::If:
    case Op::ElseIf:
    case Op::Else:
    case Op::EndIf:
      return kP4;
    case Op::Select:
    case Op::Case:
    case Op::CaseElse:
    case Op::EndSelect:
      return kP3 | kP4;
    default:
      return 0;
  }
}

std::uint8_t resultCells(Op op, const SavedRowCells& c)
{
  bool holdsCall = false;
  for (const Text* cell : {&c.p1, &c.p2, &c.p3, &c.p4}) holdsCall |= cell->find('(') != Text::npos;
  if (!holdsCall) return 0;
  switch (op) {
    case Op::Assign:
      return kP1 | kP2 | kLeap3 | kBackupTarget;
    case Op::For:
      return kAllCells;
    case Op::Call:  // its arguments stand on the parameter rows that follow
      return 0;
    default:
      return kP1 | kLeap3;
  }
}

using RewritableRow = ModuleActivations::RewritableRow;

// Visits the rows of the frame's module whose cells may differ from the
// cells as the checks left them, in order, with the cells that may: the
// marks while one may have been written, the cells a result is put into
// while one may be (none at all, when neither). The reference evaluation (the quick
// evaluation off) compares every cell of every row, so that the comparison
// of the two shows a row that the list missed.
template <class Visit>
void forRewritableRows(Session& s, const CallFrame& frame, Visit visit)
{
  if (!s.parse.quickEvaluation) {
    for (int r = frame.FirstRow; r <= frame.endRow; ++r) visit(r, kAllCells);
    return;
  }
  ModuleActivations& module = ActivationsOf(s, frame.FirstRow);
  const ExecState& e = Exec(s);
  if (!module.rewritableFound) {
    for (int r = frame.FirstRow; r <= frame.endRow; ++r) {
      const std::uint8_t marks = markCells(e.rows[r].op), results = resultCells(e.rows[r].op, e.pristine[r]);
      if (marks | results) module.rewritable.push_back({r, marks, results});
    }
    module.rewritableFound = true;
  }
  for (const RewritableRow& row : module.rewritable) {
    const std::uint8_t marks = e.marksWritten[static_cast<size_t>(row.row)] ? row.markCells : 0;
    const std::uint8_t results = e.resultPutIn[static_cast<size_t>(row.row)] ? row.resultCells : 0;
    visit(row.row, static_cast<std::uint8_t>(marks | results));
  }
}

}  // namespace

// The first call of a module made further down the table than any before.
ModuleActivations& GrownActivationsOf(Session& s, int header)
{
  std::vector<ModuleActivations>& modules = s.calls.modules;
  if (modules.size() <= static_cast<size_t>(header)) modules.resize(static_cast<size_t>(header) + 1);
  return modules[static_cast<size_t>(header)];
}

void EnterModuleCells(Session& s, CallFrame& frame)
{
  if (++ActivationsOf(s, frame.FirstRow).active < 2) return;  // not active further down the stack
  ExecState& e = Exec(s);
  frame.keptCallerCells = true;
  forRewritableRows(s, frame, [&](int r, std::uint8_t cells) {
    if (!cells) return;
    StrucRow2& row = s.StrucTable2[r];
    const bool same = unchanged(row, e.pristine[r], cells);
    e.resultPutIn[static_cast<size_t>(r)] = e.marksWritten[static_cast<size_t>(r)] = 0;  // as the checks left them, now or below
    if (same) return;
    CallFrame::KeptCells& kept = frame.callerCells.emplace_back();
    kept.row = r;
    kept.cells = cells;
    tradeCells(row, kept.saved, cells);
    setPristine(row, e.pristine[r], cells);
  });
}

void LeaveModuleCells(Session& s, CallFrame& frame)
{
  --ActivationsOf(s, frame.FirstRow).active;
  if (!frame.keptCallerCells) return;
  ExecState& e = Exec(s);
  auto kept = frame.callerCells.begin();
  forRewritableRows(s, frame, [&](int r, std::uint8_t cells) {
    StrucRow2& row = s.StrucTable2[r];
    if (kept != frame.callerCells.end() && kept->row == r) {
      tradeCells(row, kept->saved, kept->cells);
      e.resultPutIn[static_cast<size_t>(r)] = e.marksWritten[static_cast<size_t>(r)] = 1;
      ++kept;
      return;
    }
    if (cells && !unchanged(row, e.pristine[r], cells)) setPristine(row, e.pristine[r], cells);
    e.resultPutIn[static_cast<size_t>(r)] = e.marksWritten[static_cast<size_t>(r)] = 0;
  });
  frame.callerCells.clear();
  frame.keptCallerCells = false;
}

}  // namespace kyps
