// ΟΣΟ, ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ ... ΜΕΧΡΙΣ_ΟΤΟΥ and ΓΙΑ.
#include <optional>
#include <string_view>

#include "core/text/bytes.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "evaluation.h"
#include "exec_state.h"
#include "expr/arithmetic.h"
#include "expr/lookup.h"
#include "expr/messages.h"
#include "expr/trace.h"
#include "expr/values.h"
#include "report/markup.h"
#include "run_errors.h"
#include "statements.h"
#include "trace_records.h"
#include "variable_store.h"

namespace kyps {

void ExecuteWhile(Session& s, int r)
{
  const Condition c = TestCondition(s, r, Cell::P1, static_cast<int>(s.StrucTable2[r].Cmd.size()));
  if (c == Condition::HandedOver) return;
  if (c == Condition::Fails) GoPast(s, NeededTarget(s, r, Exec(s).rows[r].leap1));
  RestoreCells(s, r);
}

void ExecuteUntil(Session& s, int r)
{
  const Condition c = TestCondition(s, r, Cell::P1, static_cast<int>(s.StrucTable2[r].Cmd.size()));
  if (c == Condition::HandedOver) return;
  if (c == Condition::Fails) GoBefore(s, NeededTarget(s, r, Exec(s).rows[r].leap1));
  RestoreCells(s, r);
}

void ExecuteEndLoop(Session& s, int r)
{
  GoBefore(s, NeededTarget(s, r, Exec(s).rows[r].leap1));
}

namespace {

// A loop bound or the counter: exact while it is an integer.
struct Number {
  bool integer = true;
  std::int64_t i = 0;
  double d = 0;
};

Number numberOf(Session& s, int line, std::string_view text, std::string_view type)
{
  Number n;
  if (KindOf(type) == Kind::Integer) {
    if (const auto v = ReadInteger(text)) {
      n.i = *v;
      n.d = static_cast<double>(*v);
      return n;
    }
  }
  const RealRead v = ReadReal(text);
  if (v.status != RealRead::Ok) {
    const Message m = NotANumber(text);
    RunError(s, line, m.msg, m.detail, m.hint);
  }
  n.integer = false;
  n.d = v.value;
  return n;
}

// The counter as the store holds it. Most counters are integers: their
// row's type word is told at once, without making it plural.
Number counterValue(Session& s, int line, const StoreRow& current)
{
  static const Text integerWord = singular(IntegerType());
  std::int64_t v = 0;
  if (SameBytes(current.Type, integerWord) && StoredInteger(current.Value, v))
    return Number{true, v, static_cast<double>(v)};
  const std::string_view type = PluralStoreType(current.Type);
  if (KindOf(type) == Kind::Integer && StoredInteger(current.Value, v))
    return Number{true, v, static_cast<double>(v)};
  return numberOf(s, line, current.Value, type);
}

// a > b, exactly while both are integers.
bool beyond(const Number& a, const Number& b)
{
  return a.integer && b.integer ? a.i > b.i : a.d > b.d;
}

[[noreturn]] void overflow(Session& s, int line, Domain domain)
{
  const Message m = DomainFailure(domain, CP("της πρόσθεσης του βήματος"));
  RunError(s, line, m.msg, m.detail, m.hint);
}

// The counter's next value, and the text a real one is stored as. A real
// counter is compared as stored, 15 digits read back, so that a real step
// reaches the end: 0, 0.1, 0.2, 0.3 for ΑΠΟ 0 ΜΕΧΡΙ 0.3 ΜΕ ΒΗΜΑ 0.1.
Number advance(Session& s, int line, const Number& n, const Number& step, Text& realText)
{
  Number next;
  if (n.integer && step.integer) {
    const Computed<std::int64_t> sum = AddInt(n.i, step.i);
    if (sum.domain != Domain::Ok) overflow(s, line, sum.domain);
    next.i = sum.value;
    next.d = static_cast<double>(sum.value);
    return next;
  }
  const Computed<double> sum = RealResult(n.d + step.d);
  if (sum.domain != Domain::Ok) overflow(s, line, sum.domain);
  AppendReal(realText, sum.value);
  next.integer = false;
  next.d = ReadReal(realText).value;
  return next;
}

}  // namespace

namespace {

// The start (on the first pass), the end and the step as numbers.
struct Bounds {
  Number from, to, by;
};

// A bound or the step: a number at once, or the value whose text is read
// once every cell has been evaluated, as any other value's.
struct Bound {
  std::optional<Value> value;  // made only when the bound is not a number at once
  std::optional<Number> number;
};

bool evaluateBound(Session& s, int r, Cell cell, int offset, Bound& b)
{
  std::int64_t n = 0;
  if (QuickIntegerCell(s, r, cell, n)) {
    b.number = Number{true, n, static_cast<double>(n)};
    return true;
  }
  switch (EvaluateIntegerCell(s, r, cell, offset, b.value.emplace(), n)) {
    case CellValue::Integer:
      b.number = Number{true, n, static_cast<double>(n)};
      return true;
    case CellValue::Evaluated:
      return true;
    case CellValue::HandedOver:
      break;
  }
  return false;
}

Number numberOf(Session& s, int line, const Bound& b)
{
  return b.number ? *b.number : numberOf(s, line, b.value->text, b.value->type);
}

// An integer literal that the cell's code was learnt from, while the cell
// still holds it (as it does while it is as the checks left it): the value
// QuickIntegerCell gives it, without asking.
bool literalIn(const ExecRow& x, const StrucRow2& row, bool asChecked, Cell cell, Number& n)
{
  const CellCode& code = x.cells[static_cast<size_t>(cell)];
  if (!code.literal || !((asChecked && code.pristine) || SameBytes(code.source, TextOfCell(row, cell))))
    return false;
  n = Number{true, *code.literal, static_cast<double>(*code.literal)};
  return true;
}

// The usual loop, ΑΠΟ 1 ΜΕΧΡΙ 100, has nothing to evaluate on its passes.
bool literalBounds(Session& s, int r, const ExecRow& x, const StrucRow2& row, bool starting, Bounds& b)
{
  const bool asChecked = !Exec(s).resultPutIn[static_cast<size_t>(r)];
  return (!starting || literalIn(x, row, asChecked, Cell::P2, b.from)) &&
         literalIn(x, row, asChecked, Cell::P3, b.to) && literalIn(x, row, asChecked, Cell::P4, b.by) &&
         !TraceWanted(s);
}

// The bounds evaluated as any other values, and the counter's designator
// after them; nothing when one of them handed a call over.
const Text* evaluatedBounds(Session& s, int r, bool starting, Bounds& b, Text& element)
{
  const StrucRow2& row = s.StrucTable2[r];
  const int p2At = CellOffset({row.Cmd.size(), row.p1.size(), 3});
  const int p3At = CellOffset({static_cast<size_t>(p2At), row.p2.size(), 5});
  const int p4At = CellOffset({static_cast<size_t>(p3At), row.p3.size(), 7});
  Bound start, end, step;
  if (starting && !evaluateBound(s, r, Cell::P2, p2At, start)) return nullptr;
  if (!evaluateBound(s, r, Cell::P3, p3At, end)) return nullptr;
  if (!evaluateBound(s, r, Cell::P4, p4At, step)) return nullptr;
  const Text* target = TargetDesignator(s, r, static_cast<int>(row.Cmd.size()), element);
  if (!target) return nullptr;
  b.to = numberOf(s, row.Line, end);
  b.by = numberOf(s, row.Line, step);
  if (starting) b.from = numberOf(s, row.Line, start);
  return target;
}

}  // namespace

// ΓΙΑ p1 ΑΠΟ p2 ΜΕΧΡΙ p3 ΜΕ ΒΗΜΑ p4. The last character of leap2 says
// whether the loop runs in the innermost activation; the end and the step
// are evaluated on every pass.
void ExecuteFor(Session& s, int r)
{
  StrucRow2& row = s.StrucTable2[r];
  ExecRow& x = Exec(s).rows[static_cast<size_t>(r)];
  const int line = row.Line;
  if (row.leap2.empty()) InternalRunError(s, line, "ΓΙΑ without its loop-state flag");
  const bool starting = row.leap2.back() == '0';
  Bounds b;
  Text element;
  const Text* target = literalBounds(s, r, x, row, starting, b)
                           ? TargetDesignator(s, r, static_cast<int>(row.Cmd.size()), element)
                           : evaluatedBounds(s, r, starting, b, element);
  if (!target) return;
  const Text& counter = *target;
  int& storeHint = x.storeHint;

  Number value;
  Text realText;
  if (starting) {
    row.leap2.back() = '1';
    value = b.from;
    if (!value.integer) AppendReal(realText, value.d);
  } else {
    const StoreRow& current = s.symtable2[static_cast<size_t>(StoreRowOf(s, counter, &storeHint))];
    value = advance(s, line, counterValue(s, line, current), b.by, realText);
  }
  if (value.integer)
    PutSymbolInteger(s, counter, value.i, &storeHint);
  else
    PutSymbolValue(s, counter, realText, &storeHint);
  const bool down = b.by.integer ? b.by.i < 0 : b.by.d < 0;
  if (down ? beyond(b.to, value) : beyond(value, b.to)) {
    row.leap2.back() = '0';
    GoPast(s, NeededTarget(s, r, x.leap1));
  }
  RestoreCells(s, r);
}

}  // namespace kyps
