// ΑΝ ... ΑΛΛΙΩΣ_ΑΝ ... ΑΛΛΙΩΣ and ΕΠΙΛΕΞΕ ... ΠΕΡΙΠΤΩΣΗ: a branch head that is
// taken marks the next head, so that reaching it after the branch leaves
// the structure; one that is not taken goes to the next head.
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "evaluation.h"
#include "exec_state.h"
#include "expr/values.h"
#include "statements.h"
#include "trace_records.h"

namespace kyps {
namespace {


// Not taken: on to the head at t, or past the closing row t.
void skipTo(Session& s, int t, Op closing)
{
  GoBefore(s, t);
  if (Exec(s).rows[t].op == closing) {
    ++s.run.CurrentRow;
    ++s.run.CurrentLine;
  } else {
    MarkedRow(s, t).p4.clear();
  }
}

// The type a case's value text has, for comparing it as "=" does.
Text typeOfCaseValue(std::string_view v)
{
  if (isStringConst(v)) return StringType();
  if (isBooleanText(v)) return BooleanType();
  if (v.find_first_of(".E") == std::string_view::npos && ReadInteger(v)) return IntegerType();
  return RealType();
}

// order(a, b) as "=" and "<=" see it; nothing when they cannot be compared.
std::optional<int> order(const Text& a, const Text& b)
{
  const Text ta = typeOfCaseValue(a), tb = typeOfCaseValue(b);
  if (isNumeric(KindOf(ta)) != isNumeric(KindOf(tb))) return std::nullopt;
  if (!isNumeric(KindOf(ta)) && ta != tb) return std::nullopt;
  const ValueOrder o = CompareValues(a, ta, b, tb);
  if (o.unreadable != 0) return std::nullopt;
  return o.order;
}

}  // namespace

void ExecuteIf(Session& s, int r)
{
  const Condition c = TestCondition(s, r, Cell::P1, static_cast<int>(s.StrucTable2[r].Cmd.size()));
  if (c == Condition::HandedOver) return;
  const ExecState& e = Exec(s);
  const int leap = e.rows[r].leap1;
  const int next = leap >= 1 && leap <= s.StrucTable2.count() ? leap : NeededTarget(s, r, leap);
  if (c == Condition::Holds) {
    if (e.rows[next].op != Op::EndIf) MarkedRow(s, next).p4 = kIgnoreMark;
  } else {
    skipTo(s, next, Op::EndIf);
  }
  RestoreCells(s, r);
}

void ExecuteSelect(Session& s, int r)
{
  StrucRow2& row = s.StrucTable2[r];
  Value v;
  if (!EvaluateCell(s, r, Cell::P1, static_cast<int>(row.Cmd.size()), v)) return;
  const int first = NeededTarget(s, r, Exec(s).rows[r].leap1);
  MarkedRow(s, first).p3 = v.text;
  GoBefore(s, first);
  RestoreCells(s, r);
}

void ExecuteCase(Session& s, int r)
{
  const ExecState& e = Exec(s);
  StrucRow2& row = s.StrucTable2[r];
  const int next = NeededTarget(s, r, e.rows[r].leap1);
  MarkedRow(s, next).p3 = row.p3;  // the selector goes on to the next value
  const Text selector = row.p3;
  const int offset = static_cast<int>(row.Cmd.size()) + static_cast<int>(ReadInteger(e.pristine[r].p3).value_or(0));
  bool matched = false;
  if (const auto area = isArea(row.p1)) {
    Value low, high;
    if (!Evaluate(s, area->left, offset, low)) return;
    if (!Evaluate(s, area->right, offset + static_cast<int>(area->left.size()) + 2, high)) return;
    const auto a = order(low.text, selector), b = order(selector, high.text);
    matched = a && b && *a <= 0 && *b <= 0;
  } else {
    Value v;
    if (!EvaluateCell(s, r, Cell::P1, offset, v)) return;
    const auto o = order(selector, v.text);
    matched = o && *o == 0;
  }
  TraceStep(s, kTestMark, matched ? kTrueWord : kFalseWord);
  if (!matched) {
    skipTo(s, next, Op::EndSelect);
  } else if (e.rows[next].op != Op::EndSelect) {
    MarkedRow(s, next).p4 = s.StrucTable2[next].Line == row.Line ? kIgnoreNoLeapMark : kIgnoreMark;
  }
  RestoreCells(s, r);
}

}  // namespace kyps
