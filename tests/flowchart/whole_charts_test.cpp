// Whole charts of real programs, the eleven examples among them, looked at as
// a reader would: no block on another, no line through a block, every block
// reached and left, the exits of conditions labelled, loop-back lines right of
// their loops. Set KYPS_FLOWCHART_SVG_DIR to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "chart_fixture.h"
#include "flowchart/measures.h"
#include "flowchart/routing.h"
#include "flowchart/scope.h"
#include "flowchart/svg_writer.h"
#include "resources.h"

namespace kyps::flowchart::test {
namespace {

// One parameter of the suite: a program's text and the jump cells fed to build with it.
struct Program {
  const char* name;
  std::string text;  // UTF-8
  std::vector<Leap> leaps;
};
// Lets gtest print a failing parameter as its name rather than as raw bytes of the text.
void PrintTo(const Program& p, std::ostream* os)
{
  *os << p.name;
}

// Looks the file up among the embedded resources under examples/; SetUp asserts the text is not
// empty, so an example that cannot be found fails there.
std::string Example(const char* file)
{
  return std::string(resources::find(std::string("examples/") + file));
}

// A select nested in a case, range and list cases, a ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ and a select with a single
// case.
constexpr const char* kChoices = R"(ΠΡΟΓΡΑΜΜΑ Βαθμοί
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: β, κ
ΑΡΧΗ
  ΔΙΑΒΑΣΕ β
  ΕΠΙΛΕΞΕ β
    ΠΕΡΙΠΤΩΣΗ 0..9
      ΓΡΑΨΕ 'Απορρίπτεται'
    ΠΕΡΙΠΤΩΣΗ 10, 11, 12
      ΓΡΑΨΕ 'Μέτρια'
      ΔΙΑΒΑΣΕ κ
      ΕΠΙΛΕΞΕ κ
        ΠΕΡΙΠΤΩΣΗ 1
          ΓΡΑΨΕ 'ένα'
        ΠΕΡΙΠΤΩΣΗ 2
          ΓΡΑΨΕ 'δύο'
      ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ
    ΠΕΡΙΠΤΩΣΗ 13..17
      ΓΡΑΨΕ 'Καλά'
    ΠΕΡΙΠΤΩΣΗ 18, 19..20
      ΓΡΑΨΕ 'Άριστα'
    ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ
      ΓΡΑΨΕ 'Λάθος βαθμός'
  ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ
  ΕΠΙΛΕΞΕ κ
    ΠΕΡΙΠΤΩΣΗ 1
      κ <-- 0
  ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ
)";

// ΓΙΑ, ΟΣΟ and repeat loops nested in one another, a negative step and a loop whose limit and step
// are variables.
constexpr const char* kLoops = R"(ΠΡΟΓΡΑΜΜΑ Βρόχοι
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: ι, ν, σ, α
ΑΡΧΗ
  σ <-- 0
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3
    ν <-- ι
    ΟΣΟ ν > 0 ΕΠΑΝΑΛΑΒΕ
      ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
        ΔΙΑΒΑΣΕ α
      ΜΕΧΡΙΣ_ΟΤΟΥ α > 0
      σ <-- σ + α
      ν <-- ν - 1
    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
    ΓΙΑ ι ΑΠΟ 10 ΜΕΧΡΙ 1 ΜΕ ΒΗΜΑ -3
      ΑΝ ι MOD 2 = 0 ΤΟΤΕ
        ΓΡΑΨΕ ι, 'άρτιος'
      ΤΕΛΟΣ_ΑΝ
    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
    σ <-- σ - 1
  ΜΕΧΡΙΣ_ΟΤΟΥ σ < 0
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ ν ΜΕ ΒΗΜΑ ν
    ΓΡΑΨΕ ι
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΓΡΑΨΕ σ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ
)";

