// Blocks, link points, finishing, names and units of the chart model.
#include <gtest/gtest.h>

#include "flowchart/block.h"
#include "flowchart/diagram.h"
#include "flowchart/measures.h"
#include "flowchart/names.h"
#include "flowchart/routing.h"
#include "support/greek.h"

namespace kyps::flowchart {
namespace {
using test::G;

TEST(Measures, HalvesGoToTheEvenNeighbourAndTensRoundDown)
{
  // Halved rounds halves to the even neighbour for both signs: 5 gives 2, 7 gives 4, -3 gives -2
  // and -5 gives -2.
  const int halves[][2] = {{0, 0}, {1, 0},   {2, 1},   {3, 2},   {5, 2},
                           {7, 4}, {65, 32}, {39, 20}, {-3, -2}, {-5, -2}};
  for (const auto& [w, h] : halves) EXPECT_EQ(Halved(w), h) << w;
  // Tens rounds down to a multiple of ten, so -3 goes to -10.
  EXPECT_EQ(Tens(127), 120);
  EXPECT_EQ(Tens(130), 130);
  EXPECT_EQ(Tens(-3), -10);
  // TextLen counts characters, with the CRLF as two: 5 + 2 + 5.
  EXPECT_EQ(TextLen(G("ΓΡΑΨΕ\r\nα , β")), 12);
}

// Builds a block of the given size centred on x. The width must be set before centreOn, which
// places the left edge from it.
Block Centred(int width, int height, LinkPointSet set, int x = kColumnX, int top = kFirstTop)
{
  Block b;
  b.width = width;
  b.height = height;
  b.top = top;
  b.centreOn(x);
  AddLinkPoints(b, set);
  return b;
}

TEST(LinkPoints, EachSetFacesItsSidesAtTheMiddlesOfTheEdges)
{
  // A diamond of odd width: its left edge is X - Halved(39), its tips stay on X.
  const Block diamond = Centred(39, 40, LinkPointSet::ThreeWay);
  EXPECT_EQ(diamond.left, 280);
  EXPECT_EQ(LinkPointOf(diamond, 0).at, (Point{300, 10}));
  // The right tip is at left + width, 280 + 39, and half the height down, 10 + 20.
  EXPECT_EQ(LinkPointOf(diamond, 1).at, (Point{319, 30}));
  EXPECT_EQ(LinkPointOf(diamond, 2).at, (Point{300, 50}));
  EXPECT_EQ(LinkPointOf(diamond, 1).faces, Side::Right);

  const Block box = Centred(120, 40, LinkPointSet::TwoWay);
  EXPECT_EQ(LinkPointOf(box, 0).faces, Side::Up);
  // A box's point 1 is the middle of its bottom edge: the centre 300, and the top 10 plus 40.
  EXPECT_EQ(LinkPointOf(box, 1).at, (Point{300, 50}));
  EXPECT_EQ(LinkPointOf(box, 1).faces, Side::Down);

  const Block start = Centred(80, 40, LinkPointSet::Start), end = Centred(80, 40, LinkPointSet::End);
  ASSERT_EQ(start.links.size(), 1u);
  // A start block has a single point at its bottom, and an end block a single point at its top.
  EXPECT_EQ(LinkPointOf(start, 0).at, (Point{300, 50}));
  EXPECT_EQ(LinkPointOf(end, 0).at, (Point{300, 10}));

  const Block node = JumpNode(400, 100);
  // Judging by these points, a jump node at (400, 100) is 10 across: point 0 tops it, point 1 is
  // the middle of its left side, and point 2 is its bottom.
  EXPECT_EQ(LinkPointOf(node, 0).at, (Point{405, 100}));
  EXPECT_EQ(LinkPointOf(node, 1).at, (Point{400, 105}));
  EXPECT_EQ(LinkPointOf(node, 1).faces, Side::Left);
  EXPECT_EQ(LinkPointOf(node, 2).at, (Point{405, 110}));

  // A point the block does not have: its centre, never a failure.
  EXPECT_EQ(LinkPointOf(start, 3).at, (Point{300, 30}));
  // A default block gives (0, 0).
  EXPECT_EQ(LinkPointOf(Block{}, 0).at, (Point{0, 0}));
}

TEST(Finishing, NormalBlocksShadedJunctionsAndNodesBlackAndFixed)
{
  Block box = Centred(80, 40, LinkPointSet::TwoWay);
  EXPECT_EQ(box.style.fill, Fill::White);  // a title box stays so
  EXPECT_FALSE(box.style.shadow);
  // FinishNormal makes the white box shaded, shadowed and editable.
  FinishNormal(box);
  EXPECT_EQ(box.style.fill, Fill::Gradient);
  EXPECT_TRUE(box.style.shadow);
  EXPECT_TRUE(box.style.editable);

  Block junction = Centred(kJunctionSize, kJunctionSize, LinkPointSet::ThreeWay);
  // A junction is black, has no shadow, and can be neither resized nor edited.
  FinishJunction(junction);
  EXPECT_EQ(junction.style.fill, Fill::Black);
  EXPECT_FALSE(junction.style.shadow || junction.style.resizable || junction.style.editable);

  // A jump node comes already finished, as a black ellipse.
  const Block node = JumpNode(400, 100);
  EXPECT_EQ(node.shape, BlockShape::bsEllipse);
  EXPECT_EQ(node.width, kNodeSize);
  EXPECT_EQ(node.style.fill, Fill::Black);
  EXPECT_FALSE(node.style.editable);
}

TEST(JumpNodes, AnInvisibleNodeKeepsItsCentreAndItsLines)
{
  Diagram d;
  const BlockId box = d.addBlock(Centred(80, 40, LinkPointSet::TwoWay));
  Block node = JumpNode(400, 100);
  // Collapsing moves the top-left corner to the node's centre, 405 and 105, so all three link
  // points coincide there.
  CollapseToCentre(node);
  EXPECT_EQ(node.left, 405);
  EXPECT_EQ(node.top, 105);
  EXPECT_TRUE(node.invisible());
  for (int n = 0; n < 3; ++n) EXPECT_EQ(LinkPointOf(node, n).at, (Point{405, 105}));

  const BlockId n = d.addBlock(node);
  // Routing to the collapsed node runs from the box's bottom point to that centre.
  const std::vector<Point> route = Route(d, Connect("SelJump_5", {box, 1}, {n, 1}, ArrowHead::None));
  ASSERT_GE(route.size(), 2u);
  EXPECT_EQ(route.front(), (Point{300, 50}));
  EXPECT_EQ(route.back(), (Point{405, 105}));
}

TEST(Names, BlocksConnectorsAndJumpLines)
{
  // The block suffixes are _2 for loop init, _3 for loop step and _4 for loop entry; with no part
  // there is no suffix.
  EXPECT_EQ(BlockName(12), "blockofline_12");
  EXPECT_EQ(BlockName(12, BlockPart::LoopInit), "blockofline_12_2");
  EXPECT_EQ(BlockName(20, BlockPart::LoopStep), "blockofline_20_3");
  EXPECT_EQ(BlockName(12, BlockPart::LoopEntry), "blockofline_12_4");
  EXPECT_EQ(ConnectorName(7), "Connector_7");
  EXPECT_EQ(ConnectorName(7, ConnectorPart::Second), "Connector_7_2");
  EXPECT_EQ(ConnectorName(7, ConnectorPart::InitGIA), "Connector_7_initGIA");
  EXPECT_EQ(ConnectorName(7, ConnectorPart::LoopGIA), "Connector_7_LoopGIA");
  EXPECT_EQ(ConnectorName(7, ConnectorPart::LoopOSO), "Connector_7_LoopOSO");
  EXPECT_EQ(ConnectorName(7, ConnectorPart::StepGIA), "Connector_7_stepGIA");
  EXPECT_EQ(SelJumpName(9), "SelJump_9");
  EXPECT_EQ(SelJump2Name(9), "SelJump2_9");
}

TEST(Names, ExitLabelsKeepTheirBreaksAndBlanks)
{
  // Right-side labels sit in the middle, with the line breaks after the letter. Downward labels
  // are top-aligned with two trailing blanks, and the false one starts with a break.
  EXPECT_EQ(TrueRightLabel().text, G("Α\r\n\r\n"));
  EXPECT_EQ(TrueRightLabel().align, LabelAlign::Middle);
  EXPECT_EQ(TrueDownLabel().text, G("Α  "));
  EXPECT_EQ(TrueDownLabel().align, LabelAlign::Top);
  EXPECT_EQ(FalseRightLabel().text, G("Ψ\r\n\r\n"));
  EXPECT_EQ(FalseDownLabel().text, G("\r\nΨ  "));
  EXPECT_EQ(FalseDownLabel().align, LabelAlign::Top);
}

TEST(Units, BlocksJoinTheCurrentUnitAndLinesTheirSourcesUnit)
{
  Diagram d;
  // A block added before any unit is begun goes into unit 0, so the unit that beginUnit starts is
  // 1. A unit given explicitly, as for the node, overrides the current one.
  const BlockId loose = d.addBlock({});
  d.beginUnit(G("ΔΙΑΔΙΚΑΣΙΑ Α"));
  const BlockId inProc = d.addBlock({});
  const BlockId node = d.addBlock({}, 0);
  ASSERT_EQ(d.units().size(), 2u);
  EXPECT_EQ(d.block(loose).unit, 0);
  EXPECT_EQ(d.block(inProc).unit, 1);
  EXPECT_EQ(d.block(node).unit, 0);
  // A line belongs to the unit of its source, or to -1 when the source is no block.
  EXPECT_EQ(d.unitOf(Connect("", {inProc, 0}, {loose, 0})), 1);
  EXPECT_EQ(d.unitOf(Connect("", {BlockId{}, 0}, {loose, 0})), -1);
  // clear empties the blocks and the units, and ids taken before it no longer name a block.
  d.clear();
  EXPECT_TRUE(d.blocks().empty() && d.units().empty());
  EXPECT_FALSE(d.has(loose));
}

}  // namespace
}  // namespace kyps::flowchart
