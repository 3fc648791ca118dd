// How values are written to the console.
#include "interp/console.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "expr/values.h"
#include "support/run_fixture.h"

namespace kyps::test {
namespace {

TEST(ConsoleForm, RealsWithAFractionGetTheDecimalsOthersStandAsWritten)
{
  struct Case {
    const char* value;
    // The type is taken by reference from RealType() and the other type functions.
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
  // The value and the number of decimals are streamed so that a failing case can be identified.
  for (const Case& c : cases)
    EXPECT_EQ(U(ConsoleForm(G(c.value), c.type, c.decimals)), c.written) << c.value << " " << c.decimals;
}

using Console = RunFixture;

TEST_F(Console, ItemsAreSeparatedUnlessTheOptionIsOff)
{
  // ΓΡΑΨΕ_ writes without ending the line, and the bare ΓΡΑΨΕ writes an empty line. 7/2 is a real
  // with a fraction, while 4/2 is an integral real.
  constexpr const char* program =
      "ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ_ 'α', 1\n  ΓΡΑΨΕ 'β', 7/2\n  ΓΡΑΨΕ\n  ΓΡΑΨΕ '3.14159', 4/2\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";
  run(program);
  EXPECT_EQ(console(), "α 1 β 3.50 \n\n3.14159 2 \n");
  s.console.SeparateItems = false;
  SetRealDecimals(s, 3);
  run(program);
  // With separation off, no space goes between or after items. With three decimals, 3.5 becomes
  // 3.500.
  EXPECT_EQ(console(), "α1β3.500\n\n3.141592\n");
}

// An endless writer keeps the latest lines: whole lines go from the front,
// a single endless line loses its start, and the input point and markers
// count from the first line kept.
TEST_F(Console, KeepsTheLatestLinesOfALongRun)
{
  // The first input comes before 30000 numbered lines. The prompt then waits on a line of its own
  // for a second input.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, α\nΑΡΧΗ\n  ΔΙΑΒΑΣΕ α\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 30000\n    ΓΡΑΨΕ ι\n"
      "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ_ 'Δώσε:'\n  ΔΙΑΒΑΣΕ α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  type("1");
  const ConsoleState& c = s.console;
  EXPECT_TRUE(c.WaitingForInput);
  const std::string text = console();
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  // OutputLine counts from zero, so on the prompt's line it equals the number of complete lines
  // kept.
  EXPECT_EQ(c.OutputLine, lines);
  EXPECT_LE(lines + 1, ConsoleState::kMaxLines + ConsoleState::kMaxLines / 4);  // and the prompt's
  EXPECT_GE(lines + 1, ConsoleState::kMaxLines);
  EXPECT_TRUE(text.ends_with("29999 \n30000 \nΔώσε: "));
  EXPECT_EQ(c.OutputColumn, 6);
  // The last full line is 30000, so the first of `lines` kept lines is 30001 − lines.
  EXPECT_EQ(text.substr(0, text.find('\n')), std::to_string(30001 - lines) + " ");
  EXPECT_TRUE(c.inputMarkers.empty());  // the line of the first input went
  type("2");
  // The marker records the line of the new input, which is the prompt's line.
  EXPECT_EQ(c.inputMarkers, std::set<int>{lines});

  const std::string line(200, 'x');
  // Each pass writes 200 x's plus the item separator, 201 bytes, and no newline, so the console
  // holds one ever-growing line.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 30000\n    ΓΡΑΨΕ_ '" + line +
      "'\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  EXPECT_EQ(c.OutputLine, 0);
  EXPECT_LE(c.text.size(), ConsoleState::kMaxBytes + ConsoleState::kMaxBytes / 4);
  EXPECT_EQ(c.droppedBytes + c.text.size(), 30000u * 201);
  EXPECT_EQ(static_cast<size_t>(c.OutputColumn), c.text.size());
}

TEST_F(Console, OutputEndsAtTheLastLineWhereInputWillBeTyped)
{
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΓΡΑΨΕ 'α'\n  ΓΡΑΨΕ_ 'Δώσε:'\n  ΔΙΑΒΑΣΕ α\n"
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  EXPECT_TRUE(s.console.WaitingForInput);
  EXPECT_EQ(s.console.OutputLine, 1);
  EXPECT_EQ(s.console.OutputColumn, 6);  // "Δώσε: "
  // Typing is allowed only at or after the input point on its line, never on an earlier line or
  // column.
  EXPECT_TRUE(MayTypeAt(s, 1, 6));
  EXPECT_TRUE(MayTypeAt(s, 1, 9));
  EXPECT_FALSE(MayTypeAt(s, 1, 5));
  EXPECT_FALSE(MayTypeAt(s, 0, 7));
  type("5");
  // Once the input is taken the run ends, and nothing may be typed anywhere.
  EXPECT_FALSE(MayTypeAt(s, 2, 0));
  EXPECT_EQ(console(), "α \nΔώσε: 5\n");
  EXPECT_EQ(s.console.inputMarkers, (std::set<int>{1}));
}

}  // namespace
}  // namespace kyps::test