// Three units, a selection with an empty else branch, and a loop and a selection nested inside an
// ΑΛΛΙΩΣ_ΑΝ branch inside a loop.
constexpr const char* kModules = R"(ΠΡΟΓΡΑΜΜΑ Υποπρογράμματα
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: Α[5], μ
ΑΡΧΗ
  ΚΑΛΕΣΕ Γέμισε(Α)
  μ <-- Μέγιστο(Α)
  ΑΝ μ > 100 ΤΟΤΕ
    ΓΡΑΨΕ 'Μεγάλο:', μ
  ΑΛΛΙΩΣ
  ΤΕΛΟΣ_ΑΝ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ

ΔΙΑΔΙΚΑΣΙΑ Γέμισε(Π)
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: Π[5], ι, χ
ΑΡΧΗ
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 5
    ΔΙΑΒΑΣΕ χ
    ΑΝ χ < 0 ΤΟΤΕ
      Π[ι] <-- -χ
    ΑΛΛΙΩΣ_ΑΝ χ = 0 ΤΟΤΕ
      Π[ι] <-- 1
      ΓΡΑΨΕ 'Το μηδέν έγινε ένα'
    ΑΛΛΙΩΣ
      Π[ι] <-- χ
    ΤΕΛΟΣ_ΑΝ
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ

ΣΥΝΑΡΤΗΣΗ Μέγιστο(Π): ΑΚΕΡΑΙΑ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: Π[5], ι, μ
ΑΡΧΗ
  μ <-- Π[1]
  ι <-- 2
  ΟΣΟ ι <= 5 ΕΠΑΝΑΛΑΒΕ
    ΑΝ Π[ι] > μ ΤΟΤΕ
      μ <-- Π[ι]
    ΑΛΛΙΩΣ_ΑΝ Π[ι] = μ ΤΟΤΕ
      ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2
        ΑΝ μ > 0 ΤΟΤΕ
          ΓΡΑΨΕ 'θετικό'
        ΑΛΛΙΩΣ
          ΓΡΑΨΕ 'μη θετικό'
        ΤΕΛΟΣ_ΑΝ
      ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
    ΤΕΛΟΣ_ΑΝ
    ι <-- ι + 1
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  Μέγιστο <-- μ
ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ
)";

// Empty branches, loops that end a branch, loops straight inside loops.
constexpr const char* kEdges = R"(ΠΡΟΓΡΑΜΜΑ Άκρα
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: α, ι, κ
ΑΡΧΗ
  ΔΙΑΒΑΣΕ α
  ΑΝ α > 0 ΤΟΤΕ
  ΑΛΛΙΩΣ
    ΓΡΑΨΕ 'όχι θετικός'
  ΤΕΛΟΣ_ΑΝ
  ΑΝ α > 1 ΤΟΤΕ
  ΤΕΛΟΣ_ΑΝ
  ΑΝ α = 1 ΤΟΤΕ
    ΟΣΟ α < 10 ΕΠΑΝΑΛΑΒΕ
      α <-- α + 1
    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΑΛΛΙΩΣ_ΑΝ α = 2 ΤΟΤΕ
  ΑΛΛΙΩΣ_ΑΝ α = 3 ΤΟΤΕ
    ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
      α <-- α - 1
    ΜΕΧΡΙΣ_ΟΤΟΥ α < 0
  ΑΛΛΙΩΣ_ΑΝ α = 4 ΤΟΤΕ
    ΑΝ α > 0 ΤΟΤΕ
      ΓΡΑΨΕ α
    ΤΕΛΟΣ_ΑΝ
  ΑΛΛΙΩΣ
    ΓΡΑΨΕ 'άλλο'
  ΤΕΛΟΣ_ΑΝ
  ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
    ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
      ΔΙΑΒΑΣΕ κ
    ΜΕΧΡΙΣ_ΟΤΟΥ κ > 0
  ΜΕΧΡΙΣ_ΟΤΟΥ κ < 100
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3
    ΓΙΑ κ ΑΠΟ 1 ΜΕΧΡΙ 3
    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ
)";

