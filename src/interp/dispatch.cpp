#include <string_view>
#include <utility>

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
  for (int r = s.run.CurrentRow; CarriesMarks(e.ops[static_cast<size_t>(r)]); r = s.run.CurrentRow) {
    const Text& mark = table[r].p4;
    if (SameBytes(mark, kIgnoreMark)) {
      const int past = NeededTarget(s, r, e.rows[r].leap2) + 1;
      if (past > table.count()) InternalRunError(s, table[r].Line, "a structure closes on the last row");
      s.run.CurrentRow = past;
      s.run.CurrentLine = e.lines[static_cast<size_t>(past)];
    } else if (SameBytes(mark, kIgnoreNoLeapMark)) {
      const int next = NeededTarget(s, r, e.rows[r].leap1);
      if (e.rows[next].op != Op::EndSelect)
        MarkedRow(s, next).p4 = table[next].Line != table[r].Line ? kIgnoreMark : kIgnoreNoLeapMark;
      s.run.CurrentRow = r + 1;
      s.run.CurrentLine = table[r + 1].Line;
    } else {
      return;
    }
  }
}

namespace {

// Row r, whose kind is op.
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

// The timer as the front end is told of it: its interval in ms, or 0 when
// it is off (an interval is never below 1 ms).
int wishOf(const RunFlags& run)
{
  return run.TimerOn ? run.TimerInterval : 0;
}

// What a stretch of ticks takes as settled: no row changes it, and a front
// end changes it (the run commands, the speed, the fast subprograms option,
// the breakpoints) only between its calls into the engine, never from
// inside a notification.
struct Pace {
  explicit Pace(const Session& s)
      : mainWish(timerOn(s.run) ? TickInterval(s.run, 1) : 0),
        subWish(timerOn(s.run) ? TickInterval(s.run, 2) : 0),
        breakpoints(!s.breakpoints.empty())
  {
  }
  // The timer a line's end asks for: none while stepping or paused.
  static bool timerOn(const RunFlags& run) { return !run.StepMode && !run.Paused; }
  int wish(const Session& s) const { return s.calls.frames.size() > 1 ? subWish : mainWish; }

  int mainWish;      // in the main program's frame
  int subWish;       // in a subprogram's
  bool breakpoints;  // whether any line carries one
};

// The rows' kinds and lines as a tick reads them: made when the run
// started, they stay as they are while it goes on.
struct Rows {
  explicit Rows(ExecState& state)
      : e(state), ops(state.ops.data()), lines(state.lines.data()), last(static_cast<int>(state.ops.size()) - 1)
  {
  }
  bool holds(int r) const { return static_cast<unsigned>(r) - 1 < static_cast<unsigned>(last); }

  ExecState& e;
  const Op* ops;
  const int* lines;
  int last;
};

// The run stops before a line that carries a breakpoint, once per arrival:
// run again and the line is executed; coming back into it from a function
// that it called is no arrival.
bool atBreakpoint(Session& s, const int* lines, int r)
{
  const RunFlags& run = s.run;
  if (std::exchange(s.calls.resumedRow, 0) == r || s.breakpoints.empty()) return false;
  if (r <= 1 || lines[r - 1] == lines[r]) return false;
  if (run.StepMode || run.Paused || run.IgnoreBreakpoints) return false;
  if (!s.breakpoints.count(run.CurrentLine - 1) || run.CurrentLine == run.LastBreakLine) return false;
  s.ui->activeLineChanged(run.CurrentLine);
  s.commands.run = true;
  s.commands.pause = false;
  s.run.LastBreakLine = run.CurrentLine;
  s.ui->runStateChanged();
  return true;
}

// A tick stops the timer and asks for it again when it ends. The front end
// is told only when that changes what it was told before the tick (`told`,
// as wishOf gives it): a run of millions of ticks would otherwise ask it
// twice a tick for nothing. The timer stays off while the tick runs, and
// whichever way the tick ends (an error, a breakpoint, a value awaited)
// but the end of its line.
class TimerHeld {
 public:
  TimerHeld(Session& s, int& told) : s_(s), told_(told) { s.run.TimerOn = false; }
  TimerHeld(const TimerHeld&) = delete;
  TimerHeld& operator=(const TimerHeld&) = delete;
  ~TimerHeld()
  {
    if (!released_) tell(wishOf(s_.run));
  }
  // The line's rows are done and the timer is as `wish` says.
  void release(int wish)
  {
    released_ = true;
    tell(wish);
  }

