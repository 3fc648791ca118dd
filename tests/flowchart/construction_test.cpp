// Construction: the blocks of each statement in one column, their texts and
// sizes, and the connectors that join them, before the layout moves anything.
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "flowchart/block_texts.h"
#include "flowchart/measures.h"
#include "flowchart/text_fit.h"

namespace kyps::flowchart::test {
namespace {

class Construction : public ChartFixture {};

// Collects the entry kinds of the block list in order, so that one vector comparison checks every
// entry.
std::vector<EntryKind> Kinds(const BlockList& list)
{
  std::vector<EntryKind> kinds;
  for (const Tblock& e : list) kinds.push_back(e.Kind);
  return kinds;
}

TEST_F(Construction, FourLineProgramIsOneColumnOfThreeBlocks)
{
  construct("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", {});
  ASSERT_EQ(chart.blocks.size(), 3u);
  // The widest block is 80 wide: the column's centre is at 40 + 30.
  const int tops[] = {10, 90, 170};
  // The blocks stack 80 apart from top 10, all on one shared centre.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(entryBlock(i).centreX(), 70) << i;
    EXPECT_EQ(entryBlock(i).top, tops[i]) << i;
  }
  // A statement box holds its command word and its arguments on two rows joined by CRLF.
  EXPECT_EQ(U(line(3).text), "ΓΡΑΨΕ\r\n1");
  ASSERT_EQ(chart.diagram.lines().size(), 2u);
  // Each connector is named after the row it enters. The start block leaves from its only link
  // point, 0, while a box leaves from point 1 at its bottom, and each block is entered at point 0
  // on top.
  expectLine("Connector_3", "blockofline_2", 0, "blockofline_3", 0);
  expectLine("Connector_4", "blockofline_3", 1, "blockofline_4", 0);
  ASSERT_EQ(chart.diagram.units().size(), 1u);
  EXPECT_EQ(U(chart.diagram.units()[0].title), "ΠΡΟΓΡΑΜΜΑ Τ");
}

TEST_F(Construction, StatementBoxes)
{
  construct(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α, β
ΑΡΧΗ
  ΓΡΑΨΕ α, β
  ΓΡΑΨΕ
  ΓΡΑΨΕ_ 'χ'
  ΔΙΑΒΑΣΕ α
  α <-- β + 1
  ΚΑΛΕΣΕ Εμφάνιση_στοιχείων(α) ! με σχόλιο
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ
ΔΙΑΔΙΚΑΣΙΑ Εμφάνιση_στοιχείων(χ)
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: χ
ΑΡΧΗ
  ΓΡΑΨΕ χ
ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ)",
            {});
  // Widths are ten per character of TextLen, where a CRLF counts as two: 12 characters give 120,
  // 10 give 100 and 11 give 110. The call box takes 80 off, so 29 * 10 - 80 = 210. The bare ΓΡΑΨΕ,
  // 50 by that count, comes out at 80. The block texts put blanks around commas, show ΓΡΑΨΕ_ as
  // ΓΡΑΨΕ and drop the trailing ! comment.
  struct Case {
    int line;
    const char* text;
    int width;
    BlockKind kind;
  } cases[] = {
      {5, "ΓΡΑΨΕ\r\nα , β", 120, BlockKind::Data},  // two rows, one box
      {6, "ΓΡΑΨΕ", 80, BlockKind::Data},
      {7, "ΓΡΑΨΕ\r\n'χ'", 100, BlockKind::Data},
      {8, "ΔΙΑΒΑΣΕ\r\nα", 100, BlockKind::Data},
      {9, "α <-- β + 1", 110, BlockKind::Plain},
      {10, "ΚΑΛΕΣΕ\r\nΕμφάνιση_στοιχείων(α)", 29 * 10 - 80, BlockKind::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Block& b = line(c.line);
    EXPECT_EQ(U(b.text), c.text);
    EXPECT_EQ(b.width, c.width);
    EXPECT_EQ(b.height, kBlockHeight);
    EXPECT_EQ(b.kind, c.kind);
    // Every statement box is linked up and down and carries the shading and shadow that
    // FinishNormal gives.
    EXPECT_EQ(b.links, (std::vector<Side>{Side::Up, Side::Down}));
    EXPECT_EQ(b.style.fill, Fill::Gradient);
    EXPECT_TRUE(b.style.shadow);
  }
}

// A subprogram is a unit of its own under its heading, two steps below the
// end of the one before, and its ΑΡΧΗ is entered by no line.
TEST_F(Construction, SubprogramStartsAUnitOfItsOwn)
{
  construct(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΑΡΧΗ
  ΚΑΛΕΣΕ Π
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ
ΔΙΑΔΙΚΑΣΙΑ Π
ΑΡΧΗ
  ΓΡΑΨΕ 1
ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ)",
            {});
  ASSERT_EQ(chart.diagram.units().size(), 2u);
  EXPECT_EQ(U(chart.diagram.units()[1].title), "ΔΙΑΔΙΚΑΣΙΑ Π");
  const Block& start = line(6);
  EXPECT_EQ(start.unit, 1);
  EXPECT_EQ(line(4).unit, 0);
  EXPECT_EQ(start.top, line(4).top + kYAdvance + 2 * kYAdvance);
  // The subprogram stays in the column of the main program.
  EXPECT_EQ(start.centreX(), line(2).centreX());
  // blocks[3] is the entry of that ΑΡΧΗ; it comes after the three entries of the main program.
  for (const SideLine& l : chart.diagram.lines()) EXPECT_NE(l.target.block, chart.blocks[3].Block) << l.name;
  expectLine("Connector_7", "blockofline_6", 0, "blockofline_7", 0);
}

