// The evaluator's diagnostic trace and its line filter.
#include "expr_fixture.h"

namespace kyps {
namespace {
using test::G;
using test::U;

using Trace = test::ExprFixture;

// The trace is written only when traceFilter is 0 or equals currentLine: with the line at 4, the
// filters -1 and 5 write nothing, while 4 and 0 each write lines.
TEST_F(Trace, SilentUnlessTheFilterNamesTheLine)
{
  s.parse.currentLine = 4;
  eval("1 + 2");
  EXPECT_TRUE(ui.trace.empty());  // the filter starts at -1
  s.parse.traceFilter = 5;
  eval("1 + 2");
  EXPECT_TRUE(ui.trace.empty());
  s.parse.traceFilter = 4;
  eval("1 + 2");
  EXPECT_FALSE(ui.trace.empty());
  // Cleared so that the last check sees only what the filter of 0 adds.
  ui.trace.clear();
  s.parse.traceFilter = 0;  // every line
  eval("1 + 2");
  EXPECT_FALSE(ui.trace.empty());
}

TEST_F(Trace, LinesOfOneEvaluation)
{
  s.parse.traceFilter = 0;
  s.parse.currentLine = 7;
  s.currentModule = G("Π");
  // One row that puts χ, of type ΑΚΕΡΑΙΕΣ, in module Π, which is also the current module, so the
  // lookup in the trace ends in FOUND.
  s.SymTable1 = {{3, G("χ"), G("ΑΚΕΡΑΙΕΣ"), "", G("Π"), G("ΜΕΤΑΒΛΗΤΗ")}};
  eval("1 + χ");
  std::vector<std::string> lines;
  for (const Text& line : ui.trace) lines.push_back(U(line));
  // Every line starts with the current line in brackets, and the rule lines come in the order the
  // parser reduces: the literal and χ first, then the addop that joins them. parser.spaces counts
  // the two blanks that parser.alpha drops, and the last entry is empty.
  const std::vector<std::string> expected = {
      "[7] parsing \"1 + χ\" @ pos -1",
      "[7] \t\tinteger_$$: \t\t1\t\tΑΚΕΡΑΙΕΣ\t\t1",
      "[7] \t\tident_$1: \t\tχ\t\t\t\t",
      "[7]  LookingUp1 symbol:  #χ# in #Π#",
      "[7]  LookingUp1 symbol:  FOUND",
      "[7] \t\tident_$$: \t\tχ\t\tΑΚΕΡΑΙΕΣ\t\t",
      "[7] \t\tvar_access_(ident)_$1: \t\tχ\t\tΑΚΕΡΑΙΕΣ\t\t",
      "[7] \t\tvar_access_(ident)_$$: \t\tχ\t\tΑΚΕΡΑΙΕΣ\t\t",
      "[7] \t\taddop_$1: \t\t1\t\tΑΚΕΡΑΙΕΣ\t\t1",
      "[7] \t\taddop_$3: \t\tχ\t\tΑΚΕΡΑΙΕΣ\t\t",
      "[7] \t\taddop_$$: \t\t1+χ\t\tΑΚΕΡΑΙΕΣ\t\t",
      "[7] parser.alpha = 1+χ",
      "[7] parser.value = ",
      "[7] parser.typos = ΑΚΕΡΑΙΕΣ",
      "[7] parser.start = 1",
      "[7] parser.spaces = 2",
      "",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace kyps
