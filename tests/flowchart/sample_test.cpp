// A hand-made chart as construction and layout will leave it: a repeat loop
// around an input and a two-way selection whose true branch hangs to the right
// and comes back through an invisible jump node; then a procedure with a ΓΙΑ
// loop. Set KYPS_FLOWCHART_SVG to a file name to keep the picture for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "flowchart/measures.h"
#include "flowchart/names.h"
#include "flowchart/routing.h"
#include "flowchart/svg_writer.h"
#include "support/greek.h"

namespace kyps::flowchart {
namespace {
using test::G;

// Builds a diagram by hand in the order construction would: each add stacks the next block under
// the previous one in the column at kColumnX, so the order of calls in SetUp decides every block's
// height.
class SampleChart : public ::testing::Test {
 protected:
  // y is the top of the next block; any block whose height equals kJunctionSize is finished as a
  // junction and advances y by kJunctionYAdvance, every other block by kYAdvance.
  BlockId add(BlockKind kind, BlockShape shape, int width, int height, const char* utf8, LinkPointSet set,
              int line, BlockPart part = BlockPart::Main)
  {
    Block b;
    b.kind = kind;
    b.shape = shape;
    b.width = width;
    b.height = height;
    b.top = y;
    b.text = G(utf8);
    b.name = BlockName(line, part);
    b.centreOn(kColumnX);
    AddLinkPoints(b, set);
    const bool junction = height == kJunctionSize;
    junction ? FinishJunction(b) : FinishNormal(b);
    y += junction ? kJunctionYAdvance : kYAdvance;
    return d.addBlock(std::move(b));
  }
  // The width follows the text's length at kBoxCharWidth per unit of TextLen.
  BlockId box(BlockKind kind, const char* utf8, LinkPointSet set, int line, BlockPart part = BlockPart::Main)
  {
    return add(kind, BlockShape::bsRectangle, TextLen(G(utf8)) * kBoxCharWidth, kBlockHeight, utf8, set, line,
               part);
  }
  BlockId diamond(const char* utf8, int line)
  {
    return add(BlockKind::Plain, BlockShape::bsDiamond, TextLen(G(utf8)) * kDiamondCharWidth, kBlockHeight,
               utf8, LinkPointSet::ThreeWay, line);
  }
  BlockId terminal(const char* utf8, LinkPointSet set, int line)
  {
    return add(BlockKind::Plain, BlockShape::bsEllipse, kTerminalWidth, kBlockHeight, utf8, set, line);
  }
  // A square of kJunctionSize with no text, with the three-way link points used for loop entries
  // and joins.
  BlockId junction(int line, BlockPart part = BlockPart::Main)
  {
    return add(BlockKind::Plain, BlockShape::bsEllipse, kJunctionSize, kJunctionSize, "",
               LinkPointSet::ThreeWay, line, part);
  }
  // Every line made here gets a solid arrow; the jump lines added in SetUp are made directly so
  // the first can have none.
  LineId connect(Text name, BlockId from, int p, BlockId to, int q, Label label = {})
  {
    return d.addLine(Connect(std::move(name), {from, p}, {to, q}, ArrowHead::Solid, std::move(label)));
  }

  void SetUp() override
  {
    d.beginUnit(G("ΠΡΟΓΡΑΜΜΑ Δείγμα"));
    const BlockId start = terminal("ΑΡΧΗ", LinkPointSet::Start, 2);
    const BlockId repeat = junction(3);
    const BlockId input = box(BlockKind::Data, "ΔΙΑΒΑΣΕ\r\nα", LinkPointSet::TwoWay, 4);
    const BlockId cond = diamond("α > 0", 5);
    const BlockId yes = box(BlockKind::Data, "ΓΡΑΨΕ\r\n'θετικός'", LinkPointSet::TwoWay, 6);
    const BlockId no = box(BlockKind::Data, "ΓΡΑΨΕ\r\n'μη θετικός'", LinkPointSet::TwoWay, 8);
    const BlockId join = junction(9);
    const BlockId until = diamond("α < 0", 10);
    const BlockId end = terminal("ΤΕΛΟΣ", LinkPointSet::End, 11);

    connect(ConnectorName(3), start, 0, repeat, 0);
    connect(ConnectorName(4), repeat, 2, input, 0);
    connect(ConnectorName(5), input, 1, cond, 0);
    // The true branch leaves the diamond's right point, the false branch its bottom point,
    // matching the labels each gets.
    connect(ConnectorName(6), cond, 1, yes, 0, TrueRightLabel());
    connect(ConnectorName(8), cond, 2, no, 0, FalseDownLabel());
    connect(ConnectorName(9), no, 1, join, 0);
    // Kept so it can be hidden once the jump lines replace it.
    const LineId joinLink = connect(ConnectorName(9, ConnectorPart::Second), yes, 1, join, 1);
    connect(ConnectorName(10), join, 2, until, 0);
    // The repeat exit leaves the right point of the until condition and enters the loop junction's
    // side; its id is kept for the middleX set below and the check in the test.
    loopBack = connect(ConnectorName(10, ConnectorPart::Second), until, 1, repeat, 1, FalseRightLabel());
    connect(ConnectorName(11), until, 2, end, 0, TrueDownLabel());

    // The layout: the true branch moves right by half its width plus 30, in
    // tens; jump lines through an invisible node replace the line into the
    // junction's side; the loop-back line goes right of everything in the loop.
    d.block(yes).left += Tens(Halved(160) + 30);
    d.line(joinLink).visible = false;
    // Placed 20 above the false box's top, then collapsed so it acts as a point the two jump lines
    // pass through.
    Block node = JumpNode(423, d.block(no).top - 20);
    CollapseToCentre(node);
    // Given the condition's unit so the node belongs to the same unit as the selection.
    const BlockId n = d.addBlock(std::move(node), d.block(cond).unit);
    // The first leg has no arrowhead; only the second, into the junction's right side, ends in an
    // arrow.
    d.addLine(Connect(SelJumpName(8), {yes, 1}, {n, 1}, ArrowHead::None));
    d.addLine(Connect(SelJump2Name(8), {n, 2}, {join, 1}));
    // Keeps the loop-back line right of the moved branch; the test expects 540, so Tens of the
    // branch's right edge is 490 here.
    d.line(loopBack).middleX = Tens(d.block(yes).right()) + 50;
    AddProcedure();
  }