 private:
  void tell(int wish)
  {
    if (wish != told_) s_.ui->timerWanted(wish != 0, wish);
    told_ = wish;
  }

  Session& s_;
  int& told_;
  bool released_ = false;
};

enum class TickEnd {
  Line,  // the line's rows are done
  Now,   // a value was read from the data text: the next tick follows at once
  Halt,  // a breakpoint, a value awaited, the end of the program
};

// The first row from r on that is not blank, where the tick begins.
int firstRowFrom(Session& s, const Rows& x, int r)
{
  while (x.holds(r) && x.ops[r] == Op::None) ++r;
  s.run.CurrentRow = r;
  if (!x.holds(r)) InternalRunError(s, s.run.CurrentLine, "the run left the program");
  return r;
}

// One tick: the rows of one line. A row may move CurrentRow and
// CurrentLine anywhere, so the loop reads them again after every row.
inline TickEnd tick(Session& s, Rows x, Pace pace, int& told)
{
  RunFlags& run = s.run;
  TimerHeld held(s, told);
  ++x.e.ticks;
  int r = run.CurrentRow;
  if (!x.holds(r) || x.ops[r] == Op::None) r = firstRowFrom(s, x, r);
  int line = x.lines[r];
  run.CurrentLine = line;
  for (;;) {
    if (pace.breakpoints) {
      if (atBreakpoint(s, x.lines, r)) return TickEnd::Halt;
    } else {
      s.calls.resumedRow = 0;  // what atBreakpoint does with no line to stop at
    }
    Op op = x.ops[r];
    if (!PlainRow(op) && CarriesMarks(op)) {
      ApplyMarks(s);
      r = run.CurrentRow;
      line = run.CurrentLine;
      op = x.ops[r];
    }
    if (op != Op::None) {
      s.parse.currentLine = line;
      s.ui->activeLineChanged(line);
      ++x.e.executedRows;
      switch (ExecuteRow(s, r, op)) {
        case Outcome::Waiting:
        case Outcome::Ended:
          return TickEnd::Halt;
        case Outcome::TickNow:
          ++run.CurrentRow;
          return TickEnd::Now;
        case Outcome::Next:
          break;
      }
    }
    r = ++run.CurrentRow;
    line = run.CurrentLine;
    if (r > x.last || x.lines[r] != line) break;
  }
  run.CurrentLine = line + 1;
  const int wish = pace.wish(s);
  run.TimerOn = wish != 0;
  if (wish != 0) run.TimerInterval = wish;
  run.LastBreakLine = -1;
  s.ui->tickEnded();
  held.release(wish);
  return TickEnd::Line;
}

bool going(const Session& s)
{
  return s.run.ExecActive && !s.console.WaitingForInput;
}

}  // namespace

// Whether the run still goes is asked only after a halt or a value read
// from the data text: a line's rows all done leave it going.
void RunTicks(Session& s, int count, int maxInterval)
{
  if (count < 1 || !going(s)) return;
  const Pace pace(s);
  const Rows x(Exec(s));
  int told = wishOf(s.run);
  for (int left = count;;) {
    const TickEnd end = tick(s, x, pace, told);
    if (end != TickEnd::Line) {
      if (!going(s)) return;
      if (end == TickEnd::Now) continue;  // part of the same tick, as far as the count goes
    }
    if (--left == 0 || told == 0 || told > maxInterval) return;
  }
}

}  // namespace kyps