// The jump cells of each program, as the execution map leaves them.
std::vector<Program> Programs()
{
  // Each list holds the cells of one program's rows, either two numbers or three; the two examples
  // with empty lists are built with no jump cells.
  return {
      {"choices",
       kChoices,
       {{7, 8, 28},
        {8, 10, 28},
        {10, 11, 28},
        {11, 12, 28},
        {12, 21, 28},
        {15, 16, 20},
        {16, 18, 20},
        {18, 20, 20},
        {21, 23, 28},
        {23, 24, 28},
        {24, 26, 28},
        {26, 28, 28},
        {29, 30, 32},
        {30, 32, 32}}},
      {"loops",
       kLoops,
       {{9, 18},
        {11, 17},
        {14, 12},
        {17, 11},
        {18, 9},
        {20, 25},
        {21, 24, 24},
        {25, 20},
        {27, 19},
        {28, 30},
        {30, 28}}},
      {"modules",
       kModules,
       {{9, 12, 13},
        {12, 13, 13},
        {23, 33},
        {25, 27, 32},
        {27, 30, 32},
        {30, 32, 32},
        {33, 23},
        {45, 58},
        {46, 48, 56},
        {48, 56, 56},
        {49, 55},
        {50, 52, 54},
        {52, 54, 54},
        {55, 49},
        {58, 45}}},
      {"edges", kEdges, {{8, 9, 11},   {9, 11, 11},  {12, 13, 13}, {14, 18, 29}, {15, 17},     {17, 15},
                         {18, 19, 29}, {19, 23, 29}, {22, 20},     {23, 27, 29}, {24, 26, 26}, {27, 29, 29},
                         {33, 31},     {34, 30},     {35, 38},     {36, 37},     {37, 36},     {38, 35}}},
      {"01_rombos", Example("01_rombos.psc"), {}},
      {"02_megisto", Example("02_megisto.psc"), {{27, 29, 29}, {30, 32, 32}, {33, 35, 35}}},
      {"03_psifia", Example("03_psifia.psc"), {{21, 23, 23}, {24, 18}}},
      {"04_diarkeia", Example("04_diarkeia.psc"), {}},
      {"05_deyterovathmia",
       Example("05_deyterovathmia.psc"),
       {{26, 36, 52},
        {27, 31, 35},
        {31, 33, 35},
        {33, 35, 35},
        {36, 52, 52},
        {38, 45, 51},
        {45, 49, 51},
        {49, 51, 51}}},
      {"06_athroisma_pinakon",
       Example("06_athroisma_pinakon.psc"),
       {{19, 24}, {24, 19}, {25, 30}, {30, 25}, {31, 33}, {33, 31}, {35, 41}, {41, 35}}},
      {"07_anazitisi",
       Example("07_anazitisi.psc"),
       {{20, 25}, {25, 20}, {31, 38}, {32, 35, 37}, {35, 37, 37}, {38, 31}, {39, 44, 48}, {44, 48, 48}}},
      {"08_megisto_pinaka",
       Example("08_megisto_pinaka.psc"),
       {{16, 21}, {21, 16}, {23, 27}, {24, 26, 26}, {27, 23}}},
      {"09_diadikasies", Example("09_diadikasies.psc"), {{27, 32}, {32, 27}, {42, 44}, {44, 42}}},
      {"10_synartiseis", Example("10_synartiseis.psc"), {{17, 14}, {32, 34}, {34, 32}}},
      {"11_taksinomisi",
       Example("11_taksinomisi.psc"),
       {{19, 24}, {24, 19}, {25, 33}, {26, 32}, {27, 31, 31}, {32, 26}, {33, 25}, {35, 37}, {37, 35}}},
  };
}