  // The second unit: a ΓΙΑ loop built from an init box, an entry junction, the condition, the
  // body, the step box and a closing junction.
  void AddProcedure()
  {
    // Skips two advances so the procedure's blocks start below the main program's.
    y += 2 * kYAdvance;  // where construction puts the title box
    d.beginUnit(G("ΔΙΑΔΙΚΑΣΙΑ Τύπωσε(ν)"));
    const BlockId start = terminal("ΑΡΧΗ", LinkPointSet::Start, 14);
    const BlockId init = box(BlockKind::Plain, "ι <-- 1", LinkPointSet::TwoWay, 15, BlockPart::LoopInit);
    const BlockId entry = junction(15, BlockPart::LoopEntry);
    const BlockId cond = diamond("ι <= ν", 15);
    const BlockId body = box(BlockKind::Data, "ΓΡΑΨΕ\r\nι", LinkPointSet::TwoWay, 16);
    const BlockId stepBox =
        box(BlockKind::Plain, "ι <-- ι + 1", LinkPointSet::TwoWay, 17, BlockPart::LoopStep);
    const BlockId join = junction(17);
    const BlockId end = terminal("ΤΕΛΟΣ", LinkPointSet::End, 18);

    connect(ConnectorName(15, ConnectorPart::InitGIA), start, 0, init, 0);
    connect(ConnectorName(15, ConnectorPart::LoopGIA), init, 1, entry, 0);
    connect(ConnectorName(15), entry, 2, cond, 0);
    connect(ConnectorName(16), cond, 1, body, 0, TrueRightLabel());
    connect(ConnectorName(17, ConnectorPart::StepGIA), body, 1, stepBox, 0);
    connect(ConnectorName(17), stepBox, 1, join, 0);
    // The loop-back leaves the closing junction's right point and enters the entry junction's
    // right point; its id is kept for the middleX below.
    const LineId back = connect(ConnectorName(17, ConnectorPart::Second), join, 1, entry, 1);
    connect(ConnectorName(18), cond, 2, end, 0, FalseDownLabel());

    // The body, the step box and the junction move right by half the widest plus 50.
    for (const BlockId id : {body, stepBox, join}) d.block(id).left += 110 / 2 + 50;
    d.line(back).middleX = Tens(d.block(stepBox).right()) + 50;
  }

  // y starts at kFirstTop and always holds the top for the next block add places.
  Diagram d;
  LineId loopBack;
  int y = kFirstTop;
};

TEST_F(SampleChart, NoBlocksOverlapAndNoLineCrossesABlock)
{
  const auto blocks = d.blocks();
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Rect a = blocks[i].box();
    for (size_t j = i + 1; j < blocks.size(); ++j) {
      const Rect b = blocks[j].box();
      // Touching edges count as apart, since each comparison uses <=.
      const bool apart =
          a.right() <= b.left || b.right() <= a.left || a.bottom() <= b.top || b.bottom() <= a.top;
      EXPECT_TRUE(apart) << blocks[i].name << " " << blocks[j].name;
    }
  }
  for (const SideLine& line : d.lines()) {
    // Skips lines hidden by the layout, such as the one the jump lines replaced.
    if (!line.visible) continue;
    const std::vector<Point> route = Route(d, line);
    for (size_t k = 0; k + 1 < route.size(); ++k)
      for (const Block& block : blocks) {
        // Enough points along the segment to find any block it passes through.
        const Point a = route[k], b = route[k + 1];
        // The segment's Manhattan length gives one sample per unit of length; max(steps, 1) keeps
        // a zero-length segment from dividing by zero.
        const int steps = std::abs(b.x - a.x) + std::abs(b.y - a.y);
        for (int s = 0; s <= steps; ++s) {
          const Point p{a.x + (b.x - a.x) * s / std::max(steps, 1),
                        a.y + (b.y - a.y) * s / std::max(steps, 1)};
          // Fatal so one crossing stops the test instead of reporting every sample along the
          // segment.
          ASSERT_FALSE(block.box().hasInside(p)) << line.name << " " << block.name;
        }
      }
  }
  EXPECT_EQ(MiddleVerticalX(d, d.line(loopBack)), 540);

  const std::string svg = WriteSvg(d);
  // The picture is written only when the variable is set, in binary so its UTF-8 bytes are kept as
  // they are.
  if (const char* file = std::getenv("KYPS_FLOWCHART_SVG")) std::ofstream(file, std::ios::binary) << svg;
}

}  // namespace
}  // namespace kyps::flowchart
