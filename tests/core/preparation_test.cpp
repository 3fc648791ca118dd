// Re-indentation of the editor text and the prepared copy.
#include <gtest/gtest.h>

#include "core/preparation.h"
#include "support/greek.h"
#include "support/recording_front_end.h"

namespace kyps {
namespace {
using test::G;

// Passes each literal through G, in the order given.
Lines greekLines(std::initializer_list<const char*> lines)
{
  Lines out;
  for (const char* l : lines) out.push_back(G(l));
  return out;
}

// The recording front end is set into the session before IndentCode runs, because IndentCode
// reports the lines it replaces through s.ui. indent returns the re-indented lines.
struct IndentFixture : ::testing::Test {
  Lines indent(std::initializer_list<const char*> lines)
  {
    s.ui = &ui;
    s.code = greekLines(lines);
    IndentCode(s);
    return s.code;
  }
  test::RecordingFrontEnd ui;
  Session s;
};

// Each open block adds two blanks to the lines inside it. ΑΡΧΗ, ΜΕΤΑΒΛΗΤΕΣ and the program and
// procedure headers stay at the margin, and ΑΛΛΙΩΣ_ΑΝ and ΑΛΛΙΩΣ go back to the level of their ΑΝ.
// Keywords match in lower case and without accents, as αλλιως shows.
TEST_F(IndentFixture, IndentsBlocksTwoBlanksALevel)
{
  EXPECT_EQ(indent({"ΠΡΟΓΡΑΜΜΑ Α", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: ι", "ΑΡΧΗ", "για ι από 1 μέχρι 3",
                    "αν ι > 1 τότε", "γράψε ι", "αλλιώς_αν ι = 1 τότε", "γράψε 0", "αλλιως",
                    "γράψε 2", "τέλος_αν", "τέλος_επανάληψης", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
                    "ΔΙΑΔΙΚΑΣΙΑ Δ", "ΑΡΧΗ", "ΓΡΑΨΕ 1", "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"}),
            greekLines({"ΠΡΟΓΡΑΜΜΑ Α", "ΜΕΤΑΒΛΗΤΕΣ", "  ΑΚΕΡΑΙΕΣ: ι", "ΑΡΧΗ",
                        "  για ι από 1 μέχρι 3", "    αν ι > 1 τότε", "      γράψε ι",
                        "    αλλιώς_αν ι = 1 τότε", "      γράψε 0", "    αλλιως", "      γράψε 2",
                        "    τέλος_αν", "  τέλος_επανάληψης", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
                        "ΔΙΑΔΙΚΑΣΙΑ Δ", "ΑΡΧΗ", "  ΓΡΑΨΕ 1", "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"}));
}

// ΕΠΙΛΕΞΕ opens two levels: each ΠΕΡΙΠΤΩΣΗ sits one level in and its statements two.
// ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ goes back to the level of ΕΠΙΛΕΞΕ.
TEST_F(IndentFixture, CaseBlocks)
{
  EXPECT_EQ(indent({"ΑΡΧΗ", "ΕΠΙΛΕΞΕ χ", "ΠΕΡΙΠΤΩΣΗ 1", "ΓΡΑΨΕ 1", "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ",
                    "ΓΡΑΨΕ 2", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "ΓΡΑΨΕ 3"}),
            greekLines({"ΑΡΧΗ", "  ΕΠΙΛΕΞΕ χ", "    ΠΕΡΙΠΤΩΣΗ 1", "      ΓΡΑΨΕ 1",
                        "    ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ", "      ΓΡΑΨΕ 2", "  ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "  ΓΡΑΨΕ 3"}));
}

TEST_F(IndentFixture, SpacesTheFirstArrowOutsideConstants)
{
  // An arrow with text before it gets one blank on each side. An arrow at the start of a line or
  // inside quotes is left as it is, and blanks already there are not doubled.
  EXPECT_EQ(indent({"α<--5", "<--5", "γράψε 'x<--y'", "β <--1", "γ<-- 2"}),
            greekLines({"α <-- 5", "<--5", "γράψε 'x<--y'", "β <-- 1", "γ <-- 2"}));
}

TEST_F(IndentFixture, LeavesCorrectLinesAndCommentsAlone)
{
  // A tab counts as two blanks; trailing blanks of a correct line stay.
  s.ui = &ui;
  // Only the blank line at index 3 differs from its indented form, so exactly one replacement is
  // reported, and that line becomes empty text.
  s.code = greekLines({"ΑΡΧΗ", "\tγράψε 1  ", "      ! σχόλιο", "   ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"});
  IndentCode(s);
  EXPECT_EQ(s.code, greekLines({"ΑΡΧΗ", "\tγράψε 1  ", "      ! σχόλιο", "", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"}));
  ASSERT_EQ(ui.replacedLines.size(), 1u);
  EXPECT_EQ(ui.replacedLines[0].first, 3);
}

TEST_F(IndentFixture, NamesThatStartLikeKeywordsDoNotIndent)
{
  // ΓΙΑ, ΟΣΟ, ΑΝ and ΑΡΧΗ at the start of a longer name are not block keywords, so these
  // assignments stay one level in.
  EXPECT_EQ(indent({"ΑΡΧΗ", "ΓΙΑΝΝΗΣ <-- 1", "ΟΣΟΙ <-- 2", "ΑΝΑ <-- 3", "ΑΡΧΗΓΟΣ <-- 4"}),
            greekLines({"ΑΡΧΗ", "  ΓΙΑΝΝΗΣ <-- 1", "  ΟΣΟΙ <-- 2", "  ΑΝΑ <-- 3", "  ΑΡΧΗΓΟΣ <-- 4"}));
}

TEST_F(IndentFixture, ExtraClosingsGiveNoIndentation)
{
  // A closing keyword with nothing open leaves the depth at zero, so the line after it loses its
  // blanks.
  EXPECT_EQ(indent({"ΤΕΛΟΣ_ΑΝ", "  γράψε 1", "ΑΡΧΗ", "γράψε 2"}),
            greekLines({"ΤΕΛΟΣ_ΑΝ", "γράψε 1", "ΑΡΧΗ", "  γράψε 2"}));
}

TEST(PrepareLine, RemovesCommentsNormalisesKeywordsAndAddsTheStep)
{
  // A comment after ! is cut, but not inside quotes, and the blank before it stays. Keywords
  // outside quotes are upper-cased without accents, and a comment-only line becomes empty. ΓΙΑ
  // without a step gets ΜΕ ΒΗΜΑ 1 and loses its trailing blanks.
  const std::pair<const char*, const char*> cases[] = {
      {"  γράψε 'Τέλος!' ! μήνυμα", "  ΓΡΑΨΕ 'Τέλος!' "},
      {"για ι από 1 μέχρι 10", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ ΒΗΜΑ 1"},
      {"Αν α > 1 τότε", "ΑΝ α > 1 ΤΟΤΕ"},
      {"ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ ΒΗΜΑ 2", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ ΒΗΜΑ 2"},
      {"ΓΙΑΝΝΗΣ <-- 1", "ΓΙΑΝΝΗΣ <-- 1"},
      {"ΓΡΑΨΕ 'για'", "ΓΡΑΨΕ 'για'"},
      {"! μόνο σχόλιο", ""},
      {"τέλος_επανάληψης", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"},
      {"αν α ή β και όχι γ τότε", "ΑΝ α Η β ΚΑΙ ΟΧΙ γ ΤΟΤΕ"},
      {"αν αν αν", "ΑΝ ΑΝ ΑΝ"},
      {"x <-- αληθής", "x <-- ΑΛΗΘΗΣ"},
      {"για ι από 1 μέχρι 3   ", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3 ΜΕ ΒΗΜΑ 1"},
  };
  for (auto [editor, prepared] : cases) EXPECT_EQ(PrepareLine(G(editor)), G(prepared)) << editor;
}

TEST(TransferToCode2, KeepsTheLineCountAndAdvancesProgress)
{
  test::RecordingFrontEnd ui;
  Session s;
  s.ui = &ui;
  // The comment line becomes empty rather than being removed, so each line of code2 stays at the
  // index of its source line in code.
  s.code = greekLines({"! α", "ΑΡΧΗ", "", "τέλος_προγράμματος"});
  TransferToCode2(s);
  EXPECT_EQ(s.code2, greekLines({"", "ΑΡΧΗ", "", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"}));
  ASSERT_FALSE(ui.progress.empty());
  // At least one progress value is reported, and the last one is at most 40.
  EXPECT_LE(ui.progress.back(), 40);
}

}  // namespace
}  // namespace kyps
