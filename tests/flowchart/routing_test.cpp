// Side lines run in horizontal and vertical segments from the side a link
// point faces, around the blocks they join.
#include "flowchart/routing.h"

#include <gtest/gtest.h>

#include <optional>

namespace kyps::flowchart {
namespace {

// Sets width and height before centring, so the block's horizontal middle lands on centreX; for
// example, Box(300, 10) below spans x 260 to 340 and y 10 to 50, which is where the expected route
// points come from.
Block At(int centreX, int top, int width, int height, LinkPointSet set)
{
  Block b;
  b.width = width;
  b.height = height;
  b.top = top;
  b.centreOn(centreX);
  AddLinkPoints(b, set);
  return b;
}

// Column blocks as construction makes them.
Block Box(int x, int top)
{
  // Point 0 is the top middle and point 1 the bottom middle, so Box(300, 10) leaves from (300, 50)
  // and Box(300, 90) is entered at (300, 90).
  return At(x, top, 80, 40, LinkPointSet::TwoWay);
}
Block Diamond(int x, int top)
{
  // Point 1 is the right middle; for Diamond(300, 10) that is (340, 30), the start of every true
  // exit in the table.
  return At(x, top, 80, 40, LinkPointSet::ThreeWay);
}
Block Junction(int x, int top)
{
  // A 10 by 10 square, so its point 1 sits 5 right of and 5 below the given centre and top, e.g.
  // (305, 175) for Junction(300, 170).
  return At(x, top, 10, 10, LinkPointSet::ThreeWay);
}

// Resolves both link points and hands RouteBetween the blocks' boxes to steer around; a given
// middleX pins the x of the middle vertical segment, as the 600 case below shows.
std::vector<Point> RouteOf(const Block& a, int from, const Block& b, int to, std::optional<int> middleX = {})
{
  return RouteBetween(LinkPointOf(a, from), a.box(), LinkPointOf(b, to), b.box(), middleX);
}

// Expects an axis-aligned segment; a zero-length one reads as Up.
Side Heading(Point a, Point b)
{
  if (a.x == b.x) return b.y > a.y ? Side::Down : Side::Up;
  return b.x > a.x ? Side::Right : Side::Left;
}

// Leaves as the source point faces, enters against the target's, only
// horizontal and vertical segments, no turning back.
void ExpectSideLine(const std::vector<Point>& r, const Block& a, int from, const Block& b, int to)
{
  // Fatal so the indexing of r[1] and r[size - 2] below never runs on a shorter route; it ends
  // only this helper.
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r.front(), LinkPointOf(a, from).at);
  EXPECT_EQ(r.back(), LinkPointOf(b, to).at);
  EXPECT_EQ(Heading(r[0], r[1]), LinkPointOf(a, from).faces);
  // The last segment runs against the way the target point faces, e.g. a junction's right point is
  // reached heading Left, as in (485, 105) to (305, 105).
  EXPECT_EQ(Heading(r[r.size() - 2], r.back()), opposite(LinkPointOf(b, to).faces));
  for (size_t i = 0; i + 1 < r.size(); ++i) {
    EXPECT_TRUE(r[i].x == r[i + 1].x || r[i].y == r[i + 1].y) << i;
    if (i > 0) {
      // No segment reverses the one before it, so a line never doubles back over itself.
      EXPECT_NE(Heading(r[i], r[i + 1]), opposite(Heading(r[i - 1], r[i]))) << i;
    }
  }
}

// One row of the table below; what is only the label shown by SCOPED_TRACE when a row fails.
struct RouteCase {
  const char* what;
  Block from;
  int fromPoint;
  Block to;
  int toPoint;
  std::vector<Point> expected;
};

TEST(Routing, ShapesOfTheChartsLines)
{
  // Turns keep a 20 clearance: the bottom-to-above case drops from 240 to 260, runs to 360 (right
  // edge 340 plus 20) and climbs to -10 (top 10 minus 20); the second case turns at 70, halfway
  // between 50 and 90.
  const RouteCase cases[] = {
      {"next block straight below", Box(300, 10), 1, Box(300, 90), 0, {{300, 50}, {300, 90}}},
      {"next block further right: turns halfway between",
       Box(300, 10),
       1,
       Box(420, 90),
       0,
       {{300, 50}, {300, 70}, {420, 70}, {420, 90}}},
      {"true exit to a branch moved right",
       Diamond(300, 10),
       1,
       Box(460, 90),
       0,
       {{340, 30}, {460, 30}, {460, 90}}},
      {"true exit to a branch still in the column",
       Diamond(300, 10),
       1,
       Box(300, 90),
       0,
       {{340, 30}, {360, 30}, {360, 70}, {300, 70}, {300, 90}}},
      {"end of a moved branch into a junction's right side",
       Box(460, 90),
       1,
       Junction(300, 170),
       1,
       {{460, 130}, {460, 175}, {305, 175}}},
      {"loop-back from a moved junction up to the loop entry point",
       Junction(460, 300),
       1,
       Junction(300, 100),
       1,
       {{465, 305}, {485, 305}, {485, 105}, {305, 105}}},
      {"end of a branch into a jump node's left side",
       Box(460, 90),
       1,
       JumpNode(520, 150),
       1,
       {{460, 130}, {460, 155}, {520, 155}}},
      {"bottom exit to a block above: around the right of both",
       Box(300, 200),
       1,
       Box(300, 10),
       0,
       {{300, 240}, {300, 260}, {360, 260}, {360, -10}, {300, -10}, {300, 10}}},
      {"empty branch: right exit into the junction's right side below",
       Diamond(300, 10),
       1,
       Junction(300, 90),
       1,
       {{340, 30}, {360, 30}, {360, 95}, {305, 95}}},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Every row is checked twice: against its exact points and against the general side-line
    // rules.
    const std::vector<Point> r = RouteOf(c.from, c.fromPoint, c.to, c.toPoint);
    EXPECT_EQ(r, c.expected);
    ExpectSideLine(r, c.from, c.fromPoint, c.to, c.toPoint);
  }
}

// An invisible node is a point on the collector: a line straight above it
// runs straight into it, and on from it, whichever side its points face.
TEST(Routing, InvisibleNodesAreEnteredAndLeftFromAnySide)
{
  Block node = JumpNode(455, 150);
  CollapseToCentre(node);
  const Block box = Box(460, 90), junction = Junction(300, 300);
  // Only two points: the box's exit at (460, 130) drops straight onto the node, whereas the
  // uncollapsed jump node in the table is reached by a sideways last leg.
  EXPECT_EQ(RouteOf(box, 1, node, 1), (std::vector<Point>{{460, 130}, {460, 155}}));
  // Leaving from point 2, the line keeps going down to the junction's height before it turns left
  // into the junction's right side.
  EXPECT_EQ(RouteOf(node, 2, junction, 1), (std::vector<Point>{{460, 155}, {460, 305}, {305, 305}}));
}

TEST(Routing, TheMiddleVerticalSegmentGoesWhereItIsPut)
{
  const Block junction = Junction(460, 300), entry = Junction(300, 100);
  // Unplaced, the loop-back's vertical runs 20 right of the junction's exit at 465, that is at
  // 485.
  EXPECT_EQ(MiddleVerticalX(RouteOf(junction, 1, entry, 1)), 485);
  // A placed x of 600 moves that vertical; the two horizontal legs stretch to reach it.
  const std::vector<Point> placed = RouteOf(junction, 1, entry, 1, 600);
  EXPECT_EQ(placed, (std::vector<Point>{{465, 305}, {600, 305}, {600, 105}, {305, 105}}));
  EXPECT_EQ(MiddleVerticalX(placed), 600);

  // Ends that face up or down reach the placed segment after a short run.
  const Block above = Box(300, 10), below = Box(300, 170);
  const std::vector<Point> around = RouteOf(above, 1, below, 0, 400);
  ExpectSideLine(around, above, 1, below, 0);
  EXPECT_EQ(MiddleVerticalX(around), 400);

  // A straight drop from one box to the next has no middle vertical segment at all.
  EXPECT_EQ(MiddleVerticalX(RouteOf(above, 1, below, 0)), std::nullopt);
}

TEST(Routing, LinesFollowTheirBlocksAndMissingBlocksGiveNoRoute)
{
  Diagram d;
  const BlockId a = d.addBlock(Diamond(300, 10));
  const BlockId b = d.addBlock(Box(300, 90));
  const SideLine line = Connect("Connector_3", {a, 1}, {b, 0});
  // Five points, the same shape as the table's true exit to a branch still in the column.
  EXPECT_EQ(Route(d, line).size(), 5u);
  // Route reads the blocks' current positions, so moving a block after the line was made reshapes
  // the line.
  d.block(b).left += 160;  // the branch moves right
  // Moved 160 right, the branch's centre is at 460, and the route matches the table's true exit to
  // a moved branch.
  EXPECT_EQ(Route(d, line), (std::vector<Point>{{340, 30}, {460, 30}, {460, 90}}));
  // A default BlockId or an index past the two blocks in d gives an empty route instead of
  // failing.
  EXPECT_TRUE(Route(d, Connect("", {a, 1}, {BlockId{}, 0})).empty());
  EXPECT_TRUE(Route(d, Connect("", {BlockId{7}, 1}, {b, 0})).empty());
}

}  // namespace
}  // namespace kyps::flowchart
