#include "call_results.h"

#include "core/text/bytes.h"
#include "core/text/integer_text.h"
#include "exec_state.h"
#include "expr/parse_expr.h"
#include "expr/quick_evaluation.h"
#include "expr/value_literal.h"
#include "expr/values.h"
#include "run_errors.h"
#include "substitution.h"

namespace kyps {
namespace {

// A returning function puts its result into the cells of the calling row
// that hold the call: the results can wait as values only where the one
// cell evaluated is the only one that may hold it. ΓΙΑ evaluates several
// cells at several times, ΚΑΛΕΣΕ its parameter rows.
bool keepsResults(Session& s, int r, Cell cell)
{
  switch (Exec(s).rows[static_cast<size_t>(r)].op) {
    case Op::For:
    case Op::Call:
      return false;
    case Op::Assign:
      return cell == Cell::P2 && s.StrucTable2[r].p1.find('(') == Text::npos;
    default:
      return cell == Cell::P1;
  }
}

void forget(WaitingResults& w)
{
  w.row = 0;
  w.numbers.clear();
  w.calls.clear();
  w.values.clear();
  w.types.clear();
}

// The results kept so far go into the row's cells, in the order of their
// calls, as each return would have put them.
void putIntoText(Session& s, int r, WaitingResults& w)
{
  for (size_t k = 0; k < w.calls.size(); ++k)
    if (!SubstituteResult(s, r, w.calls[k], ValueLiteral(w.values[k], w.types[k])))
      InternalRunError(s, s.StrucTable2[r].Line, "the call " + w.calls[k] + " is not in its statement");
  forget(w);
}

// The integer a result's text is, when the text is the one the steps would
// write for it ("007" is kept as a text).
bool canonicalInteger(const Text& value, std::int64_t& n)
{
  const auto read = ReadInteger(value);
  if (!read || !IsIntegerTextShape(value)) return false;
  n = *read;
  return true;
}

}  // namespace

ResultsOutcome EvaluateWithResults(Session& s, int r, Cell cell, Value& out, size_t& stage)
{
  stage = 0;
  CellCode& code = Exec(s).rows[static_cast<size_t>(r)].cells[static_cast<size_t>(cell)];
  if (!code.quickCall || s.calls.frames.empty()) return ResultsOutcome::Text;  // most cells: no call
  WaitingResults& w = s.calls.frames.back().waiting;
  if (w.row != r || w.cell != static_cast<std::uint8_t>(cell)) forget(w);
  if (!QuickEvaluationAllowed(s) || !keepsResults(s, r, cell) ||
      !SameBytes(code.source, TextOfCell(s.StrucTable2[r], cell))) {
    putIntoText(s, r, w);  // the evaluator's trace was asked for since the last call, say
    return ResultsOutcome::Text;
  }
  const size_t j = w.numbers.size();
  const QuickExpression* quick = nullptr;
  const QuickCall* call = code.quickCall.get();
  if (j > 0) {
    if (code.stages.size() < j) code.stages.resize(j);
    const ResultStage& known = code.stages[j - 1];
    if (!known.tried) stage = j;
    quick = known.quick.get();
    call = known.quickCall.get();
  }
  s.calls.handedOver = false;
  if (quick && EvaluateQuick(s, *quick, out.text, out.type, out.computedInteger, out.integer, w.numbers)) {
    forget(w);
    return ResultsOutcome::Value;
  }
  if (call && HandOverQuickCall(s, *call, w.numbers) && s.calls.handedOver) {
    w.row = r;
    w.cell = static_cast<std::uint8_t>(cell);
    return ResultsOutcome::HandedOver;
  }
  s.calls.handedOver = false;
  putIntoText(s, r, w);
  return ResultsOutcome::Text;
}

void LearnResultStage(Session& s, int r, Cell cell, size_t stage)
{
  CellCode& code = Exec(s).rows[static_cast<size_t>(r)].cells[static_cast<size_t>(cell)];
  if (stage == 0 || code.stages.size() < stage || code.stages[stage - 1].tried) return;
  ResultStage& known = code.stages[stage - 1];
  if (ResultFormsOf(s, TextOfCell(s.StrucTable2[r], cell), stage, known.quick, known.quickCall))
    known.tried = true;
}

bool KeepResult(Session& s, CallFrame& caller, int calling, Text&& call, const Text& value, const Text& type,
                const std::int64_t* integer)
{
  WaitingResults& w = caller.waiting;
  if (w.row == 0 || w.row != calling) return false;
  w.calls.push_back(std::move(call));
  w.values.push_back(value);
  w.types.push_back(type);
  std::int64_t n = integer ? *integer : 0;
  if (KindOf(type) == Kind::Integer && (integer || canonicalInteger(value, n))) {
    w.numbers.push_back(n);
    return true;
  }
  putIntoText(s, calling, w);
  return true;
}

}  // namespace kyps
