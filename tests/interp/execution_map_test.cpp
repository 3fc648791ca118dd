// The jump targets CreateStructBounds writes, its two structure errors, and
// the loop-state flags of ΓΙΑ rows per activation.
#include <gtest/gtest.h>

#include "checker/tables/structure_tables.h"
#include "support/check_fixture.h"
#include "support/run_fixture.h"

namespace kyps::test {
namespace {

// The helpers read the StrucTable2 rows that check() leaves in the session, with rows counted from
// 1.
class ExecutionMap : public CheckFixture {
 protected:
  // "leap1/leap2" of the rows whose kind is `kind`, in order.
  std::vector<std::string> leaps(const char* kind)
  {
    std::vector<std::string> out;
    // The rows are kept in table order, so a kind that occurs twice gives its two "leap1/leap2"
    // strings in the order they were written. A row with an empty leap2 gives a string such as
    // "12/".
    for (const StrucRow2& r : s.StrucTable2)
      if (r.kind() == G(kind)) out.push_back(r.leap1 + "/" + r.leap2);
    return out;
  }
  // Each match counts nth down, so the nth row of the kind is returned. When fewer than nth rows
  // match, the result is 0. For example, rowOf("ΤΕΛΟΣ_ΑΝ", 2) finds the end of the second ΑΝ.
  int rowOf(const char* kind, int nth = 1)
  {
    for (int r = 1; r <= s.StrucTable2.count(); ++r)
      if (s.StrucTable2[r].kind() == G(kind) && --nth == 0) return r;
    return 0;
  }
  // The index is returned as text so that expected leaps can be built by concatenation. A missing
  // row shows as "0".
  std::string row(const char* kind, int nth = 1) { return std::to_string(rowOf(kind, nth)); }
};

TEST_F(ExecutionMap, BranchHeadsLeadToTheNextHeadAndAllToTheEnd)
{
  ASSERT_TRUE(check(Main("ΑΝ 1 > 2 ΤΟΤΕ\n  ΓΡΑΨΕ 1\nΑΛΛΙΩΣ_ΑΝ 2 > 1 ΤΟΤΕ\n  ΓΡΑΨΕ 2\nΑΛΛΙΩΣ\n  ΓΡΑΨΕ 3\nΤΕΛΟΣ_ΑΝ\n"
                         "ΑΝ 1 > 2 ΤΟΤΕ\n  ΓΡΑΨΕ 4\nΤΕΛΟΣ_ΑΝ")));
  const std::string end = row("ΤΕΛΟΣ_ΑΝ"), end2 = row("ΤΕΛΟΣ_ΑΝ", 2);
  // The first ΑΝ leads to its ΑΛΛΙΩΣ_ΑΝ and to its end. The second ΑΝ has no other head, so both
  // of its leaps are its own end.
  EXPECT_EQ(leaps("ΑΝ"), (std::vector<std::string>{row("ΑΛΛΙΩΣ_ΑΝ") + "/" + end, end2 + "/" + end2}));
  EXPECT_EQ(leaps("ΑΛΛΙΩΣ_ΑΝ"), (std::vector<std::string>{row("ΑΛΛΙΩΣ") + "/" + end}));
  EXPECT_EQ(leaps("ΑΛΛΙΩΣ"), (std::vector<std::string>{end + "/" + end}));
}

// The three values on one ΠΕΡΙΠΤΩΣΗ line are three consecutive rows, first, first+1 and first+2,
// and each one leads to the next. The last value leads to ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ.
TEST_F(ExecutionMap, CaseValuesOfOneLineAreChained)
{
  ASSERT_TRUE(check(Main("ΕΠΙΛΕΞΕ 2\n  ΠΕΡΙΠΤΩΣΗ 1, 2, 3\n    ΓΡΑΨΕ 1\n  ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\n    ΓΡΑΨΕ 2\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ")));
  const int first = rowOf("ΠΕΡΙΠΤΩΣΗ");
  const std::string end = row("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"), other = row("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ");
  EXPECT_EQ(leaps("ΕΠΙΛΕΞΕ"), (std::vector<std::string>{std::to_string(first) + "/" + end}));
  // If first is row r, the expected leaps are r+1/end, r+2/end and other/end.
  EXPECT_EQ(leaps("ΠΕΡΙΠΤΩΣΗ"), (std::vector<std::string>{std::to_string(first + 1) + "/" + end,
                                                         std::to_string(first + 2) + "/" + end, other + "/" + end}));
  EXPECT_EQ(leaps("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"), (std::vector<std::string>{end + "/" + end}));
}

TEST_F(ExecutionMap, LoopsPointAtTheirEndsAndBack)
{
  ASSERT_TRUE(check(MainWith("ΑΚΕΡΑΙΕΣ: ι", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2\n  ΟΣΟ 1 > 2 ΕΠΑΝΑΛΑΒΕ\n    ΓΡΑΨΕ 1\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"
                         "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ 2\nΜΕΧΡΙΣ_ΟΤΟΥ 1 < 2")));
  const std::string forRow = row("ΓΙΑ"), whileRow = row("ΟΣΟ");
  // The ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ of ΟΣΟ comes first in table order, and the one that closes ΓΙΑ comes
  // second.
  const std::string inner = row("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"), outer = row("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", 2);
  // A loop head fills only leap1, with its end row. After check(), leap2 of a ΓΙΑ row is empty.
  EXPECT_EQ(leaps("ΓΙΑ"), (std::vector<std::string>{outer + "/"}));
  EXPECT_EQ(leaps("ΟΣΟ"), (std::vector<std::string>{inner + "/"}));
  // Each loop end points back to its own head: the inner end to ΟΣΟ and the outer end to ΓΙΑ.
  EXPECT_EQ(leaps("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"), (std::vector<std::string>{whileRow + "/", forRow + "/"}));
  EXPECT_EQ(leaps("ΜΕΧΡΙΣ_ΟΤΟΥ"), (std::vector<std::string>{row("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ") + "/"}));
}

TEST_F(ExecutionMap, ASecondElseIsReportedWithTheLineOfTheFirst)
{
  // The declarations give the line more rows than one: the message names lines.
  expectError("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β, γ\nΑΡΧΗ\nΑΝ 1 > 2 ΤΟΤΕ\n  ΓΡΑΨΕ 1\nΑΛΛΙΩΣ\n  ΓΡΑΨΕ 2\n"
              "ΑΛΛΙΩΣ\n  ΓΡΑΨΕ 3\nΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
              {9, 0, 0, "Αυτή η {K}ΑΛΛΙΩΣ{T} δεν είναι η μοναδική στη συγκεκριμένη δομή {K}ΑΝ{T}.",
               "Υπάρχει κι άλλη {K}ΑΛΛΙΩΣ{T} στη γραμμή 7.",
               "Μέσα στην ίδια δομή επιλογής \"ΑΝ\" δεν επιτρέπονται περισσότερες από μία \"ΑΛΛΙΩΣ\"."});
  expectWholeLineMarked(7);
  expectError(Main("ΕΠΙΛΕΞΕ 1\n  ΠΕΡΙΠΤΩΣΗ 1\n    ΓΡΑΨΕ 1\n  ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\n    ΓΡΑΨΕ 2\n  ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\n"
                   "    ΓΡΑΨΕ 3\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
              {8, 0, 0,
               "Αυτή η {K}ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ{T} δεν είναι η μοναδική στη συγκεκριμένη δομή {K}ΕΠΙΛΕΞΕ{T}.",
               "Υπάρχει κι άλλη {K}ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ{T} στη γραμμή 6.",
               "Μέσα στην ίδια δομή επιλογής \"ΕΠΙΛΕΞΕ\" δεν επιτρέπονται περισσότερες από μία "
               "\"ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\"."});
}

TEST_F(ExecutionMap, AnElseOfANestedIfIsNoSecondElse)
{
  // The inner ΑΛΛΙΩΣ belongs to the nested ΑΝ, so each ΑΝ is counted as having a single ΑΛΛΙΩΣ.
  EXPECT_TRUE(check(Main("ΑΝ 1 > 2 ΤΟΤΕ\n  ΓΡΑΨΕ 1\nΑΛΛΙΩΣ\n  ΑΝ 2 > 1 ΤΟΤΕ\n    ΓΡΑΨΕ 2\n  ΑΛΛΙΩΣ\n    ΓΡΑΨΕ 3\n"
                         "  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΑΝ")));
}

// Every activation of a module has its own flag in each of its ΓΙΑ rows.
TEST_F(RunFixture, LoopFlagsGrowWithEveryActivation)
{
  // Π calls itself while ν > 1. Starting from 3, this gives three activations of Π, with ν = 3, 2
  // and 1.
  load("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- 3\n  ΚΑΛΕΣΕ Π(α)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
       "ΔΙΑΔΙΚΑΣΙΑ Π(ν)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν, ι, μ\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 1\n"
       "    ΑΝ ν > 1 ΤΟΤΕ\n      μ <-- ν - 1\n      ΚΑΛΕΣΕ Π(μ)\n    ΤΕΛΟΣ_ΑΝ\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  Ektelesi_Action(s);
  // The last ΓΙΑ row wins, and the program has only one.
  int forRow = 0;
  for (int r = 1; r <= s.StrucTable2.count(); ++r)
    if (s.StrucTable2[r].kind() == G("ΓΙΑ")) forRow = r;
  size_t deepest = 0;
  while (s.run.ExecActive && s.run.TimerOn) {
    ExecTimerTimer(s);
    deepest = std::max(deepest, s.StrucTable2[forRow].leap2.size());
    // The ΓΙΑ row's leap2 holds one flag per activation of Π. The frames also include the main
    // program's frame, so there is always one more frame than flags.
    EXPECT_EQ(s.StrucTable2[forRow].leap2.size() + 1, s.calls.frames.size());
  }
  // The deepest point is three flags, one for each value of ν. After every activation has
  // returned, leap2 is empty again.
  EXPECT_EQ(deepest, 3u);
  EXPECT_EQ(s.StrucTable2[forRow].leap2, "");
}

}  // namespace
}  // namespace kyps::test