// Each program is built once per test in SetUp; the tests then only read the chart, except
// AnyJumpCellsGiveAChart, which rebuilds from altered cells.
class WholeChart : public ChartFixture, public ::testing::WithParamInterface<Program> {
 protected:
  void SetUp() override
  {
    const Program& p = GetParam();
    ASSERT_FALSE(p.text.empty());
    build(p.text, p.leaps);
    // One picture per program, named after it, only when the folder variable is set.
    if (const char* dir = std::getenv("KYPS_FLOWCHART_SVG_DIR"))
      std::ofstream(std::filesystem::path(dir) / (std::string(p.name) + ".svg"), std::ios::binary)
          << WriteSvg(chart.diagram);
  }
  // The pointers point into the diagram's own lines and stay valid only while the diagram is not
  // changed.
  std::vector<const SideLine*> visibleLines() const
  {
    std::vector<const SideLine*> lines;
    for (const SideLine& l : chart.diagram.lines())
      if (l.visible) lines.push_back(&l);
    return lines;
  }
};

TEST_P(WholeChart, NoBlockStandsOnAnother)
{
  const auto blocks = chart.diagram.blocks();
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) {
      const Rect a = blocks[i].box(), b = blocks[j].box();
      // Pairs from different units and pairs with an invisible node are not compared.
      if (blocks[i].invisible() || blocks[j].invisible() || blocks[i].unit != blocks[j].unit) continue;
      const bool apart =
          a.right() <= b.left || b.right() <= a.left || a.bottom() <= b.top || b.bottom() <= a.top;
      EXPECT_TRUE(apart) << blocks[i].name << " on " << blocks[j].name;
    }
}

// Jump nodes stand on the collector line by design.
TEST_P(WholeChart, NoLineRunsThroughABlock)
{
  std::vector<BlockId> nodes;
  // Gathers every jump node of every entry, so the check below can skip them.
  for (const Tblock& e : chart.blocks)
    for (const Tblock0& n : e.Nodes) nodes.push_back(n.Block);
  for (const SideLine* line : visibleLines()) {
    const std::vector<Point> route = Route(chart.diagram, *line);
    ASSERT_GE(route.size(), 2u) << line->name;
    for (size_t k = 0; k + 1 < route.size(); ++k)
      for (int i = 0; i < static_cast<int>(chart.diagram.blocks().size()); ++i) {
        const Block& block = chart.diagram.block(BlockId{i});
        // Blocks of other units are skipped, and so are jump nodes, since the collector passes
        // through them.
        if (block.unit != chart.diagram.unitOf(*line) || std::ranges::count(nodes, BlockId{i}) > 0) continue;
        const Point a = route[k], b = route[k + 1];
        // One sample per unit of the segment's Manhattan length; max(steps, 1) keeps a zero-length
        // segment from dividing by zero.
        const int steps = std::abs(b.x - a.x) + std::abs(b.y - a.y);
        for (int t = 0; t <= steps; ++t) {
          const Point p{a.x + (b.x - a.x) * t / std::max(steps, 1),
                        a.y + (b.y - a.y) * t / std::max(steps, 1)};
          ASSERT_FALSE(block.box().hasInside(p)) << line->name << " through " << block.name;
        }
      }
  }
}

// Every block but a start terminal is entered, every block but an end
// terminal is left, and only a junction or a jump node is entered from its side.
TEST_P(WholeChart, EveryBlockIsEnteredAndLeft)
{
  const auto blocks = chart.diagram.blocks();
  // Counts of visible lines leaving and entering each block, indexed like blocks.
  std::vector<int> in(blocks.size()), out(blocks.size());
  for (const SideLine* line : visibleLines()) {
    ++out[static_cast<size_t>(line->source.block.index)];
    ++in[static_cast<size_t>(line->target.block.index)];
    const Block& target = blocks[static_cast<size_t>(line->target.block.index)];
    // A target point not facing up means the line enters from a side or from below.
    if (LinkPointOf(target, line->target.point).faces != Side::Up) {
      EXPECT_TRUE(target.height == kJunctionSize || target.invisible())
          << line->name << " into " << target.name;
    }
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    // A start terminal has a single link point facing down and an end terminal a single one facing
    // up.
    const bool start = blocks[i].links.size() == 1 && blocks[i].links[0] == Side::Down;
    const bool end = blocks[i].links.size() == 1 && blocks[i].links[0] == Side::Up;
    if (!start) {
      EXPECT_GE(in[i], 1) << blocks[i].name;
    }
    if (!end) {
      EXPECT_GE(out[i], 1) << blocks[i].name;
    }
  }
}

