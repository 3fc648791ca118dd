#pragma once
// Procedures and functions: calls, entry into a module, returns. Every
// activation has its own frame (Session::calls), its own block of rows in
// the variables table and its own index; the interpreter keeps them in
// tables, so the depth of ΓΛΩΣΣΑ calls never becomes depth of the C++ stack.
#include "core/session.h"

namespace kyps {

// Recursion deeper than this stops the run with a message.
inline constexpr int kMaxCallDepth = 50000;

// ΚΑΛΕΣΕ (row r): collects the arguments, puts back the argument texts a
// function's result was put into, and goes to the procedure's header.
// False when an argument handed a function's call over.
bool ExecuteCall(Session& s, int r);

// The evaluator met a call of a user function while a program runs: the
// call is pending, the function's arguments are collected and the run goes
// to its header; the calling statement runs again once it returns. This is
// what InitExecution installs as Session::EvaluateCustomFunction, with what
// the evaluator knows of the arguments when it knows something.
void EvaluateCustomFunction(Session& s, const Text& callText, const KnownArguments* known = nullptr);

// The header row h of the main program, a procedure or a function.
void EnterModule(Session& s, int h);
// The formal names of the frame's arguments, sorted (see CallFrame).
const std::vector<std::pair<Text, int>>& FormalsOf(Session& s, const CallFrame& frame);
// ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ and ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ (row r).
void ReturnFromProcedure(Session& s, int r);
void ReturnFromFunction(Session& s, int r);

}  // namespace kyps
