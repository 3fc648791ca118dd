// How values are written to the console.
#include <gtest/gtest.h>

#include "expr/values.h"
#include "interp/console.h"
#include "support/run_fixture.h"

namespace kyps::test {
namespace {

TEST(ConsoleForm, RealsWithAFractionGetTheDecimalsOthersStandAsWritten)
{
  struct Case {
    const char* value;
    const Text& type;
    int decimals;
    const char* written;
  };
  const Case cases[] = {
      {"2.5", RealType(), 2, "2.50"},          {"2", RealType(), 2, "2"},  // an integral real (4/2)
      {"3.14159", RealType(), 2, "3.14"},      {"3.14159", RealType(), 0, "3"},
      {"2.675", RealType(), 2, "2.68"},        {"-2.675", RealType(), 2, "-2.68"},  // half away from zero
      {"9.999", RealType(), 2, "10.00"},       {"0.5", RealType(), 0, "1"},
      {"1.5E-5", RealType(), 2, "0.00"},       {"1.5E-5", RealType(), 6, "0.000015"},
      {"-0.001", RealType(), 2, "0.00"},       {"123456.789", RealType(), 1, "123456.8"},
      {"0.1", RealType(), 15, "0.100000000000000"},
      {"3.14159", StringType(), 2, "3.14159"},  // a string that looks like a number
      {"7", IntegerType(), 2, "7"},            {"ΑΛΗΘΗΣ", BooleanType(), 2, "ΑΛΗΘΗΣ"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(U(ConsoleForm(G(c.value), c.type, c.decimals)), c.written) << c.value << " " << c.decimals;
}

using Console = RunFixture;

TEST_F(Console, ItemsAreSeparatedUnlessTheOptionIsOff)
{
  constexpr const char* program =
      "ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ_ 'α', 1\n  ΓΡΑΨΕ 'β', 7/2\n  ΓΡΑΨΕ\n  ΓΡΑΨΕ '3.14159', 4/2\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";
  run(program);
  EXPECT_EQ(console(), "α 1 β 3.50 \n\n3.14159 2 \n");
  s.console.SeparateItems = false;
  SetRealDecimals(s, 3);
  run(program);
  EXPECT_EQ(console(), "α1β3.500\n\n3.141592\n");
}

TEST_F(Console, OutputEndsAtTheLastLineWhereInputWillBeTyped)
{
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΓΡΑΨΕ 'α'\n  ΓΡΑΨΕ_ 'Δώσε:'\n  ΔΙΑΒΑΣΕ α\n"
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  EXPECT_TRUE(s.console.WaitingForInput);
  EXPECT_EQ(s.console.OutputLine, 1);
  EXPECT_EQ(s.console.OutputColumn, 6);  // "Δώσε: "
  EXPECT_TRUE(MayTypeAt(s, 1, 6));
  EXPECT_TRUE(MayTypeAt(s, 1, 9));
  EXPECT_FALSE(MayTypeAt(s, 1, 5));
  EXPECT_FALSE(MayTypeAt(s, 0, 7));
  type("5");
  EXPECT_FALSE(MayTypeAt(s, 2, 0));
  EXPECT_EQ(console(), "α \nΔώσε: 5\n");
  EXPECT_EQ(s.console.inputMarkers, (std::set<int>{1}));
}

}  // namespace
}  // namespace kyps::test
