// The variables table: its rows and their look, values stored and edited,
// the names of array elements and the index of an activation.
#include "interp/variable_store.h"

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace kyps::test {
namespace {

TEST(ArrayElements, AreNamedInRowMajorOrder)
{
  std::vector<std::string> names;
  for (const Text& n : GenerateArrayElements2(G("Π[2,3]"))) names.push_back(U(n));
  EXPECT_EQ(names, (std::vector<std::string>{"Π[1,1]", "Π[1,2]", "Π[1,3]", "Π[2,1]", "Π[2,2]", "Π[2,3]"}));
  EXPECT_EQ(GenerateArrayElements2(G("Α[3]")).back(), G("Α[3]"));
}

using Store = RunFixture;

constexpr const char* kProgram =
    "ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\n  Ν = 2 * 5\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: β, δ, Α[3], Π[2,2]\n  ΠΡΑΓΜΑΤΙΚΕΣ: χ\nΑΡΧΗ\n"
    "  β <-- 5\n  β <-- 7\n  δ <-- Ν\n  ΚΑΛΕΣΕ Κ(β, δ)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
    "ΔΙΑΔΙΚΑΣΙΑ Κ(π, ρ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: π, ρ\nΑΡΧΗ\n  π <-- ρ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ";

TEST_F(Store, RowsOfEachActivationWithTheirLook)
{
  load(kProgram);
  Vimatika_Action(s);
  while (s.run.ExecActive && s.run.CurrentLine < 17) Vimatika_Action(s);  // inside Κ, before π <-- ρ
  std::vector<std::string> rows;
  for (const StoreRow& r : s.symtable2)
    rows.push_back(U(r.Name) + "|" + U(r.Value) + "|" + U(r.Type) + "|" + U(r.Module) + "|" +
                   U(r.History.text()) + "|" + U(r.Param));
  EXPECT_EQ(rows,
            (std::vector<std::string>{"ΠΡΟΓΡΑΜΜΑ  Τ|||Τ||", "Ν|10|ΑΚΕΡΑΙΑ|Τ||", "β|7|ΑΚΕΡΑΙΑ|Τ|5,7|",
                                      "δ|10|ΑΚΕΡΑΙΑ|Τ|10|", "Α[1]||ΑΚΕΡΑΙΑ|Τ||", "Α[2]||ΑΚΕΡΑΙΑ|Τ||",
                                      "Α[3]||ΑΚΕΡΑΙΑ|Τ||", "Π[1,1]||ΑΚΕΡΑΙΑ|Τ||", "Π[1,2]||ΑΚΕΡΑΙΑ|Τ||",
                                      "Π[2,1]||ΑΚΕΡΑΙΑ|Τ||", "Π[2,2]||ΑΚΕΡΑΙΑ|Τ||", "χ||ΠΡΑΓΜΑΤΙΚΗ|Τ||",
                                      "ΔΙΑΔΙΚΑΣΙΑ  Κ(π,ρ)|||Κ||", "π|7|ΑΚΕΡΑΙΑ|Κ||β", "ρ|10|ΑΚΕΡΑΙΑ|Κ||δ"}));
  EXPECT_TRUE(StoreCellLook(s.symtable2[0], 1).merged);
  EXPECT_TRUE(StoreCellLook(s.symtable2[1], 2).italic);  // a constant
  EXPECT_EQ(StoreCellLook(s.symtable2[2], 1).colour, 0x000000u);
  EXPECT_EQ(StoreCellLook(s.symtable2[13], 1).colour, 0x0000FFu);  // a procedure's parameter
  EXPECT_EQ(StoreCellLook(s.symtable2[13], 3).colour, 0x808080u);
  EXPECT_EQ(StoreCellLook(s.symtable2[13], 3).fontSize, 7);
  // The index of the main program: its arrays by their last elements, in declaration order.
  const TQuickSymArr& main = s.quickIndex[0];
  ASSERT_EQ(main.arrays.size(), 3u);
  EXPECT_EQ(U(main.arrays[1].name), "Α[3]");
  EXPECT_EQ(U(main.arrays[2].name), "Π[2,2]");
  EXPECT_EQ(main.arrays[2].row, 10);
}

// Every cell of every row, with a mark for a row drawn in italics (*) or
// with a blue name (~).
std::vector<std::string> tableOf(const Session& s)
{
  std::vector<std::string> rows;
  for (const StoreRow& r : s.symtable2)
    rows.push_back(U(r.Name) + (StoreCellLook(r, 2).italic ? "*" : "") +
                   (StoreCellLook(r, 1).colour == 0x0000FF ? "~" : "") + "|" + U(r.Value) + "|" + U(r.Type) +
                   "|" + U(r.Module) + "|" + U(r.History.text()) + "|" + U(r.Param));
  return rows;
}

// The rows an activation leaves behind are made again for the next ones:
// a deeper activation of the same function, then a procedure whose rows
// stand where the function's result, constant and array stood.
TEST_F(Store, RowsOfReturnedActivationsLeaveNothingBehind)
{
  load(
      "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- Φ(2)\n  ΚΑΛΕΣΕ Κ(α)\n"
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Φ(ν): ΑΚΕΡΑΙΑ\nΣΤΑΘΕΡΕΣ\n  Μ = 3\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν, Π[2]\nΑΡΧΗ\n"
      "  Π[2] <-- ν\n  ΑΝ ν > 0 ΤΟΤΕ\n    Φ <-- Φ(ν - 1) + Μ\n  ΑΛΛΙΩΣ\n    Φ <-- 0\n  ΤΕΛΟΣ_ΑΝ\n"
      "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Κ(χ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ, ψ\nΑΡΧΗ\n  ψ <-- χ\n  χ <-- ψ + 1\n"
      "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  Vimatika_Action(s);
  std::vector<std::string> deepest;
  int deepestArray = 0, deepestValue = 0;
  while (s.run.ExecActive && s.run.CurrentLine != 26) {  // Κ's last statement
    Vimatika_Action(s);
    if (s.quickIndex.size() == 4 && s.run.CurrentLine == 17 && deepest.empty()) {  // Φ(0) at its ΑΛΛΙΩΣ
      deepest = tableOf(s);
      deepestArray = s.quickIndex[3].arrays.back().row;
      deepestValue = FindStoreRow(s, 4, G("ν"));
    }
  }
  const std::vector<std::string> function = {"ΣΥΝΑΡΤΗΣΗ  Φ(ν)|||Φ||", "Φ~||ΑΚΕΡΑΙΑ|Φ||", "Μ*|3|ΑΚΕΡΑΙΑ|Φ||"};
  std::vector<std::string> expected = {"ΠΡΟΓΡΑΜΜΑ  Τ|||Τ||", "α||ΑΚΕΡΑΙΑ|Τ||"};
  for (const char* nu : {"2", "1", "0"}) {
    expected.insert(expected.end(), function.begin(), function.end());
    const std::string n = nu;
    expected.insert(expected.end(), {"ν|" + n + "|ΑΚΕΡΑΙΑ|Φ||" + (n == "2" ? "2" : "ν - 1"),
                                     "Π[1]||ΑΚΕΡΑΙΑ|Φ||", "Π[2]|" + n + "|ΑΚΕΡΑΙΑ|Φ|" + n + "|"});
  }
  EXPECT_EQ(deepest, expected);
  EXPECT_EQ(deepestArray, 19);  // Π[2] of Φ(0), found as the module's last activation sorted it
  EXPECT_EQ(deepestValue, 17);
  EXPECT_EQ(tableOf(s),
            (std::vector<std::string>{"ΠΡΟΓΡΑΜΜΑ  Τ|||Τ||", "α|6|ΑΚΕΡΑΙΑ|Τ|6|", "ΔΙΑΔΙΚΑΣΙΑ  Κ(χ)|||Κ||",
                                      "χ~|6|ΑΚΕΡΑΙΑ|Κ||α", "ψ|6|ΑΚΕΡΑΙΑ|Κ|6|"}));
  EXPECT_EQ(FindStoreRow(s, 2, G("ψ")), 4);
  EXPECT_EQ(FindStoreRow(s, 2, G("Μ")), -1);
  while (s.run.ExecActive) Vimatika_Action(s);
  EXPECT_EQ(tableOf(s), (std::vector<std::string>{"ΠΡΟΓΡΑΜΜΑ  Τ|||Τ||", "α|7|ΑΚΕΡΑΙΑ|Τ|6,7|"}));
}

TEST_F(Store, EditedValuesMustSuitTheType)
{
  load(kProgram);
  for (int i = 0; i < 9; ++i) Vimatika_Action(s);  // past β <-- 7
  EXPECT_TRUE(EditStoreValue(s, 2, G(" 012 ")));
  EXPECT_EQ(s.symtable2[2].Value, "12");
  EXPECT_FALSE(EditStoreValue(s, 2, G("1.5")));
  EXPECT_EQ(s.symtable2[2].Value, "12");
  ASSERT_FALSE(ui.balloons.empty());
  EXPECT_EQ(ui.balloons.back().place, BalloonPlace::Variables);
  EXPECT_EQ(U(ui.balloons.back().text),
            "για τη μεταβλητή \"β\"\n\nΑναμενόταν : ΑΚΕΡΑΙΑ τιμή\nΔόθηκε : ΠΡΑΓΜΑΤΙΚΗ τιμή");
  EXPECT_TRUE(EditStoreValue(s, 11, "2.50"));  // χ, a real
  EXPECT_EQ(s.symtable2[11].Value, "2.5");
  EXPECT_FALSE(EditStoreValue(s, 0, "1"));  // a header row
}

TEST_F(Store, StoringIntoAnUnknownDesignatorStopsTheRun)
{
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: Α[3], ι\nΑΡΧΗ\n  ι <-- 4\n  Α[ι] <-- 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  EXPECT_EQ(message(), "Ο δείκτης του πίνακα \"Α\" είναι εκτός ορίων.");
  EXPECT_EQ(ui.marks.back().line, 6);
}

}  // namespace
}  // namespace kyps::test
