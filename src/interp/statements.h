#pragma once
// Executing the rows of StrucTable2, a line of them a tick.
#include <string_view>

#include "core/session.h"
#include "exec_state.h"

namespace kyps {

enum class Outcome {
  Next,     // the row is done (or waits for a function's result): CurrentRow advances by one
  Waiting,  // ΔΙΑΒΑΣΕ waits for typed input; the tick ends here
  TickNow,  // ΔΙΑΒΑΣΕ took a value from the data text: the next tick follows at once
  Ended,    // ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ: the run is over
};

// The branch marks, plain ASCII and so the same bytes in the engine's code
// page: written and compared as they stand, without a converted copy.
inline constexpr std::string_view kIgnoreMark = "#ignore#";
inline constexpr std::string_view kIgnoreNoLeapMark = "#ignore_noleap#";

// Passes over rows that an earlier branch decision marked: "#ignore#" sends
// the run past its structure, "#ignore_noleap#" on to the next case value,
// handing the mark on. Works on CurrentRow and CurrentLine.
void ApplyMarks(Session& s);
// Only these rows carry marks.
inline bool CarriesMarks(Op op)
{
  return op >= Op::ElseIf && op <= Op::CaseElse;
}
// Neither blank nor carrying marks: a row the tick executes as it finds it.
inline bool PlainRow(Op op)
{
  return op > Op::CaseElse;
}
static_assert(static_cast<int>(Op::None) == 0 && static_cast<int>(Op::ElseIf) == 1 &&
                  static_cast<int>(Op::CaseElse) == 4,
              "blank rows and the four kinds that carry marks come first");

// Up to `count` ticks, each with those that follow it at once, while the
// run goes on and, after the first, wants the timer at no more than
// maxInterval. An error's abort passes through.
void RunTicks(Session& s, int count, int maxInterval);

// The statement families.
void ExecuteIf(Session& s, int r);                    // ΑΝ, ΑΛΛΙΩΣ_ΑΝ
void ExecuteSelect(Session& s, int r);                // ΕΠΙΛΕΞΕ
void ExecuteCase(Session& s, int r);                  // one value or range of a ΠΕΡΙΠΤΩΣΗ
void ExecuteWhile(Session& s, int r);                 // ΟΣΟ
void ExecuteUntil(Session& s, int r);                 // ΜΕΧΡΙΣ_ΟΤΟΥ
void ExecuteEndLoop(Session& s, int r);               // ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
void ExecuteFor(Session& s, int r);                   // ΓΙΑ
void ExecuteAssign(Session& s, int r);                // <--
void ExecuteWrite(Session& s, int r, bool endsLine);  // one item of ΓΡΑΨΕ or ΓΡΑΨΕ_

// A jump target the statement of row r needs; a missing one stops the run.
int NeededTarget(Session& s, int r, int target);

}  // namespace kyps
