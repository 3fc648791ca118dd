// The layout pass: loop bodies and true branches move into columns of their
// own, multi-branch selections get their collector of jump lines, loop-back
// lines go right of their loops. Each case compares the chart after the
// layout with the same chart as construction left it.
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "flowchart/geometry.h"
#include "flowchart/measures.h"
#include "flowchart/routing.h"

namespace kyps::flowchart::test {
namespace {

class Layout : public ChartFixture {
 protected:
  // Builds the chart and keeps the left edge of every named block as
  // construction placed it.
  void arrange(std::string_view program, const std::vector<Leap>& leaps)
  {
    construct(program, leaps);
    before.clear();
    for (const Block& b : chart.diagram.blocks()) before.emplace_back(b.name, b.left);
    build(program, leaps);
  }
  int moved(int n, const std::string& suffix = "") const
  {
    const std::string name = "blockofline_" + std::to_string(n) + suffix;
    for (const auto& [blockName, left] : before)
      if (blockName == name) return line(n, suffix).left - left;
    ADD_FAILURE() << "no block " << name;
    return 0;
  }
  std::vector<const Block*> nodes() const
  {
    std::vector<const Block*> found;
    for (const Block& b : chart.diagram.blocks())
      if (b.name.empty()) found.push_back(&b);
    return found;
  }
  std::optional<int> middleX(const std::string& name) const
  {
    return MiddleVerticalX(chart.diagram, connector(name));
  }

