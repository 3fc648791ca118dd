#include "arithmetic.h"

#include <cmath>
#include <limits>

namespace kyps {
namespace {

using Int = std::int64_t;

Computed<Int> checked(bool overflow, Int value)
{
  return overflow ? Computed<Int>{Domain::IntegerOverflow, 0} : Computed<Int>{Domain::Ok, value};
}

}  // namespace

Computed<Int> AddInt(Int a, Int b)
{
  Int r = 0;
  const bool overflow = __builtin_add_overflow(a, b, &r);
  return checked(overflow, r);
}

Computed<Int> SubtractInt(Int a, Int b)
{
  Int r = 0;
  const bool overflow = __builtin_sub_overflow(a, b, &r);
  return checked(overflow, r);
}

Computed<Int> MultiplyInt(Int a, Int b)
{
  Int r = 0;
  const bool overflow = __builtin_mul_overflow(a, b, &r);
  return checked(overflow, r);
}

Computed<Int> NegateInt(Int a) { return SubtractInt(0, a); }

Computed<Int> DivInt(Int a, Int b)
{
  if (b == -1) return NegateInt(a);  // the one quotient that can overflow
  return {Domain::Ok, a / b};
}

Int ModInt(Int a, Int b)
{
  if (b == -1) return 0;  // INT64_MIN % -1 traps on some processors
  return a % b;
}

Computed<Int> PowerInt(Int b, Int e)
{
  Int result = 1;
  while (e > 0) {
    if (e & 1) {
      const Computed<Int> r = MultiplyInt(result, b);
      if (r.domain != Domain::Ok) return r;
      result = r.value;
    }
    e >>= 1;
    if (e == 0) break;
    const Computed<Int> square = MultiplyInt(b, b);
    if (square.domain != Domain::Ok) return square;
    b = square.value;
  }
  return {Domain::Ok, result};
}

Computed<double> RealResult(double value)
{
  if (!std::isfinite(value)) return {Domain::RealOverflow, 0};
  return {Domain::Ok, value};
}

Computed<double> pow(double exponent, double base)
{
  if (exponent == 0) return {Domain::Ok, 1};
  const bool integral = exponent == std::trunc(exponent);
  if (base == 0 && exponent < 0) return {Domain::ZeroToNegative, 0};
  if (base < 0 && !integral) return {Domain::NegativeToFraction, 0};
  return RealResult(std::pow(base, exponent));
}

}  // namespace kyps
