#pragma once
// Running a program: the run commands and what they enable, the start of a
// run, the tick, the stop and the normal end. The engine owns no timer: it
// tells the front end whether it wants ticks and at what interval
// (FrontEnd::timerWanted, Session::run.TimerOn and TimerInterval), and the
// front end calls ExecTimerTimer when the interval has passed. A front end
// calls the commands below, and changes the breakpoints, only between its
// calls into the engine, never from inside a notification: a stretch of
// ticks takes them as they were when it began.
#include "core/session.h"

namespace kyps {

// The commands of the tool bar and the "Πρόγραμμα" menu.
void Ektelesi_Action(Session& s);        // run, or continue
void Vimatika_Action(Session& s);        // one line
void Pafsi_Action(Session& s);           // pause
void EktXorisPafsis_Action(Session& s);  // run, passing over breakpoints
void Termatismos_Action(Session& s);     // the user stops the run (the console is cleared)

// Prepares a run: the checks again against fresh tables, then the run state.
// False when a check failed (the error is shown).
bool InitExecution(Session& s);

// The execution timer expired: one tick at the interval the run wants now.
void ExecTimerTimer(Session& s);
// The timer expired, and the ticks that a timer of at most maxInterval ms
// would give at once follow it: up to `count` ticks in all, while the run
// goes on and wants the timer at no more than maxInterval.
void ExecTimerTicks(Session& s, int count, int maxInterval);
// One tick: the rows of one source line (and the rows a jump lands on that
// belong to the new line).
void AdvanceExecution(Session& s);

// ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ: the run is complete; console, variables and trace stay.
void NormalEnd(Session& s);
// An error stops the run (the reporter's Session::stopRun): as the user's
// stop, but the console keeps the output that led to the error.
void ErrorStop(Session& s);

// The speed track bar, 1 (slowest) to 5.
void SetSpeed(Session& s, int position);
// "Γρήγορη εκτέλεση υποπρογραμμάτων": ticks inside a procedure or function at 1 ms.
void SetFastSubprograms(Session& s, bool on);
// The interval between ticks: 2501 - 500 x speed ms, or 1 ms inside a
// subprogram with fast subprograms on; depth counts the activations under
// way, the main program's first.
int TickInterval(const RunFlags& run, size_t depth);
int TickInterval(const Session& s);
void SetTimer(Session& s, bool on);

}  // namespace kyps