// Every block is at least as wide as its text needs, whatever the measure
// by characters gives: a short call box would be 10 pixels wide, a diamond
// with a one-letter condition 13.
TEST_F(Construction, BlocksAreWideEnoughForTheirText)
{
  // The ΜΕΧΡΙΣ_ΟΤΟΥ on row 8 jumps back to row 6, the ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ.
  construct(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΛΟΓΙΚΕΣ: α
ΑΡΧΗ
  ΚΑΛΕΣΕ Π
  ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
    ΔΙΑΒΑΣΕ α
  ΜΕΧΡΙΣ_ΟΤΟΥ α
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ
ΔΙΑΔΙΚΑΣΙΑ Π
ΑΡΧΗ
ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ)",
            {{8, 6}});
  // construct measures with AverageWidthMetrics, so the expected widths here use the same measure.
  const AverageWidthMetrics metrics;
  EXPECT_EQ(U(line(5).text), "ΚΑΛΕΣΕ\r\nΠ");
  // The box is as wide as its widest row, ΚΑΛΕΣΕ, plus a margin on each side, instead of the 10
  // that the character count gives.
  EXPECT_EQ(line(5).width, metrics.width(G("ΚΑΛΕΣΕ")) + 2 * kTextMargin);
  EXPECT_GT(line(8).width, 13);
  // The one-letter diamond is widened to what WidthForText asks for its text.
  EXPECT_EQ(line(8).width, WidthForText(line(8), metrics));
}

