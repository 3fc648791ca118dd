/*
 * Writes an integer's decimal digits from the end of a fixed buffer, and checks whether a text has
 * exactly that shape.
 */
#include "integer_text.h"

namespace kyps {

IntegerText::IntegerText(std::int64_t value)
{
  // Written from the end, two digits at a time; the magnitude as unsigned,
  // which holds INT64_MIN's.
  static constexpr char kPairs[] =
      "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
      "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
  std::uint64_t n = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* p = digits_ + sizeof digits_;
  // For -305, the first pair is taken at index 10, "05", leaving 3, which takes one digit; the
  // sign follows, so begin_ ends at 16 of 20.
  while (n >= 100) {
    const auto pair = static_cast<size_t>(n % 100) * 2;
    n /= 100;
    *--p = kPairs[pair + 1];
    *--p = kPairs[pair];
  }
  if (n >= 10) {
    *--p = kPairs[n * 2 + 1];
    *--p = kPairs[n * 2];
  } else {
    *--p = static_cast<char>('0' + n);
  }
  if (value < 0) *--p = '-';
  begin_ = static_cast<std::uint8_t>(p - digits_);
}

bool IsIntegerTextShape(std::string_view t)
{
  size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  if (i == t.size()) return false;
  // A leading zero is allowed only as the whole text "0", so "-0" and "007" fail; a lone "-" has
  // already failed above.
  if (t[i] == '0') return t.size() == 1;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

}  // namespace kyps
