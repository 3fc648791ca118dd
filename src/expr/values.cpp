/*
 * Reads, classifies, formats and compares values that travel as text beside a type word. The type
 * words are function-local statics built on first use. ReadReal checks a strict number grammar
 * before from_chars converts, and uses magnitude only to tell underflow from overflow. AppendReal
 * rebuilds the text from a 15-digit scientific form. CompareValues picks integer, real, boolean or
 * string ordering from the operand kinds, reading each operand's text again on every call.
 */
#include "values.h"

#include <charconv>
#include <cmath>

#include "core/text/charclass.h"
#include "core/text/scanning.h"

namespace kyps {

// Each accessor returns the same static Text on every call, built from its word the first time.
#define KYPS_WORD_TEXT(name, word) \
  const Text& name()               \
  {                                \
    static const Text text(word);  \
    return text;                   \
  }
KYPS_WORD_TEXT(IntegerType, kIntegerWord)
KYPS_WORD_TEXT(RealType, kRealWord)
KYPS_WORD_TEXT(StringType, kStringWord)
KYPS_WORD_TEXT(BooleanType, kBooleanWord)
KYPS_WORD_TEXT(InvalidType, kInvalidWord)
KYPS_WORD_TEXT(TrueText, kTrueWord)
KYPS_WORD_TEXT(FalseText, kFalseWord)
#undef KYPS_WORD_TEXT

namespace {

// The value is one of the two spellings in any letter case.
bool upperEquals(std::string_view value, const Text& plain, const Text& accented)
{
  // A length mismatch rejects at once, before any uppercase copy is made.
  if (value.size() != plain.size()) return false;
  const Text upper = Upper(value);
  return upper == plain || upper == accented;
}

}  // namespace

bool isTrueText(std::string_view value)
{
  // An exact match with the plain word needs no uppercase copy; otherwise any letter case of
  // either spelling counts.
  return value == kTrueWord || upperEquals(value, TrueText(), CP("ΑΛΗΘΉΣ"));
}

bool isBooleanText(std::string_view value)
{
  // Both words are six bytes long, so any other length is rejected before any comparison.
  if (value.size() != kTrueWord.size()) return false;
  return value == kFalseWord || isTrueText(value) || upperEquals(value, FalseText(), CP("ΨΕΥΔΉΣ"));
}

namespace {

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Length of the run of digits at i.
size_t digitsAt(std::string_view t, size_t i)
{
  size_t n = 0;
  while (i + n < t.size() && isDigit(t[i + n])) ++n;
  return n;
}

// The decimal exponent of the leading digit of a strictly formed number, to
// tell a number too large from one too small when neither can be represented.
long magnitude(std::string_view t)
{
  // Expects text that ReadReal has already accepted, so t[0] exists and an "E" is followed by at
  // least one digit.
  size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  long exponent = 0;
  const size_t e = t.find('E');
  if (e != std::string_view::npos) {
    std::string_view digits = t.substr(e + 1);
    const bool negative = digits[0] == '-';
    if (digits[0] == '+' || digits[0] == '-') digits.remove_prefix(1);
    long v = 0;
    // The cap keeps long exponent strings from overflowing; any value past it is far outside the
    // range of a double anyway.
    for (char c : digits) v = std::min(v * 10 + (c - '0'), 100000L);
    exponent = negative ? -v : v;
  }
  const std::string_view mantissa = t.substr(i, e == std::string_view::npos ? t.npos : e - i);
  const size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const size_t firstNonZero = whole.find_first_not_of('0');
  // "00123.4E5": whole is "00123", the first nonzero digit is at 2, so 5 - 2 - 1 = 2, plus 5 gives
  // 7 (1.234E7).
  if (firstNonZero != std::string_view::npos)
    return exponent + static_cast<long>(whole.size() - firstNonZero) - 1;
  if (point == std::string_view::npos) return exponent;
  const std::string_view fraction = mantissa.substr(point + 1);
  const size_t lead = fraction.find_first_not_of('0');
  // "0.00012E-400": the fraction has 3 leading zeros, giving -400 - 3 - 1 = -404 (1.2E-404).
  return exponent - static_cast<long>(lead == std::string_view::npos ? fraction.size() : lead) - 1;
}

}  // namespace

RealRead ReadReal(std::string_view t)
{
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t n = digitsAt(t, i);
  // At least one digit must come before any point, so ".5" is not a number.
  if (n == 0) return {};
  i += n;
  if (i < t.size() && t[i] == '.') {
    n = digitsAt(t, i + 1);
    // A point must be followed by digits, so "5." is not a number.
    if (n == 0) return {};
    i += n + 1;
  }
  if (i < t.size() && t[i] == 'E') {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    n = digitsAt(t, i);
    if (n == 0) return {};
    i += n;
  }
  if (i != t.size()) return {};
  // from_chars accepts a leading '-' but not a '+', so a plus sign is skipped.
  const char* first = t.data() + (t[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // "1E-400" is out of range with a negative magnitude and reads as 0; "1E400" is too large.
    if (magnitude(t) < 0) return {RealRead::Ok, 0.0};
    return {RealRead::TooLarge, 0.0};
  }
  if (ec != std::errc{} || ptr != t.data() + t.size() || !std::isfinite(value))
    return {RealRead::TooLarge, 0.0};
  return {RealRead::Ok, value};
}

std::optional<std::int64_t> ReadIntegerAnyForm(std::string_view text)
{
  return mystrtoint(text);
}

Text EffectiveType(std::string_view typos, std::string_view alpha, std::string_view value)
{
  // The invalid type word counts as no type, so the type is derived from the text instead.
  if (!typos.empty() && typos != kInvalidWord) return Text(typos);
  if (isStringConst(unParened(alpha))) return StringType();
  return TypeOfValue(unParened(value));
}

bool IsArrayType(std::string_view type)
{
  // The five type words are ruled out first. The word is matched without its first letter, so
  // "Πίνακας" and "πίνακας" both match.
  return KindOf(type) == Kind::Other && type.find(CP("ίνακας")) != std::string_view::npos;
}

Text TypeOfValue(std::string_view value)
{
  if (value.empty()) return CP("# Κενό #");
  // An integral real counts as an integer: "2.0" and "1E20" both give ΑΚΕΡΑΙΕΣ.
  if (const RealRead r = ReadReal(value); r.status == RealRead::Ok)
    return r.value != std::trunc(r.value) ? RealType() : IntegerType();
  if (isBooleanText(value)) return BooleanType();
  if (value.front() == '\'' && value.back() == '\'') return StringType();
  // A value spelled as a type word is its own type.
  for (const Text* type : {&IntegerType(), &RealType(), &StringType(), &BooleanType()})
    if (value == *type) return *type;
  return InvalidType();
}

void AppendReal(Text& out, double value)
{
  // Zero, including -0, prints as "0" instead of going through the scientific form.
  if (value == 0) {  // also -0
    out += '0';
    return;
  }
  char buf[40];
  // d.dddddddddddddde±x: fifteen significant digits, correctly rounded
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string_view s(buf, end - buf);
  if (s.front() == '-') {
    out += '-';
    s.remove_prefix(1);
  }
  const size_t e = s.find('e');
  int exponent = 0;
  // The integer from_chars also rejects '+', so a '+' after 'e' is skipped along with the 'e'.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  char digits[16];
  int count = 0;
  // The mantissa digits are gathered without the point, at most fifteen, and trailing zeros are
  // dropped down to one digit.
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') digits[count++] = s[i];
  while (count > 1 && digits[count - 1] == '0') --count;

  // 1.5e-5 has digits "15" and exponent -5, giving "1.5E-5"; 1e15 gives "1E15".
  if (exponent < -4 || exponent >= 15) {
    out += digits[0];
    if (count > 1) out.append(".").append(digits + 1, count - 1);
    out += 'E';
    char exp[8];
    out.append(exp, std::to_chars(exp, exp + sizeof exp, exponent).ptr);
  } else if (exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(digits, count);
  } else {
    // 1234.5 has whole = 4 and digits "12345", giving "1234" and ".5"; 1200 has digits "12",
    // padded with "00".
    const int whole = exponent + 1;
    out.append(digits, std::min(count, whole));
    if (count < whole) out.append(static_cast<size_t>(whole - count), '0');
    if (count > whole) out.append(".").append(digits + whole, count - whole);
  }
}

Text FormatReal(double value)
{
  Text out;
  AppendReal(out, value);
  return out;
}


void AppendInteger(Text& out, std::int64_t value)
{
  out += IntegerText(value).view();
}

namespace {

template <class T>
int orderOf(T a, T b)
{
  // Maps any ordering to -1, 0 or 1.
  return a < b ? -1 : a > b ? 1 : 0;
}

std::string_view contents(std::string_view value)
{
  // Apostrophes are stripped only from a string constant at least two characters long; other texts
  // are compared whole.
  return value.size() >= 2 && isStringConst(value) ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

ValueOrder CompareValues(std::string_view lv, std::string_view lt, std::string_view rv, std::string_view rt)
{
  const Kind kl = KindOf(lt), kr = KindOf(rt);
  // Two integers compare exactly as 64-bit values, with none of the rounding a double has beyond
  // 2^53.
  if (kl == Kind::Integer && kr == Kind::Integer) {
    const auto a = ReadInteger(lv), b = ReadInteger(rv);
    // With a readable, b must have failed, giving 2; otherwise the left operand is blamed with 1.
    if (!a || !b) return {0, a ? 2 : 1};
    return {orderOf(*a, *b), 0};
  }
  // Only the left kind is checked, so integer-with-real pairs are both read as doubles.
  if (isNumeric(kl)) {
    const RealRead a = ReadReal(lv), b = ReadReal(rv);
    if (a.status != RealRead::Ok) return {0, 1};
    if (b.status != RealRead::Ok) return {0, 2};
    return {orderOf(a.value, b.value), 0};
  }
  // Truth values report only equal or unequal, never -1.
  if (kl == Kind::Boolean) return {isTrueText(lv) == isTrueText(rv) ? 0 : 1, 0};
  // Strings order by the bytes between their apostrophes, and the compare result is normalised to
  // -1, 0 or 1.
  return {orderOf(contents(lv).compare(contents(rv)), 0), 0};
}

}  // namespace kyps