TEST_F(Construction, SelectionWithoutElse)
{
  // Both jumps of the ΑΝ on row 6 go to its ΤΕΛΟΣ_ΑΝ on row 8, because there is no other branch.
  construct(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α
ΑΡΧΗ
  ΔΙΑΒΑΣΕ α
  ΑΝ α > 0 ΤΟΤΕ
    ΓΡΑΨΕ α
  ΤΕΛΟΣ_ΑΝ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
            {{6, 8, 8}});
  // The diamond shows the bare condition, and its width is kDiamondCharWidth per character: five
  // for "α > 0".
  EXPECT_EQ(U(line(6).text), "α > 0");
  EXPECT_EQ(line(6).shape, BlockShape::bsDiamond);
  EXPECT_EQ(line(6).width, 5 * kDiamondCharWidth);
  // The true exit leaves the diamond at its right tip, point 1, with the right-side label. The
  // false exit leaves at its bottom, point 2, with the downward label and enters the junction from
  // above, while the true branch enters the junction at its right, point 1.
  expectLine("Connector_7", "blockofline_6", 1, "blockofline_7", 0, "Α\r\n\r\n");
  expectLine("Connector_8", "blockofline_7", 1, "blockofline_8", 1);
  expectLine("Connector_8_2", "blockofline_6", 2, "blockofline_8", 0, "\r\nΨ  ");
  expectLine("Connector_9", "blockofline_8", 2, "blockofline_9", 0);
  // blocks[4] is the ΤΕΛΟΣ_ΑΝ entry; its Link is the line that comes from the branch, not the one
  // from the condition.
  EXPECT_EQ(chart.diagram.line(chart.blocks[4].Link).name, "Connector_8");
  const Block& junction = line(8);
  EXPECT_EQ(junction.width, kJunctionSize);
  EXPECT_EQ(junction.style.fill, Fill::Black);
  EXPECT_FALSE(junction.style.shadow);
  // The junction sits one kYAdvance under the branch, and the next block sits only
  // kJunctionYAdvance under the junction.
  EXPECT_EQ(junction.top, line(7).top + kYAdvance);
  EXPECT_EQ(line(9).top, junction.top + kJunctionYAdvance);
}

const char* kIfElseIfElse = R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α
ΑΡΧΗ
  ΔΙΑΒΑΣΕ α
  ΑΝ α > 0 ΤΟΤΕ
    ΓΡΑΨΕ 'θετικός'
  ΑΛΛΙΩΣ_ΑΝ α < 0 ΤΟΤΕ
    ΓΡΑΨΕ 'αρνητικός'
  ΑΛΛΙΩΣ
    ΓΡΑΨΕ 'μηδέν'
  ΤΕΛΟΣ_ΑΝ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)";
// Each condition's leap1 is the row of the next condition or of the ΑΛΛΙΩΣ, and its leap2 is the
// row of the ΤΕΛΟΣ_ΑΝ.
const std::vector<Leap> kIfElseIfElseLeaps = {{6, 8, 12}, {8, 10, 12}, {10, 12, 12}};

// Each condition is entered from the false exit of the one before, the else
// branch from that of the last; the else branch comes into the junction
// from above and the branch before it from the right.
TEST_F(Construction, SelectionWithSeveralBranches)
{
  construct(kIfElseIfElse, kIfElseIfElseLeaps);
  EXPECT_EQ(Kinds(chart.blocks),
            (std::vector<EntryKind>{EntryKind::Start, EntryKind::Read, EntryKind::If, EntryKind::Write,
                                    EntryKind::ElseIf, EntryKind::Write, EntryKind::Else, EntryKind::Write,
                                    EntryKind::EndIf, EntryKind::End}));
  // blocks[6] is the ΑΛΛΙΩΣ entry, which has no block.
  EXPECT_FALSE(chart.blocks[6].Block.valid());
  EXPECT_EQ(line(11).top, line(9).top + kYAdvance);  // the marker takes no room
  expectLine("Connector_8_2", "blockofline_6", 2, "blockofline_8", 0, "\r\nΨ  ");
  expectLine("Connector_9", "blockofline_8", 1, "blockofline_9", 0, "Α\r\n\r\n");
  // The last condition's false exit goes straight into the box of the else branch.
  expectLine("Connector_11", "blockofline_8", 2, "blockofline_11", 0, "\r\nΨ  ");
  expectLine("Connector_12", "blockofline_11", 1, "blockofline_12", 0);
  expectLine("Connector_12_2", "blockofline_9", 1, "blockofline_12", 1);
  // As with a single branch, the ΤΕΛΟΣ_ΑΝ entry links the line that enters the junction from the
  // right.
  EXPECT_EQ(chart.diagram.line(chart.blocks[8].Link).name, "Connector_12_2");
  EXPECT_EQ(chart.diagram.lines().size(), 9u);
}

