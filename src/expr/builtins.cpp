/*
 * Maps a built-in function's name to its Builtin, gives its result type for a numeric argument
 * kind, and computes its value from the argument's text. ApplyBuiltin first tries an integer
 * argument exactly through onInteger, so ΑΚΕΡΑΙΟ_ΜΕΡΟΣ and ΑΠΟΛΥΤΗ_ΤΙΜΗ of an integer never pass
 * through a double. Every other case reads the text as a real, checks the function's domain, and
 * formats the result through realValue. A failure carries only a Domain, with an empty value.
 */
#include "builtins.h"

#include <cmath>

#include "core/vocabulary.h"
#include "core/text/charclass.h"

namespace kyps {

std::optional<Builtin> BuiltinOf(std::string_view name)
{
  // The index of the matching name is cast straight to Builtin, so the enum must list Log eighth,
  // in the name table's order.
  static_assert(static_cast<int>(Builtin::Log) == 7, "one Builtin per built-in function name, in their order");
  if (!isInternFunc(name)) return std::nullopt;
  const auto names = BuiltinFunctionNames();
  // Comparing upper-cased text lets "ημ" match the table's "ΗΜ".
  const Text upper = Upper(name);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == upper) return static_cast<Builtin>(i);
  return std::nullopt;
}

const Text& BuiltinResultType(Builtin f, Kind argument)
{
  if (f == Builtin::IntegerPart) return IntegerType();
  if (f == Builtin::Absolute) return argument == Kind::Integer ? IntegerType() : RealType();
  return RealType();
}

namespace {

BuiltinValue failed(Domain domain) { return {domain, {}}; }

BuiltinValue integerValue(std::int64_t v)
{
  BuiltinValue r;
  AppendInteger(r.value, v);
  return r;
}

BuiltinValue realValue(double v)
{
  const Computed<double> checked = RealResult(v);
  if (checked.domain != Domain::Ok) return failed(checked.domain);
  return {Domain::Ok, FormatReal(checked.value)};
}

// Below 2^63 in magnitude a real truncates to a 64-bit integer.
BuiltinValue truncated(double v)
{
  const double t = std::trunc(v);
  // Written as a negated range so that NaN and both infinities fail as well. The bound -2^63 is
  // exact and included; 2^63 is excluded because the largest int64 is 2^63-1.
  if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0)) return failed(Domain::IntegerOverflow);
  return integerValue(static_cast<std::int64_t>(t));
}

// An integer argument is taken exactly: reading it as a real would round the largest ones.
std::optional<BuiltinValue> onInteger(Builtin f, std::int64_t v)
{
  // The integer part of an integer is the integer itself.
  if (f == Builtin::IntegerPart) return integerValue(v);
  if (f == Builtin::Absolute) {
    if (v >= 0) return integerValue(v);
    // Only negating the smallest int64 can overflow; NegateInt's Domain is then passed on.
    const Computed<std::int64_t> a = NegateInt(v);
    return a.domain == Domain::Ok ? integerValue(a.value) : failed(a.domain);
  }
  // No exact integer case, so ApplyBuiltin reads the same text again as a real.
  return std::nullopt;
}

// cos(x) of a right angle's odd multiple is never exactly 0 in binary
// reals; this close to 0 the tangent is only rounding error.
bool nearRightAngle(double x) { return std::fabs(std::cos(x)) < 1e-15; }

}  // namespace

BuiltinValue ApplyBuiltin(Builtin f, Kind argument, std::string_view value)
{
  if (argument == Kind::Integer) {
    const auto v = ReadInteger(value);
    if (!v) return failed(Domain::NotANumber);
    if (auto exact = onInteger(f, *v)) return *exact;
  }
  const RealRead read = ReadReal(value);
  if (read.status != RealRead::Ok) return failed(Domain::NotANumber);
  const double x = read.value;
  switch (f) {
    case Builtin::Cos: return realValue(std::cos(x));
    case Builtin::Sin: return realValue(std::sin(x));
    // For x = π/2 as a double, cos(x) is about 6.1e-17, below 1e-15, so the result is
    // RightAngleTangent and not a huge finite tangent.
    case Builtin::Tan: return nearRightAngle(x) ? failed(Domain::RightAngleTangent) : realValue(std::tan(x));
    case Builtin::SquareRoot: return x < 0 ? failed(Domain::NegativeRoot) : realValue(std::sqrt(x));
    // trunc(-2.7) gives -2, which then goes through the int64 range check.
    case Builtin::IntegerPart: return truncated(x);
    case Builtin::Absolute: return realValue(std::fabs(x));
    case Builtin::Exp: return realValue(std::exp(x));
    case Builtin::Log: return x <= 0 ? failed(Domain::NonPositiveLog) : realValue(std::log(x));
  }
  // Reached only for a value of f outside the enumerators.
  return failed(Domain::NotANumber);
}

}  // namespace kyps
