#pragma once
// The single error reporter. The first error of a command is shown; whoever
// reports it abandons the command by throwing ErrorAbort, which only the
// command's entry point catches (RunCommand below).
#include "core/session.h"

namespace kyps {

// Thrown to abandon the current command silently once its error is shown.
struct ErrorAbort {};

// Reports an error on editor line `line` (1-based; below 1: no line), with the
// offending text at column `col` (1-based) for `len` characters (0: unknown).
// msg, detail and hint are HTML fragments; detail and hint may be empty.
// While watch expressions are evaluated the texts are only recorded and the
// call returns; otherwise it throws ErrorAbort.
void CreateError(Session& s, int line, int col, int len, const Text& msg, const Text& detail = {},
                 const Text& hint = {});

// Underlines the whole of editor line `line` (1-based) as well, for an error
// that also concerns another line, such as the opening line of a structure
// that does not close. Call it just before CreateError; it does nothing once
// an error has been shown or while watch expressions are evaluated.
void UnderlineWholeLine(Session& s, int line);
// The same for `length` characters of line `line` from column `column` (1-based).
void UnderlineText(Session& s, int line, int column, int length);

void ClearError(Session& s);
inline bool NoError(const Session& s) { return s.error.errorFree; }

// The message page of an error, as CreateError writes it into the message pane.
Text ErrorPage(int line, const Text& msg, const Text& detail, const Text& hint);

// Runs a command and swallows the silent abort of its first error; returns
// true when the command ended without one.
template <class Command>
bool RunCommand(Session& s, Command&& command)
{
  try {
    command();
  } catch (const ErrorAbort&) {
  }
  return NoError(s);
}

}  // namespace kyps