// With an empty else branch the junction is entered from above by the false
// exit of the condition.
TEST_F(Construction, EmptyElseBranch)
{
  // The ΑΝ's false jump and the ΑΛΛΙΩΣ both go to row 9, the ΤΕΛΟΣ_ΑΝ, because the else branch
  // holds nothing.
  construct(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α
ΑΡΧΗ
  ΔΙΑΒΑΣΕ α
  ΑΝ α > 0 ΤΟΤΕ
    ΓΡΑΨΕ α
  ΑΛΛΙΩΣ
  ΤΕΛΟΣ_ΑΝ
  ΓΡΑΨΕ 'τέλος'
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
            {{6, 8, 9}, {8, 9, 9}});
  expectLine("Connector_9", "blockofline_6", 2, "blockofline_9", 0, "\r\nΨ  ");
  // The true branch still comes into the junction from the right.
  expectLine("Connector_9_2", "blockofline_7", 1, "blockofline_9", 1);
  expectLine("Connector_10", "blockofline_9", 2, "blockofline_10", 0);
}

const char* kForLoop = R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: ι, α
ΑΡΧΗ
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10
    ΓΡΑΨΕ α, ι
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)";
// Line 3 has two rows, so the ΓΙΑ is row 6 and its ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ row 9.
const std::vector<Leap> kForLoopLeaps = {{6, 9}, {9, 6}};

TEST_F(Construction, ForLoop)
{
  construct(kForLoop, kForLoopLeaps);
  EXPECT_EQ(
      Kinds(chart.blocks),
      (std::vector<EntryKind>{EntryKind::Start, EntryKind::ForInit, EntryKind::Loop, EntryKind::For,
                              EntryKind::Write, EntryKind::ForStep, EntryKind::EndLoop, EntryKind::End}));
  const int lines[] = {4, -5, -5, 5, 6, -7, 7, 8};
  // The suffixes _2, _4 and _3 name the init, entry and step parts.
  const char* names[] = {"4", "5_2", "5_4", "5", "6", "7_3", "7", "8"};
  const int tops[] = {10, 90, 170, 215, 295, 375, 455, 500};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(chart.blocks[static_cast<size_t>(i)].Line, lines[i]) << i;
    EXPECT_EQ(entryBlock(i).name, std::string("blockofline_") + names[i]);
    EXPECT_EQ(entryBlock(i).top, tops[i]) << i;
  }
  EXPECT_EQ(U(line(5, "_2").text), "ι <-- 1");
  // The comparison is <= because the default step, 1, is positive, and its seven characters give
  // the width.
  EXPECT_EQ(U(line(5).text), "ι <= 10");
  EXPECT_EQ(line(5).width, 7 * kDiamondCharWidth);
  EXPECT_EQ(line(5).centreX(), line(4).centreX());
  EXPECT_EQ(U(line(7, "_3").text), "ι <-- ι + 1");
  EXPECT_EQ(line(5, "_4").width, kJunctionSize);

  expectLine("Connector_6_initGIA", "blockofline_4", 0, "blockofline_5_2", 0);
  expectLine("Connector_6_LoopGIA", "blockofline_5_2", 1, "blockofline_5_4", 0);
  expectLine("Connector_6", "blockofline_5_4", 2, "blockofline_5", 0);
  expectLine("Connector_7", "blockofline_5", 1, "blockofline_6", 0, "Α\r\n\r\n");
  expectLine("Connector_9_stepGIA", "blockofline_6", 1, "blockofline_7_3", 0);
  // Connector names follow table rows while block names follow source lines, so Connector_9, which
  // enters row 9, ends at blockofline_7.
  expectLine("Connector_9", "blockofline_7_3", 1, "blockofline_7", 0);
  // The loop's end returns into the entry junction from the right, whereas the init line entered
  // it from above.
  expectLine("Connector_9_2", "blockofline_7", 1, "blockofline_5_4", 1);
  expectLine("Connector_10", "blockofline_5", 2, "blockofline_8", 0, "\r\nΨ  ");
  // The Loop entry and the EndLoop entry share that back line.
  EXPECT_EQ(chart.blocks[2].Link, chart.blocks[6].Link);
  EXPECT_EQ(chart.diagram.line(chart.blocks[2].Link).name, "Connector_9_2");
}

