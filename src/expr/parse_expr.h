#pragma once
// The one door to expression evaluation.
#include <cstdint>
#include <memory>
#include <span>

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
struct QuickCall;

// A statement that evaluates the same text again and again may keep the
// text's quick evaluation (none when the text has none or was never parsed
// to the end) and use it in place of ParseExpr while QuickEvaluationAllowed:
// its value and type are those ParseExpr would give, whenever it gives one.
std::shared_ptr<const QuickExpression> QuickExpressionOf(Session& s, std::string_view text);
// The same, with the quick form of a text whose evaluation stops at a call of
// one of the program's functions ("Φ(ν - 1) + Φ(ν - 2)") where it has one.
void QuickFormsOf(Session& s, std::string_view text, std::shared_ptr<const QuickExpression>& quick,
                  std::shared_ptr<const QuickCall>& quickCall);
// The quick forms of a text that holds the results of a statement's first
// `results` calls, their results read as Result steps (see
// CompileQuickWithResults); false when the text was never parsed.
bool ResultFormsOf(Session& s, std::string_view text, size_t results,
                   std::shared_ptr<const QuickExpression>& quick,
                   std::shared_ptr<const QuickCall>& quickCall);
// Hands the call over as ParseExpr(s, text, offset) would while
// QuickEvaluationAllowed, when the quick form can: true then; false, with
// nothing changed, when the actions must evaluate the text. `results` are
// the values of the form's Result steps.
bool HandOverQuickCall(Session& s, const QuickCall& call, std::span<const std::int64_t> results = {});
// It stands in for the actions only while a program runs and nothing but
// the value is asked for: no trace, no constants-only check.
inline bool QuickEvaluationAllowed(const Session& s)
{
  return s.parse.quickEvaluation && s.run.ExecActive && !s.parse.constantsOnly && !TraceWanted(s);
}

}  // namespace kyps
