// A function's result put into its statement reads back as the same value.
#include <gtest/gtest.h>

#include "expr/parse_expr.h"
#include "expr/value_literal.h"
#include "expr/values.h"
#include "interp/evaluation.h"
#include "interp/exec_state.h"
#include "interp/substitution.h"
#include "support/check_fixture.h"

namespace kyps::test {
namespace {

// ValueLiteral writes a value as expression text that ParseExpr, inside parentheses, reads back
// with the same value, the same type and no message. This holds for the int64 minimum, a
// 300-character string and a string containing an apostrophe.
TEST(ValueLiterals, ReadBackAsExactlyTheValue)
{
  Session s;
  s.run.WatchEvaluation = true;
  const std::string longString = "'" + std::string(300, 'x') + "'";
  const std::pair<const char*, const Text&> cases[] = {
      {"-3", IntegerType()},          {"-9223372036854775808", IntegerType()},
      {"1E-5", RealType()},           {"6.402373705728E15", RealType()},
      {"4", RealType()},              {"-2.5", RealType()},
      {"'it's'", StringType()},       {"'('", StringType()},
      {longString.c_str(), StringType()}, {"ΨΕΥΔΗΣ", BooleanType()},
  };
  for (const auto& [value, type] : cases) {
    const Text literal = ValueLiteral(G(value), type);
    ParseExpr(s, "(" + literal + ")", -1);
    EXPECT_EQ(U(s.parseResult.value), value);
    EXPECT_EQ(s.parseResult.typos, type) << value;
    EXPECT_EQ(s.parseResult.message, "") << value;
  }
  // The literal of -3 squares to 9, so its sign stays bound to the number. Likewise 2 raised to
  // the literal of -1 gives 0.5.
  ParseExpr(s, ValueLiteral("-3", IntegerType()) + "^2", -1);
  EXPECT_EQ(s.parseResult.value, "9");
  ParseExpr(s, "2^" + ValueLiteral("-1", IntegerType()), -1);
  EXPECT_EQ(s.parseResult.value, "0.5");
}

class Substitution : public CheckFixture {};

TEST_F(Substitution, EveryOccurrenceIsReplacedAndTheCellsComeBack)
{
  ASSERT_TRUE(check("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n"
                    "  ΓΙΑ ι ΑΠΟ Φ(1) ΜΕΧΡΙ φ(1) + Φ(2) ΜΕ ΒΗΜΑ ΑΦ(1)\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ 'Φ(1)', Φ(1)\n"
                    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
                    "ΣΥΝΑΡΤΗΣΗ Φ(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  Φ <-- ν\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
                    "ΣΥΝΑΡΤΗΣΗ ΑΦ(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  ΑΦ <-- ν\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"));
  BuildExecState(s);
  int forRow = 0, writeRow = 0;
  for (int r = 1; r <= s.StrucTable2.count(); ++r) {
    if (s.StrucTable2[r].kind() == G("ΓΙΑ")) forRow = r;
    // The loop keeps overwriting writeRow, so it ends as the last ΓΡΑΨΕ row. The line's two items
    // give two rows, and the string item is the row just before it.
    if (s.StrucTable2[r].kind() == G("ΓΡΑΨΕ")) writeRow = r;
  }
  StrucRow2& f = s.StrucTable2[forRow];
  const StrucRow2 before = f;
  // SubstituteResult replaces each occurrence of the call with the value padded by spaces. It
  // matches φ(1) but not the inside of ΑΦ(1). The first substitution saves the cells as written:
  // p2 in leap3 and p3 in backupP3, while p4 is left alone so backupP4 stays empty.
  ASSERT_TRUE(SubstituteResult(s, forRow, G("Φ(1)"), "7"));
  EXPECT_EQ(U(f.p2), " 7 ");
  EXPECT_EQ(U(f.p3), " 7 + Φ(2) ");  // without accents and case: φ(1) is the same call
  EXPECT_EQ(U(f.p4), " ΑΦ(1)");       // another name
  EXPECT_EQ(f.leap3, before.p2);
  EXPECT_EQ(f.backupP3, before.p3);
  EXPECT_EQ(f.backupP4, "");
  ASSERT_TRUE(SubstituteResult(s, forRow, G("Φ(2)"), "8"));
  EXPECT_EQ(U(f.p3), " 7 + 8 ");
  // A second substitution does not overwrite the saved original.
  EXPECT_EQ(f.backupP3, before.p3);  // still the text as written
  RestoreCells(s, forRow);
  EXPECT_EQ(f.p2, before.p2);
  EXPECT_EQ(f.p3, before.p3);
  EXPECT_EQ(f.leap3, before.p2);  // a ΓΙΑ keeps its backups

  StrucRow2& w = s.StrucTable2[writeRow];
  ASSERT_EQ(U(w.p1), " Φ(1)");
  EXPECT_FALSE(SubstituteResult(s, writeRow - 1, G("Φ(1)"), "7"));  // only inside a string
  ASSERT_TRUE(SubstituteResult(s, writeRow, G("Φ(1)"), "7"));
  RestoreCells(s, writeRow);
  EXPECT_EQ(U(w.p1), " Φ(1)");
  // For a row that is not ΓΙΑ, restoring also clears leap3.
  EXPECT_EQ(w.leap3, "");
}

}  // namespace
}  // namespace kyps::test
