#pragma once
// Writing to the console (Session::console) and how values are written.
#include "core/session.h"

namespace kyps {

// Writes one output item: the value with its quotes already removed and the
// type the evaluator gave it. A real with a fractional part is written with
// RealDecimals decimals; then a blank when items are separated.
void Display(Session& s, std::string_view text, std::string_view type);
// Ends the output line.
void DisplayNewLine(Session& s);
// Puts text at the end of the console without any formatting (an input echo).
void AppendToConsole(Session& s, std::string_view text);
// Takes the console back to `length` characters (input that was not accepted).
void CutConsole(Session& s, size_t length);
void ClearConsole(Session& s);

// While ΔΙΑΒΑΣΕ waits, the user types on the last line after the prompt:
// the caret may stand, and text may change, only at column OutputColumn or
// after it on line OutputLine (0-based). Output moves that place, clicks do not.
bool MayTypeAt(const Session& s, int line, int column);

// The number format dialog: 0..15 decimals for reals.
void SetRealDecimals(Session& s, int decimals);

// How a value is written: a real number of type ΠΡΑΓΜΑΤΙΚΕΣ whose value has
// a fractional part, in fixed point with `decimals` decimals, rounded half
// away from zero on its decimal digits ("2.675" -> "2.68", "1.5E-5" ->
// "0.00", "-0.001" -> "0.00"); anything else as it stands.
Text ConsoleForm(std::string_view text, std::string_view type, int decimals);

}  // namespace kyps