  std::vector<std::pair<Text, int>> before;
};

// The body and the step box move right by half the widest block of the loop
// plus 50, the junction with them; the loop-back line runs right of them.
TEST_F(Layout, ForLoopBody)
{
  arrange(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: ι, α
ΑΡΧΗ
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10
    ΓΡΑΨΕ α, ι
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
          {{6, 9}, {9, 6}});
  ASSERT_EQ(line(6).width, 120);
  for (const auto& [n, suffix] : {std::pair{6, ""}, {7, "_3"}, {7, ""}})
    EXPECT_EQ(moved(n, suffix), 110) << n;
  for (const auto& [n, suffix] : {std::pair{4, ""}, {5, "_2"}, {5, "_4"}, {5, ""}, {8, ""}})
    EXPECT_EQ(moved(n, suffix), 0) << n;
  // The body's right edge: the column's centre 90, plus 60 and 110.
  EXPECT_EQ(line(6).right(), 260);
  EXPECT_EQ(middleX("Connector_9_2"), 260 / 10 * 10 + 50);
  EXPECT_TRUE(chart.blocks[3].Arranged);
  EXPECT_TRUE(chart.blocks[2].LoopArranged);
}

// The selection in the loop's body is arranged first; the loop's shift then
// moves it and its already shifted true branch.
TEST_F(Layout, SelectionInsideALoop)
{
  arrange(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: ι
ΑΡΧΗ
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10
    ΑΝ ι > 5 ΤΟΤΕ
      ΓΡΑΨΕ ι
    ΤΕΛΟΣ_ΑΝ
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
          {{5, 9}, {6, 8, 8}, {9, 5}});
  // The selection: half of its widest block (80) plus 50. The loop: half of
  // the step box (110, the widest at the body's own level), in tens, plus 50.
  const int selection = 40 + 50, loop = 55 + 50;
  EXPECT_EQ(moved(7), selection + loop);
  for (const auto& [n, suffix] : {std::pair{6, ""}, {8, ""}, {9, "_3"}, {9, ""}})
    EXPECT_EQ(moved(n, suffix), loop) << n;
  EXPECT_EQ(moved(5), 0);
  // The true branch still comes into the junction's right side.
  const SideLine& into = connector("Connector_8");
  EXPECT_TRUE(into.visible);
  EXPECT_EQ(into.target.point, 1);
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

TEST_F(Layout, SelectionWithElse)
{
  arrange(kIfElseIfElse, {{6, 8, 12}, {8, 10, 12}, {10, 12, 12}});
  // Half of each true branch's widest block plus 30, in tens; the else
  // branch and the conditions stay.
  EXPECT_EQ(moved(7), (160 / 2 + 30) / 10 * 10);
  EXPECT_EQ(moved(9), (180 / 2 + 30) / 10 * 10);
  for (const int n : {6, 8, 11, 12}) EXPECT_EQ(moved(n), 0) << n;

  // Two nodes on a collector right of the second branch; the first is
  // invisible where the first branch's line turns into the collector.
  const std::vector<const Block*> n = nodes();
  ASSERT_EQ(n.size(), 2u);
  const int collector = line(9).right() + 28 + Halved(kNodeSize);
  EXPECT_TRUE(n[0]->invisible());
  EXPECT_EQ(n[0]->left, collector);
  EXPECT_EQ(n[0]->top, line(8).top - 20 + 5);
  EXPECT_FALSE(n[1]->invisible());
  EXPECT_EQ(n[1]->centreX(), collector);
  EXPECT_EQ(n[1]->top, line(9).bottom() + 20);

  EXPECT_FALSE(connector("Connector_12_2").visible);
  expectLine("SelJump_8", "blockofline_7", 1, "", 1);
  expectLine("SelJump2_8", "", 2, "blockofline_12", 1);
  expectLine("SelJump_12", "blockofline_9", 1, "", 1);
  expectLine("SelJump2_12", "", 2, "blockofline_12", 1);
  EXPECT_EQ(connector("SelJump_8").arrow, ArrowHead::None);
  EXPECT_EQ(connector("SelJump_12").arrow, ArrowHead::Solid);
  for (const int b : {2, 4, 6}) EXPECT_EQ(chart.blocks[static_cast<size_t>(b)].Nodes.size(), 2u) << b;
}

TEST_F(Layout, SelectWithThreeCases)
{
  arrange(R"(ΠΡΟΓΡΑΜΜΑ Τ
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
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
          {{6, 7, 14}, {7, 8, 14}, {8, 10, 14}, {10, 12, 14}, {12, 14, 14}});
  for (const int n : {8, 10, 12}) EXPECT_GT(moved(n), 0) << n;
  for (const int n : {7, 9, 11, 13}) EXPECT_EQ(moved(n), 0) << n;
  const std::vector<const Block*> n = nodes();
  ASSERT_EQ(n.size(), 3u);
  EXPECT_TRUE(n[0]->invisible());
  EXPECT_EQ(n[1]->top, line(11).top - 20);
  EXPECT_EQ(n[2]->top, line(12).bottom() + 20);
  EXPECT_EQ(n[1]->left, n[2]->left);
  EXPECT_EQ(connector("SelJump_9").arrow, ArrowHead::None);
  EXPECT_EQ(connector("SelJump_11").arrow, ArrowHead::Solid);
  expectLine("SelJump_13", "blockofline_12", 1, "", 1);
  EXPECT_FALSE(connector("Connector_14").visible);
}

// When the first branch's line comes down further right than the rest of
// the structure, the collector continues it without a kink.
TEST_F(Layout, CollectorContinuesTheFirstBranch)
{
  arrange(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α
ΑΡΧΗ
  ΔΙΑΒΑΣΕ α
  ΑΝ α > 0 ΤΟΤΕ
    ΓΡΑΨΕ 'ένας θετικός αριθμός'
  ΑΛΛΙΩΣ
    ΓΡΑΨΕ α
  ΤΕΛΟΣ_ΑΝ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
          {{6, 8, 10}, {8, 10, 10}});
  const std::vector<const Block*> n = nodes();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]->left, line(7).centreX());
  EXPECT_EQ(Route(chart.diagram, connector("SelJump_10")).size(), 2u);
}

// A selection whose else branch holds a loop waits for the loop to be laid
// out, and its collector stands right of the loop's loop-back line.
TEST_F(Layout, CollectorPassesRightOfALoopInsideTheSelection)
{
  arrange(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α, ι
ΑΡΧΗ
  ΔΙΑΒΑΣΕ α
  ΑΝ α > 0 ΤΟΤΕ
    ΓΡΑΨΕ α
  ΑΛΛΙΩΣ
    ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3
      ΑΝ ι > 1 ΤΟΤΕ
        ΓΡΑΨΕ ι
      ΑΛΛΙΩΣ
        ΓΡΑΨΕ α
      ΤΕΛΟΣ_ΑΝ
    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΤΕΛΟΣ_ΑΝ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
          {{7, 9, 17}, {9, 17, 17}, {10, 16}, {11, 13, 15}, {13, 15, 15}, {16, 10}});
  const std::optional<int> loopBack = middleX("Connector_16_2");
  ASSERT_TRUE(loopBack);
  EXPECT_GT(*loopBack, line(11).right());
  const Block* collector = nodes().back();
  EXPECT_GT(collector->left, *loopBack);
  EXPECT_EQ(connector("SelJump2_16").target.point, 1);
}

TEST_F(Layout, RepeatLoopBackLine)
{
  arrange(R"(ΠΡΟΓΡΑΜΜΑ Τ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α
ΑΡΧΗ
  ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
    ΔΙΑΒΑΣΕ α
  ΜΕΧΡΙΣ_ΟΤΟΥ α > 0
  ΓΡΑΨΕ α
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ)",
          {{7, 5}});
  for (const int n : {5, 6, 7, 8}) EXPECT_EQ(moved(n), 0) << n;
  const int right = std::max(line(6).right(), line(7).right());
  EXPECT_EQ(middleX("Connector_7_2"), right / 10 * 10 + 50);
}

TEST_F(Layout, ProgramWithoutStructuresStaysAsBuilt)
{
  arrange("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", {});
  for (const int n : {2, 3, 4}) EXPECT_EQ(moved(n), 0) << n;
  EXPECT_EQ(chart.diagram.lines().size(), 2u);
  EXPECT_EQ(chart.diagram.blocks().size(), 3u);
}

}  // namespace
}  // namespace kyps::flowchart::test
