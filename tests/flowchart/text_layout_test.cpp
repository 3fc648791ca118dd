// Texts centred in their blocks; exit labels beside their lines.
#include "flowchart/text_layout.h"

#include <gtest/gtest.h>

#include "flowchart/names.h"
#include "flowchart/routing.h"
#include "support/greek.h"

namespace kyps::flowchart {
namespace {
using test::G;

const AverageWidthMetrics metrics;

Block Box(const char* utf8)
{
  Block b;
  b.width = 120;
  b.height = 40;
  b.top = 90;
  b.text = G(utf8);
  b.centreOn(300);
  return b;
}

TEST(TextLayout, BlockTextsStandInTheMiddle)
{
  const std::vector<PlacedLine> two = PlaceBlockText(Box("ΓΡΑΨΕ\r\n  α , β "), metrics);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].text, G("ΓΡΑΨΕ"));
  EXPECT_EQ(two[1].text, G("α , β"));
  EXPECT_EQ(two[0].top - 90, 130 - (two[1].top + metrics.lineHeight()));
  EXPECT_EQ(two[0].centreX, 300);
  EXPECT_GT(two[1].centreX, 300);  // two blanks before, one after

  // An input box with an empty list: its one line stands where a one-line text does.
  const std::vector<PlacedLine> read = PlaceBlockText(Box("ΔΙΑΒΑΣΕ\r\n"), metrics);
  const std::vector<PlacedLine> one = PlaceBlockText(Box("ΔΙΑΒΑΣΕ"), metrics);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].baseline, one[0].baseline);
  EXPECT_TRUE(PlaceBlockText(Box(""), metrics).empty());
}

TEST(TextLayout, ExitLabelsStandBesideTheirLines)
{
  // Α above a right exit, over the horizontal segment.
  const std::vector<Point> right{{340, 30}, {460, 30}, {460, 90}};
  const std::vector<PlacedLine> yes = PlaceLabel(TrueRightLabel(), right, metrics);
  ASSERT_EQ(yes.size(), 1u);
  EXPECT_EQ(yes[0].text, G("Α"));
  EXPECT_EQ(yes[0].centreX, 340);
  EXPECT_LE(yes[0].top + metrics.lineHeight(), 30 - 3);

  // Ψ and Α below a bottom exit, left of the vertical segment and clear of it.
  const std::vector<Point> down{{300, 50}, {300, 90}};
  const std::vector<PlacedLine> no = PlaceLabel(FalseDownLabel(), down, metrics);
  ASSERT_EQ(no.size(), 1u);
  EXPECT_EQ(no[0].top, 50 + metrics.lineHeight());  // one line further down
  EXPECT_EQ(no[0].centreX - no[0].width / 2 + no[0].width, 300 - 3);
  const std::vector<PlacedLine> leave = PlaceLabel(TrueDownLabel(), down, metrics);
  ASSERT_EQ(leave.size(), 1u);
  EXPECT_EQ(leave[0].top, 50);
  EXPECT_LE(leave[0].centreX + leave[0].width / 2, 300 - 3);

  EXPECT_TRUE(PlaceLabel({}, down, metrics).empty());
  EXPECT_TRUE(PlaceLabel(FalseDownLabel(), {}, metrics).empty());
}

}  // namespace
}  // namespace kyps::flowchart
