// Typed text values: the real format, the strict number grammar, the type a
// value text denotes, and arithmetic that never wraps or traps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "expr/arithmetic.h"
#include "expr/derived_type.h"
#include "expr/values.h"
#include "support/greek.h"

namespace kyps {
namespace {
using test::G;

TEST(Values, TypeWordsAreTheGreekWords)
{
  EXPECT_EQ(IntegerType(), G("ΑΚΕΡΑΙΕΣ"));
  EXPECT_EQ(RealType(), G("ΠΡΑΓΜΑΤΙΚΕΣ"));
  EXPECT_EQ(StringType(), G("ΧΑΡΑΚΤΗΡΕΣ"));
  EXPECT_EQ(BooleanType(), G("ΛΟΓΙΚΕΣ"));
  EXPECT_EQ(InvalidType(), G("Μη έγκυρος τύπος"));
  EXPECT_EQ(TrueText(), G("ΑΛΗΘΗΣ"));
  EXPECT_EQ(FalseText(), G("ΨΕΥΔΗΣ"));
}

TEST(Values, RealFormat)
{
  // Real text keeps at most 15 significant digits, so 0.1 + 0.2 prints 0.3 and 1/3 prints fifteen
  // threes. From 1E15 up, and for 1.5E-5, it switches to the E form with no plus sign and no
  // leading zeros. 999999999999999 and 0.0001 stay plain, and -0.0 loses its sign.
  const std::pair<double, const char*> cases[] = {
      {3.5, "3.5"},           {2.0, "2"},
      {0.1 + 0.2, "0.3"},     {1.0 / 3, "0.333333333333333"},
      {1e20, "1E20"},         {1e15, "1E15"},
      {999999999999999.0, "999999999999999"},
      {1.5e-5, "1.5E-5"},     {0.0001, "0.0001"},
      {-2.5e20, "-2.5E20"},   {-0.0, "0"},
      {123.456, "123.456"},   {-7.0, "-7"},
      {2.0 / 3, "0.666666666666667"},
      {1e300 * 10, "1E301"},  {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(FormatReal(value), text) << value;
}

TEST(Values, OneStrictNumberGrammar)
{
  // A number is an optional sign and digits, then optionally a point with digits on both sides,
  // then optionally an uppercase E with an optional sign and digits. Blanks, hex, a comma, a
  // lowercase e, inf and nan are refused; leading zeros are allowed.
  for (const char* number : {"12", "-12", "+3", "2.5", "1E3", "1.5E-5", "-2.5E+20", "007"})
    EXPECT_EQ(ReadReal(number).status, RealRead::Ok) << number;
  for (const char* other : {"", "-", "1.", ".5", "1e3", "1E", "inf", "nan", "0x10", " 1", "1 ", "1,5", "--1", "'1'"})
    EXPECT_EQ(ReadReal(other).status, RealRead::NotANumber) << other;
  // Both 1E400 and a 400-digit whole part lie beyond the double range, and they report TooLarge
  // rather than giving an infinity.
  EXPECT_EQ(ReadReal("1E400").status, RealRead::TooLarge);
  EXPECT_EQ(ReadReal("1" + std::string(400, '0') + ".5").status, RealRead::TooLarge);
  const RealRead tiny = ReadReal("1E-400");  // too small to hold: zero
  EXPECT_EQ(tiny.status, RealRead::Ok);
  EXPECT_EQ(tiny.value, 0);
}

TEST(Values, ReadInteger)
{
  // The result converts to false unless the text is a whole number in the int64 range. 1E3 counts
  // because it is whole, and -9223372036854775808 is read while 9223372036854775808 is not.
  EXPECT_EQ(ReadInteger("007"), 7);
  EXPECT_EQ(ReadInteger("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ReadInteger("1E3"), 1000);
  EXPECT_FALSE(ReadInteger("9223372036854775808"));
  EXPECT_FALSE(ReadInteger("1.5"));
  EXPECT_FALSE(ReadInteger("-"));
  EXPECT_FALSE(ReadInteger(""));
}

TEST(Values, IntegerTextWritesEveryDigitAndSign)
{
  constexpr auto lowest = std::numeric_limits<std::int64_t>::min(), highest = std::numeric_limits<std::int64_t>::max();
  // The values cross each change in digit count and sign, and include the lowest value, whose
  // magnitude does not fit in an int64.
  for (std::int64_t v : {std::int64_t{0}, std::int64_t{7}, std::int64_t{10}, std::int64_t{99}, std::int64_t{100},
                         std::int64_t{-1}, std::int64_t{-10}, std::int64_t{-305}, std::int64_t{1000003},
                         std::int64_t{123456789012345678}, lowest, lowest + 1, highest}) {
    const IntegerText written(v);
    const IntegerText copy = written;  // the copy must not read the original's digits
    EXPECT_EQ(copy.view(), std::to_string(v));
    Text appended = "x";
    AppendInteger(appended, v);
    EXPECT_EQ(appended, "x" + std::to_string(v));
  }
}

TEST(Values, TypeOfValue)
{
  // A real with no fraction counts as ΑΚΕΡΑΙΕΣ (2.0, 1E20). The truth words match in any case,
  // with or without accents. A lone quote is still text, a type word denotes its own type, and the
  // empty value gives its own marker.
  const std::pair<const char*, const char*> cases[] = {
      {"", "# Κενό #"},        {"2", "ΑΚΕΡΑΙΕΣ"},       {"2.0", "ΑΚΕΡΑΙΕΣ"},
      {"2.5", "ΠΡΑΓΜΑΤΙΚΕΣ"},  {"1E20", "ΑΚΕΡΑΙΕΣ"},    {"1.5E-5", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"αληθής", "ΛΟΓΙΚΕΣ"},   {"ΨΕΥΔΉΣ", "ΛΟΓΙΚΕΣ"},   {"'x'", "ΧΑΡΑΚΤΗΡΕΣ"},
      {"'", "ΧΑΡΑΚΤΗΡΕΣ"},     {"ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΕΣ"},  {"Α", "Μη έγκυρος τύπος"},
      {"inf", "Μη έγκυρος τύπος"},
  };
  for (auto [value, type] : cases) EXPECT_EQ(TypeOfValue(G(value)), G(type)) << value;
}

TEST(Values, DerivedType)
{
  struct Case {
    const char *left, *right, *op, *result;
  };
  // Two integers divided by / give ΠΡΑΓΜΑΤΙΚΕΣ, while div keeps ΑΚΕΡΑΙΕΣ and MOD takes only
  // integers. Strings join with + and can be ordered, but truth values can only be tested for
  // equality. Operator words match in any case, ΟΧΙ takes an empty right type, and an invalid
  // operand makes the result invalid.
  const Case cases[] = {
      {"ΑΚΕΡΑΙΕΣ", "ΑΚΕΡΑΙΕΣ", "+", "ΑΚΕΡΑΙΕΣ"},        {"ΑΚΕΡΑΙΕΣ", "ΠΡΑΓΜΑΤΙΚΕΣ", "*", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"ΑΚΕΡΑΙΕΣ", "ΑΚΕΡΑΙΕΣ", "/", "ΠΡΑΓΜΑΤΙΚΕΣ"},     {"ΧΑΡΑΚΤΗΡΕΣ", "ΧΑΡΑΚΤΗΡΕΣ", "+", "ΧΑΡΑΚΤΗΡΕΣ"},
      {"ΧΑΡΑΚΤΗΡΕΣ", "ΧΑΡΑΚΤΗΡΕΣ", "-", "Μη έγκυρος τύπος"}, {"ΑΚΕΡΑΙΕΣ", "ΑΚΕΡΑΙΕΣ", "div", "ΑΚΕΡΑΙΕΣ"},
      {"ΠΡΑΓΜΑΤΙΚΕΣ", "ΑΚΕΡΑΙΕΣ", "MOD", "Μη έγκυρος τύπος"}, {"ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΕΣ", "Ή", "ΛΟΓΙΚΕΣ"},
      {"ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΕΣ", "και", "ΛΟΓΙΚΕΣ"},          {"ΛΟΓΙΚΕΣ", "", "ΟΧΙ", "ΛΟΓΙΚΕΣ"},
      {"ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΕΣ", "=", "ΛΟΓΙΚΕΣ"},            {"ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΕΣ", "<", "Μη έγκυρος τύπος"},
      {"ΧΑΡΑΚΤΗΡΕΣ", "ΧΑΡΑΚΤΗΡΕΣ", ">=", "ΛΟΓΙΚΕΣ"},     {"ΑΚΕΡΑΙΕΣ", "ΧΑΡΑΚΤΗΡΕΣ", "=", "Μη έγκυρος τύπος"},
      {"Μη έγκυρος τύπος", "ΑΚΕΡΑΙΕΣ", "+", "Μη έγκυρος τύπος"}, {"ΑΚΕΡΑΙΕΣ", "ΑΚΕΡΑΙΕΣ", "^", "ΑΚΕΡΑΙΕΣ"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DerivedType(G(c.left), G(c.right), G(c.op)), G(c.result)) << c.left << c.op << c.right;
}

TEST(Arithmetic, IntegersNeverWrapOrTrap)
{
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Each overflow is reported in domain instead of wrapping.
  EXPECT_EQ(AddInt(kMax, 1).domain, Domain::IntegerOverflow);
  EXPECT_EQ(SubtractInt(kMin, 1).domain, Domain::IntegerOverflow);
  EXPECT_EQ(MultiplyInt(kMax / 2 + 1, 2).domain, Domain::IntegerOverflow);
  EXPECT_EQ(NegateInt(kMin).domain, Domain::IntegerOverflow);
  EXPECT_EQ(DivInt(kMin, -1).domain, Domain::IntegerOverflow);
  // The remainder of kMin by -1 is 0 even though the matching quotient overflows.
  EXPECT_EQ(ModInt(kMin, -1), 0);
  // Division truncates toward zero and the remainder takes the sign of the dividend: -7 div 2 is
  // -3, -7 mod 2 is -1, and 7 mod -2 is 1.
  EXPECT_EQ(DivInt(-7, 2).value, -3);
  EXPECT_EQ(ModInt(-7, 2), -1);
  EXPECT_EQ(ModInt(7, -2), 1);
}

TEST(Arithmetic, IntegerPowerIsExact)
{
  EXPECT_EQ(PowerInt(3, 39).value, 4052555153018976267);  // beyond the 15 digits of a real
  // (-2)^63 is exactly the lowest int64, while 2^63 is one past the highest.
  EXPECT_EQ(PowerInt(-2, 63).value, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(PowerInt(2, 63).domain, Domain::IntegerOverflow);
  // 10^20 exceeds the int64 limit of about 9.2 * 10^18.
  EXPECT_EQ(PowerInt(10, 20).domain, Domain::IntegerOverflow);
  EXPECT_EQ(PowerInt(0, 0).value, 1);
  EXPECT_EQ(PowerInt(1, std::numeric_limits<std::int64_t>::max()).value, 1);  // no loop of 2^63 turns
  EXPECT_EQ(PowerInt(-1, std::numeric_limits<std::int64_t>::max()).value, -1);
}

TEST(Arithmetic, RealPowerDomain)
{
  // The first argument is the exponent and the second the base. So pow(-1, 2) is 2 to the -1,
  // which is 0.5, and pow(3, -2) is (-2)^3, which is -8. A zero base with a negative exponent, a
  // negative base with a fractional exponent, and 10^400 are each reported in domain.
  EXPECT_EQ(pow(-1, 2).value, 0.5);
  EXPECT_EQ(pow(0, 0).value, 1);
  EXPECT_EQ(pow(-1, 0).domain, Domain::ZeroToNegative);
  EXPECT_EQ(pow(0.5, -8).domain, Domain::NegativeToFraction);
  EXPECT_EQ(pow(3, -2).value, -8);
  EXPECT_EQ(pow(400, 10).domain, Domain::RealOverflow);
  EXPECT_DOUBLE_EQ(pow(1e9, 1.00000001).value, std::pow(1.00000001, 1e9));  // no loop of 10^9 turns
}

}  // namespace
}  // namespace kyps