// The right exit of ΜΕΧΡΙΣ_ΟΤΟΥ repeats (Ψ) and its bottom exit leaves (Α);
// every other condition is true (Α) on the right and false (Ψ) below.
TEST_P(WholeChart, ConditionExitsAreLabelled)
{
  for (size_t i = 0; i < chart.blocks.size(); ++i) {
    const Tblock& e = chart.blocks[i];
    // Only entries that have a block drawn as a diamond are checked.
    if (!e.Block.valid() || chart.diagram.block(e.Block).shape != BlockShape::bsDiamond) continue;
    const bool until = e.Kind == EntryKind::Until;
    for (const SideLine* line : visibleLines()) {
      if (line->source.block != e.Block) continue;
      const bool right = line->source.point == 1;
      // Right and until differ: for an ordinary condition the right exit is true, for ΜΕΧΡΙΣ_ΟΤΟΥ
      // the right exit is false, e.g. until with right gives yes false and expects Ψ.
      const bool yes = right != until;
      const std::string label = U(line->label.text);
      // The line breaks and blanks are part of the expected text: right labels have two line
      // breaks after their letter, and the bottom Ψ starts with one, which puts it a line lower.
      const char* expected = yes ? (right ? "Α\r\n\r\n" : "Α  ") : (right ? "Ψ\r\n\r\n" : "\r\nΨ  ");
      EXPECT_EQ(label, expected) << line->name;
    }
  }
}

TEST_P(WholeChart, LoopBackLinesPassRightOfTheirLoops)
{
  for (int i = 0; i < static_cast<int>(chart.blocks.size()); ++i) {
    const Tblock& e = chart.blocks[static_cast<size_t>(i)];
    // Entries without a loop-back line give no x and are skipped.
    const std::optional<int> x = LoopBackX(chart, e);
    if (!x) continue;
    // For EntryKind::Loop the checked range starts one entry after this one; for other entries it
    // starts at the entry itself.
    const int head = e.Kind == EntryKind::Loop ? i + 1 : i;
    // Every entry up to and including the end of the structure counts; entries with no block are
    // skipped.
    for (int j = head; j <= EndOfStructure(chart.blocks, head); ++j)
      if (const BlockId b = chart.blocks[static_cast<size_t>(j)].Block; b.valid()) {
        EXPECT_GT(*x, chart.diagram.block(b).right()) << chart.diagram.block(b).name;
      }
  }
}

// Jump cells that are missing (as before the check fills them) or name any
// row at all still give a chart: construction and layout never fail and
// never loop, whatever the table holds.
TEST_P(WholeChart, AnyJumpCellsGiveAChart)
{
  // A fixed seed, so every run tries the same twenty tables.
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    // The session is moved out, altered and moved back at the end of the round; every cell is
    // rewritten each round, so no earlier values carry over.
    Session broken = std::move(s);
    const int rows = broken.StrucTable2.count();
    // From -1 to rows + 1: -1 leaves the cell empty, and rows and rows + 1 name rows past the end
    // of the table.
    std::uniform_int_distribution<int> cell(-1, rows + 1);
    for (StrucRow2& row : broken.StrucTable2)
      for (Text* c : {&row.leap1, &row.leap2, &row.leap3}) {
        // Round 0 empties every cell; later rounds draw each cell at random.
        const int v = round == 0 ? -1 : cell(random);
        *c = v < 0 ? Text() : std::to_string(v);
      }
    // Passes only if the build returns, with at least one entry.
    const Flowchart any = BuildFlowchart(broken);
    EXPECT_FALSE(any.blocks.empty());
    s = std::move(broken);
  }
}

// Each instance is named after its program, so the chosen names must be valid gtest test names.
INSTANTIATE_TEST_SUITE_P(Programs, WholeChart, ::testing::ValuesIn(Programs()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kyps::flowchart::test
