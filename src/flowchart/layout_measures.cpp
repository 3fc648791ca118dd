#include "layout_measures.h"

#include <algorithm>

#include "geometry.h"
#include "scope.h"

namespace kyps::flowchart {
namespace {

const Block* BlockOf(const Flowchart& chart, int i)
{
  const Tblock& e = chart.blocks[static_cast<size_t>(i)];
  return e.Block.valid() ? &chart.diagram.block(e.Block) : nullptr;
}

int RightmostOf(const Flowchart& chart, int from, int to, const std::vector<Tblock0>& nodes, int start);

// Where the loop-back line of a loop entry point or ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ at i will
// stand once placed; a line placed before its loop moved is not there yet.
std::optional<int> LoopBackPlace(const Flowchart& chart, int i)
{
  const Tblock& e = chart.blocks[static_cast<size_t>(i)];
  if ((e.Kind != EntryKind::Loop && e.Kind != EntryKind::Repeat) || !chart.diagram.has(e.Link))
    return std::nullopt;
  const int head = e.Kind == EntryKind::Loop ? i + 1 : i;
  if (head >= static_cast<int>(chart.blocks.size())) return std::nullopt;
  return MaxStructureOffsetWithLoops(chart, head);
}

// The rightmost of the blocks, loop-back lines and selection jump nodes of
// the entries from..to (both included), and of `nodes`. A loop whose
// loop-back line is placed lies wholly left of that line (which stands 50
// right of the loop's rightmost point), so the walk skips the loop's
// entries: every entry is measured once, however deep the loops are nested.
int RightmostOf(const Flowchart& chart, int from, int to, const std::vector<Tblock0>& nodes, int start)
{
  int right = start;
  const auto nodesRight = [&](const std::vector<Tblock0>& list) {
    for (const Tblock0& n : list) right = std::max(right, chart.diagram.block(n.Block).right());
  };
  const int last = std::min(to, static_cast<int>(chart.blocks.size()) - 1);
  for (int j = from; j <= last; ++j) {
    const Tblock& e = chart.blocks[static_cast<size_t>(j)];
    if (const Block* b = BlockOf(chart, j)) right = std::max(right, b->right());
    if (const std::optional<int> x = LoopBackPlace(chart, j)) {
      right = std::max(right, *x);
      const int head = e.Kind == EntryKind::Loop ? j + 1 : j;
      j = std::max(j, EndOfStructure(chart.blocks, head));
      continue;
    }
    if (IsSelection(e)) nodesRight(e.Nodes);
  }
  nodesRight(nodes);
  return right;
}

}  // namespace

int MaxScopeWidthWithLoops(const Flowchart& chart, int r)
{
  const Block* own = BlockOf(chart, r);
  int value = own ? own->width : 0;
  const Block* widest = own;
  const int end = std::min(EndOfScope(chart.blocks, r), static_cast<int>(chart.blocks.size()) - 1);
  int depth = 1;
  for (int j = r + 1; j <= end; ++j) {
    const Tblock& e = chart.blocks[static_cast<size_t>(j)];
    const Block* b = BlockOf(chart, j);
    const bool considered =
        depth == 1 || (e.Kind != EntryKind::Else && b && widest && b->left < widest->left);
    if (considered) {
      if (b && b->width > value) {
        value = Tens(b->width);
        widest = b;
      }
      if (const std::optional<int> x = LoopBackX(chart, e); x && Tens(*x) > value) value = Tens(*x);
    }
    if (IsOpener(e))
      ++depth;
    else if (IsCloser(e))
      depth = std::max(depth - 1, 0);
  }
  if (own)
    for (const Tblock0& n : chart.blocks[static_cast<size_t>(r)].Nodes)
      value = std::max(value, chart.diagram.block(n.Block).left - own->left);
  return Tens(value);
}

int MaxStructureOffsetWithLoops(const Flowchart& chart, int r)
{
  const Block* own = BlockOf(chart, r);
  const int start = own ? own->right() : 0;
  const int right = RightmostOf(chart, r + 1, EndOfStructure(chart.blocks, r),
                                chart.blocks[static_cast<size_t>(r)].Nodes, start);
  return Tens(right) + 50;
}

int MaxStructureOffsetWithLoops2(const Flowchart& chart, int s)
{
  if (IsSingleBranchSelection(chart.blocks, s)) return MaxStructureOffsetWithLoops(chart, s);
  const std::vector<int> branches = BranchEntries(chart.blocks, s);
  const Block* first = s + 1 < static_cast<int>(chart.blocks.size()) ? BlockOf(chart, s + 1) : nullptr;
  const int start = first ? first->centreX() - 32 : 0;
  const int from = branches.size() > 1 ? branches[1] + 1 : s + 1;
  return RightmostOf(chart, from, EndOfStructure(chart.blocks, s), chart.blocks[static_cast<size_t>(s)].Nodes,
                     start);
}

}  // namespace kyps::flowchart
