#include "inspect/watch_table.h"
#include "inspect_fixture.h"

namespace kyps::test {
namespace {

class WatchTest : public InspectFixture {
 protected:
  // Each pass's value cells, one string per pass: "1|ΑΚΕΡΑΙΑ".
  void watchEveryTick()
  {
    watching.onTick = [this] {
      EvaluateCustomExpressions(s, table);
      Text shot;
      for (const WatchRow& r : table.rows()) shot += r.value + "|";
      passes.push_back(U(shot));
    };
  }
  const WatchRow& row(int i) const { return table.rows()[static_cast<size_t>(i)]; }
  std::string value(int i) const { return Plain(row(i).value); }
  std::string type(int i) const { return Plain(row(i).type); }

  WatchTable table;
  std::vector<std::string> passes;
};

const char* const kCounts = R"(ΠΡΟΓΡΑΜΜΑ Μετρήσεις
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: Χ, Α[3]
  ΧΑΡΑΚΤΗΡΕΣ: λ
ΑΡΧΗ
  Χ <-- 1
  Χ <-- 1
  Χ <-- 2
  Χ <-- 1
  λ <-- 'α,β'
  Α[1] <-- Φ(Χ)
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ

ΣΥΝΑΡΤΗΣΗ Φ(κ): ΑΚΕΡΑΙΑ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: κ
ΑΡΧΗ
  Φ <-- κ * 10
ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ
)";

TEST_F(WatchTest, ValuesAndHistoryOfDistinctSuccessiveValues)
{
  table.add(G("Χ"));
  table.add(G("Χ * 2 > 3"));
  table.add(G("λ"));
  watchEveryTick();
  ASSERT_FALSE(run(kCounts));
  EXPECT_EQ(U(row(0).history.text()), "1,2,1");
  EXPECT_EQ(value(0), "1");
  EXPECT_EQ(type(0), "ΑΚΕΡΑΙΑ");
  EXPECT_FALSE(row(0).failed);
  EXPECT_EQ(U(row(1).history.text()), "ΨΕΥΔΗΣ,ΑΛΗΘΗΣ,ΨΕΥΔΗΣ");
  EXPECT_EQ(type(1), "ΛΟΓΙΚΗ");
  // A string with a comma is one entry.
  ASSERT_EQ(row(2).history.entries().size(), 1u);
  EXPECT_EQ(U(row(2).history.entries()[0]), "'α,β'");
  EXPECT_EQ(type(2), "ΧΑΡΑΚΤΗΡΕΣ");
}

TEST_F(WatchTest, FailuresAreRowMessagesAndNeverTouchTheRun)
{
  table.add(G("ζήτα"));  // unknown
  table.add(G("Α[5]"));  // out of range
  table.add(G("Φ(3)"));  // a user function
  table.add(G("Α"));     // a whole array
  table.add(G("Χ +"));   // a syntax error
  table.add(G("Α[2]"));  // never assigned: fails only its own row
  table.add(G("Χ"));
  watchEveryTick();
  ASSERT_FALSE(run(kCounts));
  // The run was not disturbed: the function was called once, by the program.
  EXPECT_EQ(console(), "");
  EXPECT_NE(U(s.statusText).find("επιτυχία"), std::string::npos);
  EXPECT_TRUE(s.error.errorFree);

  EXPECT_EQ(value(0), "Άγνωστο όνομα/τιμή \"ζήτα\".");
  EXPECT_EQ(type(0), "Αυτό το όνομα δεν έχει δηλωθεί ή δεν του έχει εκχωρηθεί τιμή.");
  EXPECT_NE(value(1), "");
  EXPECT_EQ(value(2), U(WatchFunctionText()));
  EXPECT_EQ(value(3), U(WatchWholeArrayText()));
  EXPECT_NE(value(4), "");
  EXPECT_EQ(value(5), "Μη-αρχικοποιημένη μεταβλητή \"Α[2]\".");
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(row(i).failed) << i;
    EXPECT_TRUE(row(i).history.empty()) << i;
  }
  EXPECT_EQ(value(6), "1");
  EXPECT_FALSE(row(6).failed);
}

TEST_F(WatchTest, EvaluationOutsideARunLeavesTheSessionAsItWas)
{
  load(kCounts);
  s.error.message = G("προηγούμενο");
  table.add(G("1 +"));
  EvaluateCustomExpressions(s, table);
  EXPECT_TRUE(row(0).failed);
  EXPECT_EQ(U(s.error.message), "προηγούμενο");
  EXPECT_FALSE(s.run.WatchEvaluation);
}

// A failure has no value, so the "unchanged" rule never hides it; a value
// seen again after a failure comes back in black with no new history entry.
TEST_F(WatchTest, UnchangedRuleAndFailures)
{
  table.add(G("Χ"));
  load(kCounts);
  Ektelesi_Action(s);
  while (s.run.ExecActive && !(s.symtable2.size() > 1 && Plain(s.symtable2[1].Value) == "2"))
    ExecTimerTimer(s);
  EvaluateCustomExpressions(s, table);
  ASSERT_EQ(value(0), "2");
  table.setExpression(0, G("Χ +"));
  EXPECT_EQ(value(0), "");
  EvaluateCustomExpressions(s, table);
  EXPECT_TRUE(row(0).failed);
  EXPECT_NE(value(0), "");
  EvaluateCustomExpressions(s, table);
  EXPECT_TRUE(row(0).failed);
  table.setExpression(0, G("Χ"));
  EvaluateCustomExpressions(s, table);
  EXPECT_FALSE(row(0).failed);
  EXPECT_EQ(value(0), "2");
  EXPECT_EQ(U(row(0).history.text()), "2");
}

TEST_F(WatchTest, RowsAndBlankRows)
{
  table.add(G("Χ"));
  table.add(G("  "));
  table.add(G("Χ + 1"));
  EXPECT_FALSE(table.canEvaluate(s));
  load(kCounts);
  Ektelesi_Action(s);
  EXPECT_TRUE(table.canEvaluate(s));
  // The automatic pass computes a blank row like any other: it fails.
  EvaluateCustomExpressions(s, table);
  EXPECT_EQ(table.count(), 3);
  EXPECT_TRUE(row(1).failed);
  // The button removes blank rows first.
  EvaluateOnDemand(s, table);
  EXPECT_EQ(table.count(), 2);
  EXPECT_EQ(U(row(1).expression), "Χ + 1");
  table.remove(7);
  table.remove(0);
  EXPECT_EQ(table.count(), 1);
  table.clearValues();
  EXPECT_EQ(value(0), "");
  EXPECT_TRUE(row(0).history.empty());
}

}  // namespace
}  // namespace kyps::test
