#pragma once
// Errors the interpreter itself finds while a program runs; each stops the
// run through the reporter (ErrorAbort).
#include "core/session.h"

namespace kyps {

// An error on source line `line`, with no place of its own in the line.
[[noreturn]] void RunError(Session& s, int line, const Text& msg, const Text& detail = {}, const Text& hint = {});

// A fault of the system, not of the program (a jump cell a statement needs
// is empty, a row out of the table): the run stops with a message saying so.
[[noreturn]] void InternalRunError(Session& s, int line, std::string_view what);

}  // namespace kyps