// The direction of a ΓΙΑ follows the sign of its step; a step that only the
// run knows leaves it open.
TEST_F(Construction, ForLoopDirection)
{
  // Each ΓΙΑ row and its ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ row jump to each other.
  construct(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: ι, ν
ΑΡΧΗ
  ΔΙΑΒΑΣΕ ν
  ΓΙΑ ι ΑΠΟ 10 ΜΕΧΡΙ 1 ΜΕ ΒΗΜΑ -2
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ ΒΗΜΑ ν
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
            {{7, 8}, {8, 7}, {9, 10}, {10, 9}});
  EXPECT_EQ(U(line(6).text), "ι >= 1");
  EXPECT_EQ(U(line(7, "_3").text), "ι <-- ι - 2");
  // A step whose value is unknown gives the comparison <;>, which is eight characters wide.
  EXPECT_EQ(U(line(8).text), "ι <;> 10");
  EXPECT_EQ(U(line(9, "_3").text), "ι <-- ι + (ν)");
  EXPECT_EQ(line(8).width, 8 * kDiamondCharWidth);
  // An empty body: the true exit goes straight into the step box.
  expectLine("Connector_8_stepGIA", "blockofline_6", 1, "blockofline_7_3", 0, "Α\r\n\r\n");
}

TEST(ForLoopTexts, StepAndComparison)
{
  // A step of known value is written as that value, subtracted when negative (0.50 as 0.5). Any
  // other step is added in parentheses. The comparison is >= for a negative value, <= for a
  // positive one, and <;> when the value is empty.
  struct Case {
    const char *step, *value, *stepText, *condition;
  } cases[] = {
      {"1", "1", "ι <-- ι + 1", "ι <= 10"},           {"-2", "-2", "ι <-- ι - 2", "ι >= 10"},
      {"0.50", "0.5", "ι <-- ι + 0.5", "ι <= 10"},    {"ν", "", "ι <-- ι + (ν)", "ι <;> 10"},
      {"β", "-3", "ι <-- ι + (β)", "ι >= 10"},  // a constant
      {"2 * 3", "6", "ι <-- ι + (2 * 3)", "ι <= 10"},
  };
  for (const Case& c : cases) {
    const ForTexts t = ForLoopTexts(G("ι"), "10", G(c.step), c.value);
    EXPECT_EQ(U(t.step), c.stepText) << c.step;
    EXPECT_EQ(U(t.condition), c.condition) << c.step;
  }
}

TEST(CaseCondition, OneComparisonPerValue)
{
  // A single value becomes an equality, and a range a..b becomes the bracketed pair of bounds; the
  // parts are joined by Ή. Quotes stop a comma or a .. inside them from splitting the value.
  struct Case {
    const char* selector;
    std::vector<const char*> values;
    const char* text;
  } cases[] = {
      {"x", {"1", "3..5"}, "x=1 Ή (3<=x ΚΑΙ x<=5)"},
      {"ab", {"1..5"}, "(1<=ab ΚΑΙ ab<=5)"},
      {"σ", {"'α , β'", "'γ'"}, "σ='α , β' Ή σ='γ'"},  // a separator inside quotes is text
      {"σ", {"'..'", "'α'..'ω'"}, "σ='..' Ή ('α'<=σ ΚΑΙ σ<='ω')"},
  };
  for (const Case& c : cases) {
    std::vector<Text> values;
    for (const char* v : c.values) values.push_back(G(v));
    EXPECT_EQ(U(CaseCondition(G(c.selector), values)), c.text);
  }
}

const char* kSelect = R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: χ
ΑΡΧΗ
  ΔΙΑΒΑΣΕ χ
  ΕΠΙΛΕΞΕ χ
    ΠΕΡΙΠΤΩΣΗ 1, 3..5
      ΓΡΑΨΕ 'α'
    ΠΕΡΙΠΤΩΣΗ 6
      ΓΡΑΨΕ 'β'
    ΠΕΡΙΠΤΩΣΗ 7
      ΓΡΑΨΕ 'γ'
  ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)";
// Line 7 has two rows: the cases are rows 7 and 8, 10, 12; ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ is row 14.
const std::vector<Leap> kSelectLeaps = {{6, 7, 14}, {7, 8, 14}, {8, 10, 14}, {10, 12, 14}, {12, 14, 14}};

