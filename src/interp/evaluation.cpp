#include "evaluation.h"

#include <optional>

#include "call_results.h"
#include "core/arrays.h"
#include "core/lists.h"
#include "core/text/bytes.h"
#include "core/text/charclass.h"
#include "exec_state.h"
#include "expr/parse_expr.h"
#include "expr/quick_evaluation.h"
#include "expr/trace.h"
#include "expr/values.h"
#include "report/markup.h"
#include "run_errors.h"
#include "trace_records.h"

namespace kyps {

namespace {

// An expression with no value and no call handed over: a whole array or a
// subprogram's name where a value is needed.
[[noreturn]] void missingValue(Session& s, std::string_view text)
{
  const Text shown = s.parseResult.alpha.empty() ? Trim(text) : s.parseResult.alpha;
  RunError(s, s.parse.currentLine, CP("Η έκφραση ") + CodeName(shown) + CP(" δεν έχει τιμή."));
}

// A literal of up to 18 digits, which the evaluator gives back as it stands:
// the bounds and steps of ΓΙΑ are evaluated on every pass.
bool isPlainInteger(std::string_view t)
{
  if (t.empty() || t.size() > 18) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// The value of a text that is such a literal, blanks around it aside.
std::optional<std::int64_t> plainInteger(std::string_view text)
{
  const std::string_view literal = TrimmedView(text);
  return isPlainInteger(literal) ? ReadInteger(literal) : std::nullopt;
}

}  // namespace

bool Evaluate(Session& s, std::string_view text, int offset, Value& out)
{
  if (const std::string_view literal = TrimmedView(text); isPlainInteger(literal) && !TraceWanted(s)) {
    out.text.assign(literal);
    out.type = IntegerType();
    return true;
  }
  s.calls.handedOver = false;
  ParseExpr(s, text, offset);
  if (s.calls.handedOver) return false;
  const ParseResult& r = s.parseResult;
  if (r.value.empty()) missingValue(s, text);
  out.text = r.value;
  out.type = r.typos;
  return true;
}

namespace {

// Whether the code was learnt from the text the cell holds now.
bool learntFrom(const CellCode& code, const Text& text)
{
  return SameBytes(code.source, text);
}

// codeOf for a cell whose text must be compared with its code's.
[[gnu::noinline]] CellCode& codeCompared(ExecRow& x, Cell cell, bool asChecked, const Text& text, bool& known)
{
  CellCode& first = x.cells[static_cast<size_t>(cell)];
  known = learntFrom(first, text);
  if (known) first.pristine = asChecked;
  if (known || first.source.empty()) return first;
  CellCode& other = x.otherCells[static_cast<size_t>(cell)];
  known = learntFrom(other, text);
  return other;
}

// The cell's code: of its first text, which a statement that calls a
// function comes back to whenever it starts again, or of the latest other,
// learnt again when the cell holds another text. Inline: the statements run
// most take their cells' code here on every pass.
[[gnu::always_inline]] inline CellCode& codeOf(Session& s, int r, Cell cell, bool& known)
{
  ExecState& e = Exec(s);
  ExecRow& x = e.rows[static_cast<size_t>(r)];
  CellCode& first = x.cells[static_cast<size_t>(cell)];
  // Until a result is put into the row, its expression cells are as the
  // checks left them: the text need not be compared again.
  const bool asChecked = !e.resultPutIn[static_cast<size_t>(r)];
  if (asChecked && first.pristine) {
    known = true;
    return first;
  }
  return codeCompared(x, cell, asChecked, TextOfCell(s.StrucTable2[r], cell), known);
}

void learn(Session& s, CellCode& code, const Text& text)
{
  code.source = text;
  code.pristine = false;  // known to be, at its next use
  QuickFormsOf(s, text, code.quick, code.quickCall);
  code.literal = plainInteger(text);
  code.literalAsWritten = code.literal && IsIntegerTextShape(TrimmedView(text));
}

bool evaluateText(Session& s, int r, Cell cell, int offset, Value& out)
{
  const Text& text = TextOfCell(s.StrucTable2[r], cell);
  bool known = false;
  CellCode& code = codeOf(s, r, cell, known);
  out.computedInteger = false;
  if (known && code.quick && QuickEvaluationAllowed(s)) {
    s.calls.handedOver = false;
    if (EvaluateQuick(s, *code.quick, out.text, out.type, out.computedInteger, out.integer)) return true;
  }
  if (known && code.quickCall && QuickEvaluationAllowed(s) && !TraceWanted(s)) {
    s.calls.handedOver = false;
    if (HandOverQuickCall(s, *code.quickCall)) {
      if (!s.calls.handedOver) {
        s.parseResult.alpha.clear();
        missingValue(s, text);
      }
      return false;
    }
  }
  const bool done = Evaluate(s, text, offset, out);
  if (!known) learn(s, code, text);
  return done;
}

}  // namespace

bool EvaluateCell(Session& s, int r, Cell cell, int offset, Value& out)
{
  size_t stage = 0;
  switch (EvaluateWithResults(s, r, cell, out, stage)) {
    case ResultsOutcome::Value:
      return true;
    case ResultsOutcome::HandedOver:
      return false;
    case ResultsOutcome::Text:
      break;
  }
  const bool done = evaluateText(s, r, cell, offset, out);
  if (stage > 0) LearnResultStage(s, r, cell, stage);
  return done;
}

bool QuickCell(Session& s, int r, Cell cell, QuickResult& out)
{
  bool known = false;
  const CellCode& code = codeOf(s, r, cell, known);
  if (!known || !QuickEvaluationAllowed(s)) return false;
  if (code.quick) {
    if (!EvaluateQuickResult(s, *code.quick, out)) return false;
  } else if (code.literalAsWritten) {  // "Φ <-- 1": the number whose text the literal is
    out = QuickResult{false, *code.literal, nullptr};
  } else {
    return false;
  }
  s.calls.handedOver = false;
  return true;
}

std::string_view QuickText(const QuickResult& result, std::optional<IntegerText>& digits)
{
  if (result.row) return result.row->Value.text();
  if (result.truth) return result.number ? kTrueWord : kFalseWord;
  return digits.emplace(result.number).view();
}

bool EvaluateCellText(Session& s, int r, Cell cell, int offset, CellText& out)
{
  if (QuickResult q; QuickCell(s, r, cell, q)) {
    out.text = QuickText(q, out.digits);
    return true;
  }
  if (!EvaluateCell(s, r, cell, offset, out.value.emplace())) return false;
  out.text = out.value->text;
  return true;
}

Condition TestCondition(Session& s, int r, Cell cell, int offset)
{
  if (QuickResult q; QuickCell(s, r, cell, q) && q.truth) {
    TraceStep(s, kTestMark, q.number ? kTrueWord : kFalseWord);
    return q.number ? Condition::Holds : Condition::Fails;
  }
  CellText v;
  if (!EvaluateCellText(s, r, cell, offset, v)) return Condition::HandedOver;
  TraceStep(s, kTestMark, v.text);
  return v.text == kFalseWord ? Condition::Fails : Condition::Holds;
}

bool QuickIntegerCell(Session& s, int r, Cell cell, std::int64_t& number)
{
  bool known = false;
  const CellCode& code = codeOf(s, r, cell, known);
  if (known && code.literal && !TraceWanted(s)) {
    number = *code.literal;
    return true;
  }
  if (known && code.quick && QuickEvaluationAllowed(s) && EvaluateQuickInteger(s, *code.quick, number)) {
    s.calls.handedOver = false;
    return true;
  }
  return false;
}

CellValue EvaluateIntegerCell(Session& s, int r, Cell cell, int offset, Value& out, std::int64_t& number)
{
  if (QuickIntegerCell(s, r, cell, number)) return CellValue::Integer;
  const Text& text = TextOfCell(s.StrucTable2[r], cell);
  bool known = false;
  CellCode& code = codeOf(s, r, cell, known);
  const bool done = Evaluate(s, text, offset, out);
  if (!known) learn(s, code, text);
  return done ? CellValue::Evaluated : CellValue::HandedOver;
}

namespace {

bool designator(Session& s, std::string_view cell, Text& out)
{
  const Text t = Trim(cell);
  if (!isArray(t)) {
    out = t;
    return true;
  }
  const Text indexes = ArrayParams(t);
  out = unArrayed(t);
  out += '[';
  for (int k = 1, n = ParamsNum(indexes); k <= n; ++k) {
    s.calls.handedOver = false;
    ParseExpr(s, Param(indexes, k), -1, true);
    if (s.calls.handedOver) return false;
    const auto index = ReadInteger(s.parseResult.value);
    if (!index) missingValue(s, Param(indexes, k));
    if (k > 1) out += ',';
    AppendInteger(out, *index);
  }
  out += ']';
  return true;
}

}  // namespace

bool Designator(Session& s, std::string_view cell, Text& out)
{
  return designator(s, cell, out);
}

bool CheckedDesignator(Session& s, std::string_view cell, int offset, Text& out)
{
  if (!designator(s, cell, out)) return false;
  if (out.empty() || out.back() != ']') return true;
  const bool suppressed = s.parse.noUninitialisedCheck;
  s.parse.noUninitialisedCheck = true;
  ParseExpr(s, out, offset);
  s.parse.noUninitialisedCheck = suppressed;
  return true;
}

namespace {

// The quick evaluation of an element target's indexes, once they have all
// been evaluated the usual way: an integer literal stands for itself.
std::shared_ptr<const QuickExpression> quickTarget(Session& s, const Text& cell)
{
  const Text t = Trim(cell);
  const Text indexes = ArrayParams(t);
  std::vector<std::shared_ptr<const QuickExpression>> steps;
  for (int k = 1, n = ParamsNum(indexes); k <= n; ++k) {
    const Text index = Param(indexes, k);
    const auto literal = plainInteger(index);
    steps.push_back(literal ? QuickInteger(*literal) : QuickExpressionOf(s, index));
  }
  return QuickElement(unArrayed(t), steps);
}

}  // namespace

const Text* ElementDesignator(Session& s, int r, int offset, Text& scratch)
{
  ExecRow& x = Exec(s).rows[static_cast<size_t>(r)];
  const Text& cell = s.StrucTable2[r].p1;
  CellCode& code = x.targetCode;
  const bool known = learntFrom(code, cell);
  int row = 0;
  if (known && code.quick && QuickEvaluationAllowed(s) && QuickElementRow(s, *code.quick, row, scratch)) {
    x.storeHint = row - (s.calls.frames.empty() ? 0 : s.calls.frames.back().FrameRow);
    return &scratch;
  }
  if (!CheckedDesignator(s, cell, offset + LeadingBlanks(cell), scratch)) return nullptr;
  if (!known) {
    code.source = cell;
    code.quick = quickTarget(s, cell);
  }
  return &scratch;
}

namespace {

void putBack(Text& cell, Text& backup, bool keep)
{
  if (!SameBytes(cell, backup)) cell = backup;  // ΓΙΑ restores its unchanged cells on every pass
  if (!keep) backup.clear();
}

// Most statements never had a result put into them: their backups are empty.
inline void restore(Text& cell, Text& backup, bool keep)
{
  if (!backup.empty()) putBack(cell, backup, keep);
}

}  // namespace

void RestoreResultCells(Session& s, int r)
{
  const ExecState& e = Exec(s);
  StrucRow2& row = s.StrucTable2[r];
  switch (e.ops[static_cast<size_t>(r)]) {
    case Op::Assign:
      restore(row.p2, row.leap3, false);
      restore(row.p1, row.backupTarget, false);
      break;
    case Op::For:  // its backups always hold the texts as written
      restore(row.p2, row.leap3, true);
      restore(row.p3, row.backupP3, true);
      restore(row.p4, row.backupP4, true);
      restore(row.p1, row.backupTarget, true);
      break;
    default:
      restore(row.p1, row.leap3, false);
      break;
  }
}

}  // namespace kyps
