// The chart as an SVG picture: a well-formed UTF-8 document with escaped
// texts, hidden objects left out, units side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "flowchart/measures.h"
#include "flowchart/names.h"
#include "flowchart/svg_writer.h"
#include "support/greek.h"

namespace kyps::flowchart {
namespace {
using test::G;

// Every block made here has kBlockHeight and stands in the column at kColumnX; the name is left
// for the caller to set.
Block Made(BlockKind kind, BlockShape shape, int width, int top, Text text, LinkPointSet set)
{
  Block b;
  b.kind = kind;
  b.shape = shape;
  b.width = width;
  b.height = kBlockHeight;
  b.top = top;
  b.text = std::move(text);
  b.centreOn(kColumnX);
  AddLinkPoints(b, set);
  FinishNormal(b);
  return b;
}

// ΑΡΧΗ, ΓΡΑΨΕ x, ΤΕΛΟΣ: three blocks, two arrows.
Diagram Tiny()
{
  // The three blocks are added first, so they get BlockId 0, 1 and 2, which the tests below name
  // directly as BlockId{1} and BlockId{2}.
  Diagram d;
  d.beginUnit(G("ΠΡΟΓΡΑΜΜΑ Α"));
  Block start = Made(BlockKind::Plain, BlockShape::bsEllipse, 80, 10, G("ΑΡΧΗ"), LinkPointSet::Start);
  start.name = BlockName(2);
  Block out = Made(BlockKind::Data, BlockShape::bsRectangle, 80, 90, G("ΓΡΑΨΕ\r\nx"), LinkPointSet::TwoWay);
  out.name = BlockName(3);
  Block end = Made(BlockKind::Plain, BlockShape::bsEllipse, 80, 170, G("ΤΕΛΟΣ"), LinkPointSet::End);
  end.name = BlockName(4);
  const BlockId a = d.addBlock(start), b = d.addBlock(out), c = d.addBlock(end);
  d.addLine(Connect(ConnectorName(3), {a, 0}, {b, 0}));
  d.addLine(Connect(ConnectorName(4), {b, 1}, {c, 0}));
  return d;
}

// A missing file reads as an empty string, so the golden comparison fails with its update hint
// rather than stopping.
std::string ReadFile(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A real XML parser's verdict.
bool WellFormed(const std::string& document)
{
  // One file per test, as ctest runs tests side by side.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Named after the running test so that tests run side by side do not share a file.
  const auto path = std::filesystem::temp_directory_path() / ("kyps-flowchart-" + test + ".svg");
  std::ofstream(path, std::ios::binary) << document;
  // A nonzero status, including one from a shell that cannot start xmllint, counts as not
  // well-formed.
  const int status = std::system(("xmllint --noout " + path.string()).c_str());
  // Removed before returning, whatever the verdict.
  std::filesystem::remove(path);
  return status == 0;
}

TEST(Svg, MatchesTheGoldenPicture)
{
  const std::string svg = WriteSvg(Tiny());
  const std::filesystem::path golden = std::filesystem::path(KYPS_FLOWCHART_GOLDEN) / "tiny.svg";
  // With the variable set, the golden file is rewritten first, so the comparison below then passes
  // against the new picture.
  if (std::getenv("KYPS_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << svg;
  EXPECT_EQ(svg, ReadFile(golden)) << "KYPS_UPDATE_GOLDEN=1 rewrites " << golden;
  EXPECT_TRUE(WellFormed(svg));
}

TEST(Svg, TextsAreEscapedUtf8)
{
  Diagram d = Tiny();
  // The text mixes XML specials, quotes, a CRLF line break, a tab and a control byte.
  Block box = Made(BlockKind::Plain, BlockShape::bsRectangle, 200, 250, G("α < β & 'γ' \"δ\"\r\nx\ty\x01z"),
                   LinkPointSet::TwoWay);
  box.name = G("όνομα<&>");
  d.addBlock(box);
  const std::string svg = WriteSvg(d);
  EXPECT_TRUE(WellFormed(svg));
  EXPECT_NE(svg.find(">α &lt; β &amp; &apos;γ&apos; &quot;δ&quot;</text>"), std::string::npos) << svg;
  // The tab becomes a blank and the control byte becomes U+FFFD, whose UTF-8 bytes are EF BF BD.
  EXPECT_NE(svg.find(">x y\xEF\xBF\xBDz</text>"), std::string::npos);
  // The block's name becomes its element id and is escaped the same way as texts.
  EXPECT_NE(svg.find("id=\"όνομα&lt;&amp;&gt;\""), std::string::npos);
  EXPECT_NE(svg.find("font-family=\"DejaVu Sans, Arial, sans-serif\""), std::string::npos);
  // XmlText turns each of these two single bytes into the UTF-8 character expected.
  EXPECT_EQ(XmlText("\x80\xA2"), "€Ά");
}

TEST(Svg, HiddenLinesAndInvisibleNodesAreLeftOut)
{
  Diagram d = Tiny();
  // Tiny's second and third blocks, the output box and the end terminal.
  const BlockId out{1}, end{2};
  Block node = JumpNode(400, 140);
  CollapseToCentre(node);
  const BlockId n = d.addBlock(node);
  d.addLine(Connect(SelJumpName(9), {out, 1}, {n, 1}, ArrowHead::None));
  d.addLine(Connect(SelJump2Name(9), {n, 2}, {end, 0}, ArrowHead::Solid, FalseDownLabel()));
  // Named like a real connector so that its absence from the output can be checked by name.
  SideLine hidden = Connect(ConnectorName(4, ConnectorPart::Second), {out, 1}, {end, 0});
  hidden.visible = false;
  d.addLine(hidden);

  const std::string svg = WriteSvg(d);
  EXPECT_TRUE(WellFormed(svg));
  EXPECT_EQ(svg.find("Connector_4_2"), std::string::npos);
  // The first jump leg leaves the output box at (300, 130), drops to 145 and runs right to 405,
  // where the collapsed node stands.
  EXPECT_NE(svg.find("id=\"SelJump_9\"><polyline points=\"300,130 300,145 405,145\""), std::string::npos)
      << svg;
  // The false label carried by the second jump leg is still drawn.
  EXPECT_NE(svg.find(">Ψ</text>"), std::string::npos);
  // Three block shapes with their shadows and two arrow heads; nothing for the node.
  size_t ellipses = 0;
  // The search restarts one past each match, so every occurrence is counted once.
  for (size_t p = 0; (p = svg.find("<ellipse", p)) != std::string::npos; ++p) ++ellipses;
  // Four ellipses: the start and end terminals, each with its shadow; a drawn node would add more.
  EXPECT_EQ(ellipses, 4u);
}

TEST(Svg, UnitsStandSideBySideUnderTheirTitles)
{
  Diagram d = Tiny();
  // Blocks added after this belong to the new unit.
  d.beginUnit(G("ΔΙΑΔΙΚΑΣΙΑ Τύπωσε(α)"));
  // Further down, as construction places a subprogram after the main program.
  const BlockId start =
      d.addBlock(Made(BlockKind::Plain, BlockShape::bsEllipse, 80, 400, G("ΑΡΧΗ"), LinkPointSet::Start));
  const BlockId end =
      d.addBlock(Made(BlockKind::Plain, BlockShape::bsEllipse, 80, 480, G("ΤΕΛΟΣ"), LinkPointSet::End));
  d.addLine(Connect(ConnectorName(12), {start, 0}, {end, 0}));

  const std::string svg = WriteSvg(d);
  EXPECT_TRUE(WellFormed(svg));
  EXPECT_NE(svg.find(">ΠΡΟΓΡΑΜΜΑ Α</text>"), std::string::npos);
  EXPECT_NE(svg.find(">ΔΙΑΔΙΚΑΣΙΑ Τύπωσε(α)</text>"), std::string::npos);
  // Both columns start at the same height; the second right of the first.
  const std::string unit = "\n<g transform=\"translate(";
  // The first match is the half-pixel shift group, so the search starts after it to find the first
  // unit; the + 1 skips the newline.
  const size_t first = svg.find(unit, svg.find(unit) + 1) + 1;  // after the half-pixel shift
  // If no second group is found, npos + 1 wraps to 0, which the assertion below catches.
  const size_t second = svg.find(unit, first) + 1;
  ASSERT_NE(second, 0u);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::sscanf(svg.c_str() + first, "<g transform=\"translate(%d %d", &x1, &y1);
  std::sscanf(svg.c_str() + second, "<g transform=\"translate(%d %d", &x2, &y2);
  // The first unit's blocks start at 10 and the second's at 400, so the translations line both
  // tops up at the same height.
  EXPECT_EQ(y2 + 400, y1 + 10);
  // The second unit starts at least 120 right of the first.
  EXPECT_GE(x2 - x1, 80 + 40);

  // An empty diagram must still give a well-formed document.
  EXPECT_TRUE(WellFormed(WriteSvg(Diagram())));
}

}  // namespace
}  // namespace kyps::flowchart
