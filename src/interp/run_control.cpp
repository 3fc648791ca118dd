/*
 * Drives a run. InitExecution resets the run state and reruns the checks against fresh tables; if
 * they pass, startRun builds the execution map and installs the hooks. The command actions then
 * set the enabled commands and the step, pause and breakpoint flags, and turn the tick timer on or
 * off. Each tick goes through runTicks, inside RunCommand, into RunTicks. The user's stop, the
 * error stop and NormalEnd all go through endRun, which turns the timer off, clears the active
 * line and ends any input wait. Each then clears ExecActive.
 */
#include "run_control.h"

#include <algorithm>

#include "calls.h"
#include "checker/check_command.h"
#include "console.h"
#include "core/preparation.h"
#include "exec_state.h"
#include "report/pages.h"
#include "report/reporter.h"
#include "statements.h"

namespace kyps {
namespace {

void setCommands(Session& s, bool running)
{
  RunCommands& c = s.commands;
  // Checking and the flowchart are offered only while not running, and stop only while running.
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
  // Without this, a run ended during ΔΙΑΒΑΣΕ would leave the front end awaiting input.
  if (s.console.WaitingForInput) {
    s.console.WaitingForInput = false;
    s.ui->inputAwaited(false);
  }
}

void stop(Session& s, bool clearConsole)
{
  // With no run under way this does nothing, so a second stop has no effect.
  if (!s.run.ExecActive) return;
  endRun(s);
  DisplayExecInterrupted(s);
  // Only the user's stop clears the console; an error stop keeps the output that led to it.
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
  // The next data read starts again at the beginning of the data text.
  s.console.DataReadPosition = 1;
  s.console.WaitingForInput = false;
  s.error.marksCleared = true;
  s.ui->errorMarksCleared();
}

void installHooks(Session& s)
{
  // The hooks capture the session by reference, so it must outlive them.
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
  // The code and symbols are snapshotted at the start for the trace.
  s.tracedCode = s.code;
  s.tracedSymbols = s.SymTable1;
  installHooks(s);
  s.ui->runStateChanged();
  // A run started by stepping or while paused gets no timer.
  if (!s.run.StepMode && !s.run.Paused) SetTimer(s, true);
}

void runTicks(Session& s, int count, int maxInterval)
{
  RunCommand(s, [&s, count, maxInterval] { RunTicks(s, count, maxInterval); });
}

}  // namespace

int TickInterval(const RunFlags& run, size_t depth)
{
  // With fast subprograms on, more than one frame means a procedure or function is running.
  if (run.FastSubprograms && depth > 1) return 1;  // the main program's frame is the first
  // Speed is clamped to 1..5: speed 1 gives 2001 ms and speed 5 gives 1 ms.
  return 2501 - 500 * std::clamp(run.Speed, 1, 5);
}

int TickInterval(const Session& s)
{
  return TickInterval(s.run, s.calls.frames.size());
}

void SetTimer(Session& s, bool on)
{
  s.run.TimerOn = on;
  // The interval is recomputed whenever the timer is turned on, so speed and depth changes take
  // effect.
  if (on) s.run.TimerInterval = TickInterval(s);
  s.ui->timerWanted(on, on ? s.run.TimerInterval : 0);
}

void SetSpeed(Session& s, int position)
{
  s.run.Speed = std::clamp(position, 1, 5);
  // A running timer is restarted so the new speed applies at once; a stopped one stays off.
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
  // RunCommand's result tells whether the checks ran through, and the run starts only then.
  const bool passed = RunCommand(s, [&] { RunCheckStages(s); });
  SetProgress(s, 0, false);
  SetStatus(s, CP("Εκτέλεση..."), 38);
  s.ui->variablesChanged();
  if (!passed) {
    // On failure the status is cleared and no run starts.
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
  // A new run is prepared only when none is active; otherwise the current one continues.
  if (!s.run.ExecActive && !InitExecution(s)) return;
  setCommands(s, true);
  s.commands.run = false;
  s.commands.pause = s.commands.runIgnoringBreakpoints = true;
  s.run.StepMode = s.run.Paused = s.run.IgnoreBreakpoints = false;
  s.ui->runStateChanged();
  // While input is awaited the timer stays off, and ConfirmInput resumes the run.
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
  // A step runs one tick at once unless the run is waiting for input.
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
  // The interval is recomputed on each tick, since entering or leaving a subprogram changes it.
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
  // Exactly one tick, with maxInterval 0.
  runTicks(s, 1, 0);
}

}  // namespace kyps
