#include "derived_type.h"

#include "core/text/charclass.h"
#include "values.h"

namespace kyps {
namespace {

enum class Op { Plus, Arithmetic, Divide, IntegerDivide, Logical, Not, Order, Equality, Unknown };

Op classify(std::string_view op)
{
  if (op == "+") return Op::Plus;
  if (op == "-" || op == "*" || op == "^") return Op::Arithmetic;
  if (op == "/") return Op::Divide;
  if (op == "=" || op == "<>") return Op::Equality;
  if (op == "<" || op == ">" || op == "<=" || op == ">=") return Op::Order;
  if (op.size() == 3 && (SameName(op, "DIV") || SameName(op, "MOD"))) return Op::IntegerDivide;
  if (SameName(op, CP("ΚΑΙ")) || SameName(op, CP("Η"))) return Op::Logical;
  if (SameName(op, CP("ΟΧΙ"))) return Op::Not;
  return Op::Unknown;
}

const Text& numericResult(Kind l, Kind r) { return l == Kind::Real || r == Kind::Real ? RealType() : IntegerType(); }

}  // namespace

const Text& DerivedType(std::string_view left, std::string_view right, std::string_view op)
{
  if (left == InvalidType() || right == InvalidType()) return InvalidType();
  const Kind l = KindOf(left), r = KindOf(right);
  const bool numbers = isNumeric(l) && isNumeric(r);
  const bool strings = l == Kind::String && r == Kind::String;
  const bool booleans = l == Kind::Boolean && r == Kind::Boolean;
  switch (classify(op)) {
    case Op::Plus:
      if (numbers) return numericResult(l, r);
      if (strings) return StringType();
      break;
    case Op::Arithmetic:
      if (numbers) return numericResult(l, r);
      break;
    case Op::Divide:
      if (numbers) return RealType();
      break;
    case Op::IntegerDivide:
      if (l == Kind::Integer && r == Kind::Integer) return IntegerType();
      break;
    case Op::Logical:
      if (booleans) return BooleanType();
      break;
    case Op::Not:
      if (l == Kind::Boolean) return BooleanType();
      break;
    case Op::Equality:
      if (numbers || strings || booleans) return BooleanType();
      break;
    case Op::Order:
      if (numbers || strings) return BooleanType();
      break;
    case Op::Unknown:
      break;
  }
  return InvalidType();
}

}  // namespace kyps
