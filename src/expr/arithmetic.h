#pragma once
// Arithmetic that never wraps, traps or loops: every operation tells whether
// its result exists.
#include <cstdint>

namespace kyps {

enum class Domain {
  Ok,
  IntegerOverflow,     // outside the 64-bit integers
  RealOverflow,        // beyond the largest real
  ZeroToNegative,      // 0 raised to a negative power
  NegativeToFraction,  // a negative number raised to a power with a fractional part
  NegativeRoot,        // the square root of a negative number
  NonPositiveLog,      // the logarithm of 0 or of a negative number
  RightAngleTangent,   // the tangent of an odd multiple of a right angle
  NotANumber,          // an operand text that does not read as a number
};

template <class T>
struct Computed {
  Domain domain = Domain::Ok;
  T value{};
};

// Inline: the quick evaluation computes one on nearly every step of a loop.
inline Computed<std::int64_t> CheckedInt(bool overflow, std::int64_t value)
{
  return overflow ? Computed<std::int64_t>{Domain::IntegerOverflow, 0} : Computed<std::int64_t>{Domain::Ok, value};
}
inline Computed<std::int64_t> AddInt(std::int64_t a, std::int64_t b)
{
  std::int64_t r = 0;
  const bool overflow = __builtin_add_overflow(a, b, &r);
  return CheckedInt(overflow, r);
}
inline Computed<std::int64_t> SubtractInt(std::int64_t a, std::int64_t b)
{
  std::int64_t r = 0;
  const bool overflow = __builtin_sub_overflow(a, b, &r);
  return CheckedInt(overflow, r);
}
inline Computed<std::int64_t> MultiplyInt(std::int64_t a, std::int64_t b)
{
  std::int64_t r = 0;
  const bool overflow = __builtin_mul_overflow(a, b, &r);
  return CheckedInt(overflow, r);
}
inline Computed<std::int64_t> NegateInt(std::int64_t a) { return SubtractInt(0, a); }
// Truncating quotient and the remainder with the sign of a (-7 DIV 2 = -3,
// -7 MOD 2 = -1, 7 MOD -2 = 1); b must not be 0.
inline Computed<std::int64_t> DivInt(std::int64_t a, std::int64_t b)
{
  if (b == -1) return NegateInt(a);  // the one quotient that can overflow
  return {Domain::Ok, a / b};
}
inline std::int64_t ModInt(std::int64_t a, std::int64_t b)
{
  if (b == -1) return 0;  // INT64_MIN % -1 traps on some processors
  return a % b;
}
// b^e for e >= 0, exact, by squaring; 0^0 is 1.
Computed<std::int64_t> PowerInt(std::int64_t b, std::int64_t e);

// A real result that is infinite is an overflow.
Computed<double> RealResult(double value);
// The real power b^e, exponent first as the language's pow takes it.
Computed<double> pow(double exponent, double base);

}  // namespace kyps