TEST_F(Construction, SelectCases)
{
  // The ΕΠΙΛΕΞΕ and each case jump to the next case row, the last one to row 14, and every entry
  // names row 14 as the end.
  construct(kSelect, kSelectLeaps);
  EXPECT_EQ(U(line(7).text), "χ=1 Ή (3<=χ ΚΑΙ χ<=5)");
  EXPECT_EQ(U(line(9).text), "χ=6");
  // blocks[2] is the first ΠΕΡΙΠΤΩΣΗ entry, the only one that opens the select.
  EXPECT_TRUE(chart.blocks[2].OpensSelect);
  EXPECT_FALSE(chart.blocks[4].OpensSelect);
  // The ΕΠΙΛΕΞΕ line gets no block, so the read box leads straight into the first case's diamond.
  expectLine("Connector_7", "blockofline_5", 1, "blockofline_7", 0);
  // Each case's false exit enters the next case from above.
  expectLine("Connector_10_2", "blockofline_7", 2, "blockofline_9", 0, "\r\nΨ  ");
  expectLine("Connector_12_2", "blockofline_9", 2, "blockofline_11", 0, "\r\nΨ  ");
  expectLine("Connector_14", "blockofline_12", 1, "blockofline_13", 1);
  expectLine("Connector_14_2", "blockofline_11", 2, "blockofline_13", 0, "\r\nΨ  ");
  // The session's table stays as the check left it.
  EXPECT_TRUE(s.StrucTable2[14].leap3.empty());
  // Only the chart's copy of the table gets the selector, in leap3 of the end row.
  EXPECT_EQ(U(chart.table[14].leap3), "χ");
}

TEST_F(Construction, RepeatLoop)
{
  construct(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α
ΑΡΧΗ
  ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
    ΔΙΑΒΑΣΕ α
  ΜΕΧΡΙΣ_ΟΤΟΥ α > 0
  ΓΡΑΨΕ α
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
            {{7, 5}});
  expectLine("Connector_5", "blockofline_4", 0, "blockofline_5", 0);
  expectLine("Connector_6", "blockofline_5", 2, "blockofline_6", 0);
  // The condition's false exit leaves on the right with the right-side label and goes back into
  // the head's right point. The true exit continues downward.
  expectLine("Connector_7_2", "blockofline_7", 1, "blockofline_5", 1, "Ψ\r\n\r\n");
  expectLine("Connector_8", "blockofline_7", 2, "blockofline_8", 0, "Α  ");
  // blocks[1], the head, and blocks[3], the condition, share that back line.
  EXPECT_EQ(chart.blocks[1].Link, chart.blocks[3].Link);
  EXPECT_EQ(line(6).top, line(5).top + kJunctionYAdvance);
}

TEST_F(Construction, WhileLoop)
{
  construct(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α
ΑΡΧΗ
  ΔΙΑΒΑΣΕ α
  ΟΣΟ α > 0 ΕΠΑΝΑΛΑΒΕ
    α <-- α - 1
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
            {{6, 8}, {8, 6}});
  // The ΟΣΟ line adds a Loop entry, -6, whose block is the entry junction blockofline_6_4 in front
  // of the condition.
  EXPECT_EQ(chart.blocks[2].Kind, EntryKind::Loop);
  EXPECT_EQ(chart.blocks[2].Line, -6);
  expectLine("Connector_6_LoopOSO", "blockofline_5", 1, "blockofline_6_4", 0);
  expectLine("Connector_6", "blockofline_6_4", 2, "blockofline_6", 0);
  expectLine("Connector_8", "blockofline_7", 1, "blockofline_8", 0);
  // The loop's end box returns into that junction from the right, and the false exit leaves the
  // loop downward.
  expectLine("Connector_8_2", "blockofline_8", 1, "blockofline_6_4", 1);
  expectLine("Connector_9", "blockofline_6", 2, "blockofline_9", 0, "\r\nΨ  ");
}

}  // namespace
}  // namespace kyps::flowchart::test
