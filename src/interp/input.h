#pragma once
// ΔΙΑΒΑΣΕ: the wait for a value typed into the console, or the value read
// from the data text when "Άντληση δεδομένων" is on.
#include "core/session.h"

namespace kyps {

enum class ReadOutcome {
  Waiting,   // the run waits for typed input
  Accepted,  // a value of the data text was stored
  Pending,   // an index of the variable handed a function's call over
};

// The row r of a ΔΙΑΒΑΣΕ (one variable) is reached.
ReadOutcome BeginRead(Session& s, int r);

// Enter or "OK" in the console while input is awaited: `typed` is what the
// user typed after the prompt. A value of the variable's type is stored,
// stands in the console with the line ended, and the run goes on at once;
// any other gets a balloon hint and the wait goes on. True when accepted.
bool ConfirmInput(Session& s, std::string_view typed);

}  // namespace kyps
