#include "run_control.h"

#include <algorithm>
#include <utility>

#include "calls.h"
#include "checker/check_command.h"
#include "console.h"
#include "core/preparation.h"
#include "exec_state.h"
#include "report/pages.h"
#include "report/reporter.h"
#include "run_errors.h"
#include "statements.h"

namespace kyps {
namespace {

void setCommands(Session& s, bool running)
{
  RunCommands& c = s.commands;
  c.check = c.flowchart = !running;
  c.stop = running;
}

// What the stop and the normal end share.
void endRun(Session& s)
{
  setCommands(s, false);
  s.commands.pause = false;
  s.commands.run = s.commands.runIgnoringBreakpoints = true;
  s.run.StepMode = s.run.Paused = false;
  SetTimer(s, false);
  s.ui->activeLineChanged(0);
  if (s.console.WaitingForInput) {
    s.console.WaitingForInput = false;
    s.ui->inputAwaited(false);
  }
}

void stop(Session& s, bool clearConsole)
{
  if (!s.run.ExecActive) return;
  endRun(s);
  DisplayExecInterrupted(s);
  if (clearConsole) ClearConsole(s);
  SetStatus(s, CP("Η εκτέλεση τερματίστηκε από το χρήστη."), 43);
  s.run.ExecActive = false;
  s.ui->variablesChanged();
  s.ui->runStateChanged();
  s.ui->editorFocusWanted();
}

void resetRun(Session& s)
{
  s.trace.clear();
  s.quickIndex.clear();
  s.currentActivation = 0;
  s.calls = CallStack{};
  s.symtable2.clear();
  s.run.StepMode = s.run.Paused = false;
  s.run.LastBreakLine = -1;
  s.run.WatchEvaluation = false;
  s.console.DataReadPosition = 1;
  s.console.WaitingForInput = false;
  s.error.marksCleared = true;
  s.ui->errorMarksCleared();
}

void installHooks(Session& s)
{
  s.stopRun = [&s] { ErrorStop(s); };
  s.EvaluateCustomFunction = [&s](const Text& call, const KnownArguments* known) {
    EvaluateCustomFunction(s, call, known);
  };
}

void startRun(Session& s)
{
  DisplayExecStart(s);
  s.ui->consolePageWanted();
  BuildExecState(s);
  s.run.ExecActive = true;
  s.run.Completed = false;
  s.run.CurrentLine = 1;
  s.run.CurrentRow = 1;
  s.commands.review = true;
  s.tracedCode = s.code;
  s.tracedSymbols = s.SymTable1;
  installHooks(s);
  s.ui->runStateChanged();
  if (!s.run.StepMode && !s.run.Paused) SetTimer(s, true);
}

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
// is told only when that changes what it was told before the tick: a run
// of millions of ticks would otherwise ask it twice a tick for nothing.
// The timer stays off while the tick runs, whichever way the tick ends
// (an error, a breakpoint, a value awaited).
class TimerHeld {
 public:
  explicit TimerHeld(Session& s) : s_(s), wasOn_(s.run.TimerOn), wasInterval_(s.run.TimerInterval)
  {
    s.run.TimerOn = false;
  }
  TimerHeld(const TimerHeld&) = delete;
  TimerHeld& operator=(const TimerHeld&) = delete;
  ~TimerHeld()
  {
    const RunFlags& run = s_.run;
    if (run.TimerOn != wasOn_ || (run.TimerOn && run.TimerInterval != wasInterval_))
      s_.ui->timerWanted(run.TimerOn, run.TimerOn ? run.TimerInterval : 0);
  }

