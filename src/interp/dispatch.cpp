#include "calls.h"
#include "core/text/bytes.h"
#include "evaluation.h"
#include "exec_state.h"
#include "input.h"
#include "run_control.h"
#include "run_errors.h"
#include "statements.h"
#include "variable_store.h"

namespace kyps {
namespace {

const Text& ignoreMark()
{
  return CP("#ignore#");
}
const Text& ignoreNoLeapMark()
{
  return CP("#ignore_noleap#");
}

// Out of the way of the jumps, which are taken on every pass of a loop.
[[noreturn]] void missingTarget(Session& s, int r)
{
  InternalRunError(s, s.StrucTable2[r].Line, "a jump cell of row " + std::to_string(r) + " is empty");
}

}  // namespace

int NeededTarget(Session& s, int r, int target)
{
  if (target < 1 || target > s.StrucTable2.count()) missingTarget(s, r);
  return target;
}

void ApplyMarks(Session& s)
{
  const ExecState& e = Exec(s);
  StructureTable2& table = s.StrucTable2;
  for (;;) {
    const int r = s.run.CurrentRow;
    if (!CarriesMarks(e.ops[static_cast<size_t>(r)])) return;
    const Text& mark = table[r].p4;
    if (SameBytes(mark, ignoreMark())) {
      const int past = NeededTarget(s, r, e.rows[r].leap2) + 1;
      if (past > table.count()) InternalRunError(s, table[r].Line, "a structure closes on the last row");
      s.run.CurrentRow = past;
      s.run.CurrentLine = e.lines[static_cast<size_t>(past)];
    } else if (SameBytes(mark, ignoreNoLeapMark())) {
      const int next = NeededTarget(s, r, e.rows[r].leap1);
      if (e.rows[next].op != Op::EndSelect)
        MarkedRow(s, next).p4 = table[next].Line != table[r].Line ? ignoreMark() : ignoreNoLeapMark();
      s.run.CurrentRow = r + 1;
      s.run.CurrentLine = table[r + 1].Line;
    } else {
      return;
    }
  }
}

Outcome ExecuteRow(Session& s, int r, Op op)
{
  switch (op) {
    case Op::Program:
    case Op::Procedure:
    case Op::Function:
      EnterModule(s, r);
      break;
    case Op::Call:
      ExecuteCall(s, r);
      break;
    case Op::EndProcedure:
      ReturnFromProcedure(s, r);
      break;
    case Op::EndFunction:
      ReturnFromFunction(s, r);
      break;
    case Op::EndProgram:
      NormalEnd(s);
      return Outcome::Ended;
    case Op::Begin:
      CompleteActivationIndex(s);
      break;
    case Op::Declaration:
      ExecuteDeclaration(s, r);
      break;
    case Op::Constant:
      ExecuteConstant(s, r);
      break;
    case Op::Read:
      switch (BeginRead(s, r)) {
        case ReadOutcome::Waiting:
          return Outcome::Waiting;
        case ReadOutcome::Accepted:
          return Outcome::TickNow;
        case ReadOutcome::Pending:
          break;
      }
      break;
    case Op::If:
    case Op::ElseIf:
      ExecuteIf(s, r);
      break;
    case Op::Select:
      ExecuteSelect(s, r);
      break;
    case Op::Case:
      ExecuteCase(s, r);
      break;
    case Op::While:
      ExecuteWhile(s, r);
      break;
    case Op::Until:
      ExecuteUntil(s, r);
      break;
    case Op::EndLoop:
      ExecuteEndLoop(s, r);
      break;
    case Op::For:
      ExecuteFor(s, r);
      break;
    case Op::Assign:
      ExecuteAssign(s, r);
      break;
    case Op::Write:
      ExecuteWrite(s, r, true);
      break;
    case Op::WriteOnSameLine:
      ExecuteWrite(s, r, false);
      break;
    case Op::None:
    case Op::Else:
    case Op::EndIf:
    case Op::CaseElse:
    case Op::EndSelect:
    case Op::RepeatBegin:
    case Op::Other:
      break;
  }
  return Outcome::Next;
}

}  // namespace kyps
