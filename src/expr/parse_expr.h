#pragma once
// The one door to expression evaluation.
#include <memory>

#include "core/session.h"
#include "trace.h"

namespace kyps {

// Evaluates a ΓΛΩΣΣΑ expression and leaves its canonical text, type and value
// (when known) in s.parseResult: "7/2" gives 3.5 of type ΠΡΑΓΜΑΤΙΚΕΣ, "Α + 1"
// at check time the type of Α + 1 and no value. offset is the number of
// characters before the expression in its editor line (-1 when it has none),
// for the columns of its messages; arrayIndex asks for a positive integer;
// constantsOnly lets names stand only for constants. Errors go to the
// reporter: outside watch evaluation they abandon the command; while watch
// expressions are evaluated they end only this evaluation, and their texts
// are in s.parseResult.message, detail and hint. An empty text leaves every
// field empty.
void ParseExpr(Session& s, std::string_view text, int offset, bool arrayIndex = false,
               bool constantsOnly = false);

struct QuickExpression;

// A statement that evaluates the same text again and again may keep the
// text's quick evaluation (none when the text has none or was never parsed
// to the end) and use it in place of ParseExpr while QuickEvaluationAllowed:
// its value and type are those ParseExpr would give, whenever it gives one.
std::shared_ptr<const QuickExpression> QuickExpressionOf(Session& s, std::string_view text);
// It stands in for the actions only while a program runs and nothing but
// the value is asked for: no trace, no constants-only check.
inline bool QuickEvaluationAllowed(const Session& s)
{
  return s.parse.quickEvaluation && s.run.ExecActive && !s.parse.constantsOnly && !TraceWanted(s);
}

}  // namespace kyps