 private:
  Session& s_;
  bool wasOn_;
  int wasInterval_;
};

// The rows' kinds and lines as a tick reads them: made when the run
// started, they stay as they are while it goes on. The state itself stays
// where it is from one run to the next.
struct Rows {
  explicit Rows(ExecState& state)
      : e(state), ops(state.ops.data()), lines(state.lines.data()), last(static_cast<int>(state.ops.size()) - 1)
  {
  }
  ExecState& e;
  const Op* ops;
  const int* lines;
  int last;
};

// One tick; true when the next one is to follow at once (a value was read
// from the data text). A row may move CurrentRow and CurrentLine anywhere,
// so the loop reads them again after every row.
inline bool tick(Session& s, ExecState& e)
{
  const TimerHeld held(s);
  const Rows x(e);
  ++x.e.ticks;
  RunFlags& run = s.run;
  int r = run.CurrentRow;
  while (r >= 1 && r <= x.last && x.ops[r] == Op::None) ++r;
  run.CurrentRow = r;
  if (r < 1 || r > x.last) InternalRunError(s, run.CurrentLine, "the run left the program");
  run.CurrentLine = x.lines[r];
  for (; r <= x.last && x.lines[r] == run.CurrentLine; r = run.CurrentRow) {
    if (atBreakpoint(s, x.lines, r)) return false;
    Op op = x.ops[r];
    if (CarriesMarks(op)) {
      ApplyMarks(s);
      r = run.CurrentRow;
      op = x.ops[r];
    }
    if (op == Op::None) {
      ++run.CurrentRow;
      continue;
    }
    s.ui->activeLineChanged(run.CurrentLine);
    s.parse.currentLine = run.CurrentLine;
    ++x.e.executedRows;
    switch (ExecuteRow(s, r, op)) {
      case Outcome::Waiting:
      case Outcome::Ended:
        return false;
      case Outcome::TickNow:
        ++run.CurrentRow;
        return true;
      case Outcome::Next:
        ++run.CurrentRow;
        break;
    }
  }
  ++run.CurrentLine;
  run.TimerOn = !run.StepMode && !run.Paused;
  if (run.TimerOn) run.TimerInterval = TickInterval(s);
  run.LastBreakLine = -1;
  s.ui->tickEnded();
  return false;
}

bool going(const Session& s)
{
  return s.run.ExecActive && !s.console.WaitingForInput;
}

// Up to `count` ticks, each with those that follow it at once, while the
// run goes on and, after the first, wants the timer at no more than
// maxInterval.
void ticks(Session& s, int count, int maxInterval)
{
  if (!going(s)) return;
  ExecState& e = Exec(s);
  const RunFlags& run = s.run;
  for (int n = 0; n < count; ++n) {
    if (n > 0 && (!run.TimerOn || run.TimerInterval > maxInterval)) return;
    while (tick(s, e) && going(s)) {
    }
    if (!going(s)) return;
  }
}

void runTicks(Session& s, int count, int maxInterval)
{
  RunCommand(s, [&s, count, maxInterval] { ticks(s, count, maxInterval); });
}

}  // namespace

int TickInterval(const Session& s)
{
  if (s.run.FastSubprograms && s.calls.frames.size() > 1) return 1;  // the main program's frame is the first
  return 2501 - 500 * std::clamp(s.run.Speed, 1, 5);
}

void SetTimer(Session& s, bool on)
{
  s.run.TimerOn = on;
  if (on) s.run.TimerInterval = TickInterval(s);
  s.ui->timerWanted(on, on ? s.run.TimerInterval : 0);
}

void SetSpeed(Session& s, int position)
{
  s.run.Speed = std::clamp(position, 1, 5);
  if (s.run.TimerOn) SetTimer(s, true);
  s.ui->editorFocusWanted();
}

void SetFastSubprograms(Session& s, bool on)
{
  s.run.FastSubprograms = on;
  if (s.run.TimerOn) SetTimer(s, true);
}

bool InitExecution(Session& s)
{
  SetProgress(s, 0);
  SetStatus(s, CP("Επεξεργασία..."), 86);
  resetRun(s);
  ClearError(s);
  IndentCode(s);
  ClearConsole(s);
  TransferToCode2(s);
  s.run.ExecActive = false;
  const bool passed = RunCommand(s, [&] { RunCheckStages(s); });
  SetProgress(s, 0, false);
  SetStatus(s, CP("Εκτέλεση..."), 38);
  s.ui->variablesChanged();
  if (!passed) {
    SetStatus(s, {}, 0);
    return false;
  }
  startRun(s);
  s.ui->editorFocusWanted();
  return true;
}

void Ektelesi_Action(Session& s)
{
  s.run.CheckPassed = false;
  if (!s.run.ExecActive && !InitExecution(s)) return;
  setCommands(s, true);
  s.commands.run = false;
  s.commands.pause = s.commands.runIgnoringBreakpoints = true;
  s.run.StepMode = s.run.Paused = s.run.IgnoreBreakpoints = false;
  s.ui->runStateChanged();
  if (!s.console.WaitingForInput) SetTimer(s, true);
}

void Vimatika_Action(Session& s)
{
  if (!s.run.ExecActive && !InitExecution(s)) return;
  SetStatus(s, CP("Βηματική εκτέλεση..."), 34);
  setCommands(s, true);
  s.commands.run = s.commands.runIgnoringBreakpoints = true;
  s.commands.pause = false;
  s.run.StepMode = true;
  s.run.Paused = s.run.IgnoreBreakpoints = false;
  SetTimer(s, false);
  s.ui->runStateChanged();
  if (!s.console.WaitingForInput) AdvanceExecution(s);
}

void Pafsi_Action(Session& s)
{
  if (!s.run.ExecActive) return;
  SetTimer(s, false);
  s.run.StepMode = s.run.IgnoreBreakpoints = false;
  s.run.Paused = true;
  SetStatus(s, CP("Παύση εκτέλεσης."), 36);
  s.commands.run = s.commands.runIgnoringBreakpoints = s.commands.stop = true;
  s.commands.pause = false;
  s.ui->runStateChanged();
}

void EktXorisPafsis_Action(Session& s)
{
  if (!s.run.ExecActive && !InitExecution(s)) return;
  setCommands(s, true);
  s.commands.run = s.commands.pause = true;
  s.commands.runIgnoringBreakpoints = false;
  s.run.StepMode = s.run.Paused = false;
  s.run.IgnoreBreakpoints = true;
  s.ui->runStateChanged();
  if (!s.console.WaitingForInput) SetTimer(s, true);
  SetStatus(s, CP("Εκτέλεση χωρίς διακοπές..."), 35);
}

void Termatismos_Action(Session& s)
{
  stop(s, true);
}

void ErrorStop(Session& s)
{
  stop(s, false);
}

void NormalEnd(Session& s)
{
  endRun(s);
  s.run.Completed = true;
  DisplayExecSucc(s);
  SetStatus(s, CP("Η εκτέλεση ολοκληρώθηκε με επιτυχία."), 88);
  s.run.ExecActive = false;
  s.ui->variablesChanged();
  s.ui->runStateChanged();
  s.ui->editorFocusWanted();
}

void ExecTimerTimer(Session& s)
{
  s.run.TimerInterval = TickInterval(s);
  AdvanceExecution(s);
}

void ExecTimerTicks(Session& s, int count, int maxInterval)
{
  s.run.TimerInterval = TickInterval(s);
  runTicks(s, count, maxInterval);
}

void AdvanceExecution(Session& s)
{
  runTicks(s, 1, 0);
}

}  // namespace kyps
