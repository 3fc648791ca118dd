/*
 * Integer power by repeated squaring checks every multiply and returns the first overflow. The
 * real power checks its domain before calling std::pow, and RealResult turns any non-finite result
 * into an overflow.
 */
#include "arithmetic.h"

#include <cmath>
#include <limits>

namespace kyps {

using Int = std::int64_t;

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
    // Stops before squaring b once no bits remain: PowerInt(3037000500, 1) is exact, though
    // 3037000500 squared would overflow.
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
