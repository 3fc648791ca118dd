// The jump lines of a multi-branch selection. The conditions stand one below
// the other in the main column and each true branch hangs right of its
// condition; the end of every conditioned branch is led right, into a node on
// a vertical collector right of the whole structure, and the collector runs
// down into the closing junction's right side.
#include <algorithm>

#include "exits.h"
#include "geometry.h"
#include "layout.h"
#include "layout_measures.h"
#include "measures.h"
#include "names.h"
#include "scope.h"

namespace kyps::flowchart {
namespace {

// The nearest block at or after entry i (forward) or at or before it.
const Block* NearestBlock(const Flowchart& chart, int i, bool forward)
{
  for (; i >= 0 && i < static_cast<int>(chart.blocks.size()); i += forward ? 1 : -1)
    if (const BlockId b = chart.blocks[static_cast<size_t>(i)].Block; b.valid())
      return &chart.diagram.block(b);
  return nullptr;
}

int TopAbove(const Flowchart& chart, int i)
{
  const Block* b = NearestBlock(chart, i, true);
  return b ? b->top - 20 : 0;
}

int TopBelow(const Flowchart& chart, int i)
{
  const Block* b = NearestBlock(chart, i, false);
  return b ? b->bottom() + 20 : 0;
}

// A collector that would stand a few pixels right of the line coming down
// from the end of the first branch would draw a kink there: it continues that
// line, or stands clearly right of it.
constexpr int kLeastJog = 20;

int CollectorX(const Flowchart& chart, int s, int firstBranchEnd)
{
  const int x = MaxStructureOffsetWithLoops2(chart, s) + 28 + Halved(kNodeSize);
  const Exit end = ExitOf(chart, firstBranchEnd);
  if (!end.from.block.valid()) return x;
  const LinkPoint from = LinkPointOf(chart.diagram.block(end.from.block), end.from.point);
  if (from.faces != Side::Down) return x;
  if (x <= from.at.x + 1) return from.at.x;
  return std::max(x, from.at.x + kLeastJog);
}

// From the end of a branch (the entry `last`) to a node's left side, then
// down the collector to the junction's right side.
void JumpLines(Flowchart& chart, int last, BlockId node, int junction, int line, bool arrow)
{
  const Exit from = ExitOf(chart, last);
  const BlockId g = chart.blocks[static_cast<size_t>(junction)].Block;
  if (!from.from.block.valid() || !g.valid()) return;
  chart.diagram.addLine(Connect(SelJumpName(line), from.from, {node, 1},
                                arrow ? ArrowHead::Solid : ArrowHead::None, from.label));
  chart.diagram.addLine(Connect(SelJump2Name(line), {node, 2}, {g, 1}));
}

}  // namespace

void PutSelectionJumps(Flowchart& chart, int s)
{
  const int o = NumOfCases(chart.blocks, s);
  const int g = EndOfStructure(chart.blocks, s);
  const std::vector<int> b = BranchEntries(chart.blocks, s);
  const bool withElse = static_cast<int>(b.size()) > o;
  if (g >= static_cast<int>(chart.blocks.size()) || static_cast<int>(b.size()) < o) return;
  Tblock& junction = chart.blocks[static_cast<size_t>(g)];
  if (chart.diagram.has(junction.Link)) chart.diagram.line(junction.Link).visible = false;

  // The end of the first branch, and that of the last conditioned one.
  const int elseMarker = withElse ? b.back() : g;
  const int firstEnd = o >= 2 ? b[1] - 1 : elseMarker - 1;
  const int x = CollectorX(chart, s, firstEnd) - Halved(kNodeSize);
  const int unit = chart.diagram.block(chart.blocks[static_cast<size_t>(s)].Block).unit;
  // The node of branch k stands just above the next condition; the last
  // one below the last conditioned branch.
  std::vector<Tblock0> nodes;
  for (int k = 0; k < o; ++k) {
    int top = 0;
    if (k + 1 < o)
      top = TopAbove(chart, b[static_cast<size_t>(k + 1)]);
    else if (o >= 2)
      top = TopBelow(chart, elseMarker - 1);
    else
      top = withElse ? TopAbove(chart, elseMarker + 1) : TopAbove(chart, g - 1);
    nodes.push_back({chart.diagram.addBlock(JumpNode(x, top), unit)});
  }

  for (int k = 0; k + 1 < o; ++k) {
    const int next = b[static_cast<size_t>(k + 1)];
    JumpLines(chart, next - 1, nodes[static_cast<size_t>(k)].Block, g,
              chart.blocks[static_cast<size_t>(next)].Line, k > 0);
  }
  JumpLines(chart, elseMarker - 1, nodes.back().Block, g, junction.Line, o > 1);
  CollapseToCentre(chart.diagram.block(nodes.front().Block));

  for (const int k : b) chart.blocks[static_cast<size_t>(k)].Nodes = nodes;
  chart.blocks[static_cast<size_t>(s)].Arranged = true;
}

}  // namespace kyps::flowchart
