#pragma once
// A statement whose expression calls the program's functions runs again
// after each call has returned, with the call's result in place of the
// call. While the quick evaluation is on, an integer result stays a value
// kept with the statement's activation instead of going into the cell's
// text: the cell keeps its own text, and its quick forms with that many
// results in it (learnt from the text with the results put in, once for
// each number of results) read the values, so that nothing is parsed or
// rewritten again. Whatever those forms do not know puts the results into
// the text just as each return would have, and the text is evaluated as
// always.
#include "evaluation.h"

namespace kyps {

enum class ResultsOutcome { Value, HandedOver, Text };

// For EvaluateCell of row r: the cell's value, or its next call handed
// over, from the results kept so far; Text when the cell's text is to be
// evaluated. `stage` is then the number of results just put into the text
// whose quick forms are still to be learnt, 0 for none.
ResultsOutcome EvaluateWithResults(Session& s, int r, Cell cell, Value& out, size_t& stage);

// Once the cell's text with `stage` results put into it has been evaluated:
// the quick forms of that stage, from its recorded parse.
void LearnResultStage(Session& s, int r, Cell cell, size_t stage);

// For the return of a function called by the statement of row `calling` in
// the activation `caller`: keeps the result as a value when that statement
// keeps its results (putting them all into the text when this one is no
// integer it can keep); false when the result is to be put into the text.
// `integer` is the number whose digits the value is, when the function's
// result was written as one. `call` is taken only when it returns true.
bool KeepResult(Session& s, CallFrame& caller, int calling, Text&& call, const Text& value, const Text& type,
                const std::int64_t* integer);

}  // namespace kyps
