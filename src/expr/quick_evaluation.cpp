#include "quick_evaluation.h"

#include <unordered_map>

#include "arithmetic.h"
#include "core/names.h"
#include "core/vocabulary.h"
#include "derived_type.h"
#include "lookup.h"
#include "parse_cache.h"
#include "values.h"

namespace kyps {
namespace {

using Op = QuickStep::Op;

constexpr size_t kMaxSteps = 64;

std::optional<Op> binaryOp(Rule rule, Operator o)
{
  switch (rule) {
    case Rule::Additive:
      if (o == Operator::Plus) return Op::Add;
      if (o == Operator::Minus) return Op::Subtract;
      return std::nullopt;
    case Rule::Multiplicative:
      if (o == Operator::Times) return Op::Multiply;
      if (o == Operator::Div) return Op::Div;
      if (o == Operator::Mod) return Op::Mod;
      return std::nullopt;  // "/" gives a real
    case Rule::Comparison:
      switch (o) {
        case Operator::Equal:
          return Op::Equal;
        case Operator::NotEqual:
          return Op::NotEqual;
        case Operator::Less:
          return Op::Less;
        case Operator::Greater:
          return Op::Greater;
        case Operator::LessEqual:
          return Op::LessEqual;
        case Operator::GreaterEqual:
          return Op::GreaterEqual;
        default:
          return std::nullopt;
      }
    case Rule::Logical:
      if (o == Operator::And) return Op::And;
      if (o == Operator::Or) return Op::Or;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// What a record of the recorded run stands for: a step, or nothing known.
class Compiler {
 public:
  explicit Compiler(const RecordedParse& p) : p_(p), stepOf_(p.records.size() + 64, -1) {}

  std::optional<QuickExpression> run()
  {
    int root = -1;
    for (const ParseEvent& ev : p_.events) {
      if (ev.rule == Rule::WholeExpr) {
        root = step(ev.a);
        continue;
      }
      if (ev.result < 0 || !compile(ev)) return std::nullopt;
    }
    // A literal alone keeps its text as written, which the steps do not.
    if (root < 0 || root + 1 != static_cast<int>(e_.steps.size()) || e_.steps.back().op == Op::Integer)
      return std::nullopt;
    return std::move(e_);
  }

 private:
  const Text& token(int record) const { return p_.records[static_cast<size_t>(record)].alpha; }
  int step(int record) const
  {
    return record >= 0 && static_cast<size_t>(record) < stepOf_.size() ? stepOf_[static_cast<size_t>(record)]
                                                                       : -1;
  }
  bool add(int record, QuickStep s)
  {
    if (e_.steps.size() >= kMaxSteps || record < 0 || static_cast<size_t>(record) >= stepOf_.size())
      return false;
    e_.steps.push_back(std::move(s));
    stepOf_[static_cast<size_t>(record)] = static_cast<int>(e_.steps.size()) - 1;
    return true;
  }
  bool same(int record, int from)
  {
    const int s = step(from);
    if (s < 0 || record < 0 || static_cast<size_t>(record) >= stepOf_.size()) return false;
    stepOf_[static_cast<size_t>(record)] = s;
    return true;
  }

  bool compile(const ParseEvent& ev)
  {
    switch (ev.rule) {
      case Rule::IntegerLiteral: {
        const auto v = ReadInteger(token(ev.a));
        return v && add(ev.result, {Op::Integer, -1, -1, *v, {}, {}});
      }
      case Rule::Identifier: {
        const Text& name = token(ev.a);
        if (isBooleanText(name)) return add(ev.result, {Op::Boolean, -1, -1, isTrueText(name) ? 1 : 0, {}, {}});
        if (isCommand(name) || isInternFunc(name)) return false;
        return add(ev.result, {Op::Variable, -1, -1, 0, name, {}});
      }
      case Rule::VariableAccess:
      case Rule::Parenthesised:
        return same(ev.result, ev.rule == Rule::Parenthesised ? ev.b : ev.a);
      case Rule::Signed: {
        const Operator o = OperatorOf(token(ev.a));
        if (o == Operator::Plus) return same(ev.result, ev.b);
        return o == Operator::Minus && step(ev.b) >= 0 && add(ev.result, {Op::Negate, step(ev.b), -1, 0, {}, {}});
      }
      case Rule::IndexExpr: return same(ev.result, ev.a);
      case Rule::IndexList: {
        std::vector<int> list = listOf(ev.a);
        if (list.empty() || step(ev.b) < 0) return false;
        list.push_back(step(ev.b));
        lists_[ev.result] = std::move(list);
        return true;
      }
      case Rule::ArrayElement: {
        const int array = step(ev.a);
        std::vector<int> indexes = listOf(ev.b);
        if (array < 0 || e_.steps[static_cast<size_t>(array)].op != Op::Variable || indexes.empty()) return false;
        e_.steps[static_cast<size_t>(array)].op = Op::ArrayName;
        QuickStep element{Op::Element, -1, -1, 0, e_.steps[static_cast<size_t>(array)].name, {}};
        element.indexes = std::move(indexes);
        return add(ev.result, std::move(element));
      }
      case Rule::Negation:
        return step(ev.b) >= 0 && add(ev.result, {Op::Not, step(ev.b), -1, 0, {}, {}});
      case Rule::Additive:
      case Rule::Multiplicative:
      case Rule::Comparison:
      case Rule::Logical: {
        const auto op = binaryOp(ev.rule, OperatorOf(token(ev.b)));
        return op && step(ev.a) >= 0 && step(ev.c) >= 0 &&
               add(ev.result, {*op, step(ev.a), step(ev.c), 0, {}, {}});
      }
      default:
        return false;  // elements, calls, lists, reals, powers
    }
  }

  // The steps of an index list's indexes; a single index is its own step.
  std::vector<int> listOf(int record) const
  {
    if (const auto it = lists_.find(record); it != lists_.end()) return it->second;
    if (step(record) >= 0) return {step(record)};
    return {};
  }

  const RecordedParse& p_;
  std::vector<int> stepOf_;
  std::unordered_map<int, std::vector<int>> lists_;
  QuickExpression e_;
};

enum class QType : std::uint8_t { Integer, Boolean };

struct Slot {
  QType type;
  std::int64_t number;
  const StoreRow* row;  // a variable's, whose text is the result when it is the whole expression
};

bool holds(Op op, std::int64_t a, std::int64_t b)
{
  switch (op) {
    case Op::Equal:
      return a == b;
    case Op::NotEqual:
      return a != b;
    case Op::Less:
      return a < b;
    case Op::Greater:
      return a > b;
    case Op::LessEqual:
      return a <= b;
    default:
      return a >= b;
  }
}

bool variable(const Session& s, std::string_view name, Slot& out)
{
  const StoreRow* row = FindScalarInStore(s, name);
  if (!row || row->Value.empty()) return false;
  const Kind kind = KindOf(PluralStoreType(row->Type));
  if (kind == Kind::Integer) {
    const auto v = ReadInteger(row->Value);
    if (!v) return false;
    out = {QType::Integer, *v, row};
    return true;
  }
  if (kind == Kind::Boolean && isBooleanText(row->Value)) {
    out = {QType::Boolean, isTrueText(row->Value) ? 1 : 0, row};
    return true;
  }
  return false;
}

bool integerStep(Op op, std::int64_t a, std::int64_t b, std::int64_t& out)
{
  Computed<std::int64_t> c;
  switch (op) {
    case Op::Add:
      c = AddInt(a, b);
      break;
    case Op::Subtract:
      c = SubtractInt(a, b);
      break;
    case Op::Multiply:
      c = MultiplyInt(a, b);
      break;
    case Op::Div:
      if (b == 0) return false;
      c = DivInt(a, b);
      break;
    case Op::Mod:
      if (b == 0) return false;
      c.value = ModInt(a, b);
      break;
    default:
      c = NegateInt(a);
      break;
  }
  out = c.value;
  return c.domain == Domain::Ok;
}

}  // namespace

std::optional<QuickExpression> CompileQuick(const RecordedParse& parse)
{
  return Compiler(parse).run();
}

bool EvaluateQuick(const Session& s, const QuickExpression& e, Text& value, Text& type)
{
  Slot slots[kMaxSteps];
  const size_t n = e.steps.size();
  for (size_t i = 0; i < n; ++i) {
    const QuickStep& st = e.steps[i];
    Slot& x = slots[i];
    x.row = nullptr;
    switch (st.op) {
      case Op::Integer:
        x = {QType::Integer, st.number, nullptr};
        break;
      case Op::Boolean:
        x = {QType::Boolean, st.number, nullptr};
        break;
      case Op::Variable:
        if (!variable(s, st.name, x)) return false;
        break;
      case Op::ArrayName: x = {QType::Integer, 0, nullptr}; break;
      case Op::Element: {
        Text name = st.name;
        name += '[';
        for (size_t k = 0; k < st.indexes.size(); ++k) {
          const Slot& index = slots[st.indexes[k]];
          if (index.type != QType::Integer) return false;
          if (k > 0) name += ',';
          AppendInteger(name, index.number);
        }
        name += ']';
        if (!variable(s, name, x)) return false;
        break;
      }
      case Op::And:
      case Op::Or: {
        const Slot &a = slots[st.a], &b = slots[st.b];
        if (a.type != QType::Boolean || b.type != QType::Boolean) return false;
        x = {QType::Boolean, st.op == Op::And ? (a.number & b.number) : (a.number | b.number), nullptr};
        break;
      }
      case Op::Not:
        if (slots[st.a].type != QType::Boolean) return false;
        x = {QType::Boolean, 1 - slots[st.a].number, nullptr};
        break;
      case Op::Negate:
        if (slots[st.a].type != QType::Integer || !integerStep(st.op, slots[st.a].number, 0, x.number))
          return false;
        x.type = QType::Integer;
        break;
      case Op::Equal:
      case Op::NotEqual:
      case Op::Less:
      case Op::Greater:
      case Op::LessEqual:
      case Op::GreaterEqual: {
        const Slot &a = slots[st.a], &b = slots[st.b];
        // Truth values are only equal or not; the actions refuse any other order.
        const bool truths = a.type == QType::Boolean && b.type == QType::Boolean &&
                            (st.op == Op::Equal || st.op == Op::NotEqual);
        if (!truths && (a.type != QType::Integer || b.type != QType::Integer)) return false;
        x = {QType::Boolean, holds(st.op, a.number, b.number) ? 1 : 0, nullptr};
        break;
      }
      default: {
        const Slot &a = slots[st.a], &b = slots[st.b];
        if (a.type != QType::Integer || b.type != QType::Integer ||
            !integerStep(st.op, a.number, b.number, x.number))
          return false;
        x.type = QType::Integer;
        break;
      }
    }
  }
  const Slot& result = slots[n - 1];
  if (result.row) {
    value = result.row->Value;
  } else if (result.type == QType::Integer) {
    value.clear();
    AppendInteger(value, result.number);
  } else {
    value = result.number ? TrueText() : FalseText();
  }
  type = result.type == QType::Integer ? IntegerType() : BooleanType();
  return true;
}

}  // namespace kyps
