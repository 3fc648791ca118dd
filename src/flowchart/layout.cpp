#include "layout.h"

#include "layout_measures.h"
#include "scope.h"

namespace kyps::flowchart {
namespace {

int Size(const Flowchart& chart)
{
  return static_cast<int>(chart.blocks.size());
}

// Moves the blocks of the entries strictly between r and end right by dx,
// with the jump nodes of the selections among them.
void MoveBetween(Flowchart& chart, int r, int end, int dx)
{
  for (int j = r + 1; j < end && j < Size(chart); ++j) {
    const Tblock& e = chart.blocks[static_cast<size_t>(j)];
    if (e.Block.valid()) chart.diagram.block(e.Block).left += dx;
    if (IsSelection(e))
      for (const Tblock0& n : e.Nodes) chart.diagram.block(n.Block).left += dx;
  }
}

bool IsLoopDiamond(const Tblock& e)
{
  return e.Kind == EntryKind::For || e.Kind == EntryKind::While;
}

// Sweeps the list until a sweep does nothing; true when anything was done.
// A structure waits for the structures inside it, which come after it in the
// list: sweeping from the end (`backwards`) arranges a whole nest in one
// sweep. Structures that are ready at the same time lie apart, so the order
// does not change where anything goes; it does change the order in which
// new lines and nodes are made, so the sweeps that make some go forwards.
enum class Direction { Forwards, Backwards };

template <class Act>
bool Sweep(Flowchart& chart, Direction direction, Act act)
{
  bool any = false;
  const int n = Size(chart);
  for (bool again = true; again;) {
    again = false;
    for (int k = 0; k < n; ++k) again = act(direction == Direction::Forwards ? k : n - 1 - k) || again;
    any = any || again;
  }
  return any;
}

bool ArrangeScopes(Flowchart& chart)
{
  return Sweep(chart, Direction::Backwards, [&](int i) {
    const Tblock& e = chart.blocks[static_cast<size_t>(i)];
    const bool wanted = IsLoopDiamond(e) || IsSingleBranchSelection(chart.blocks, i);
    if (!wanted || e.Arranged || !ScopeCanBeArranged(chart.blocks, i)) return false;
    ArrangeScope(chart, i);
    return true;
  });
}

bool ArrangeSelections(Flowchart& chart)
{
  return Sweep(chart, Direction::Forwards, [&](int i) {
    const Tblock& e = chart.blocks[static_cast<size_t>(i)];
    if (e.Arranged || !IsMultiBranchSelection(chart.blocks, i) ||
        !SelectionStructureCanBeArranged(chart.blocks, i))
      return false;
    ArrangeSelectionStructure(chart, i);
    return true;
  });
}

// The loop-back line of a loop entry point (whose loop starts at its
// diamond, the next entry) or of an ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ, right of its loop.
bool PlaceLoopBackLines(Flowchart& chart)
{
  return Sweep(chart, Direction::Backwards, [&](int i) {
    Tblock& e = chart.blocks[static_cast<size_t>(i)];
    if (e.LoopArranged || (e.Kind != EntryKind::Loop && e.Kind != EntryKind::Repeat)) return false;
    const int head = e.Kind == EntryKind::Loop ? i + 1 : i;
    if (head >= Size(chart) || !CanArrangeLoop(chart.blocks, head)) return false;
    if (chart.diagram.has(e.Link))
      chart.diagram.line(e.Link).middleX = MaxStructureOffsetWithLoops(chart, head);
    e.LoopArranged = true;
    return true;
  });
}

}  // namespace

void DiagramCorrections(Flowchart& chart)
{
  for (bool changed = true; changed;) {
    const bool scopes = ArrangeScopes(chart);
    const bool arranged = ArrangeSelections(chart) || scopes;
    if (arranged)
      for (Tblock& e : chart.blocks)
        if (e.Kind == EntryKind::Loop || e.Kind == EntryKind::Repeat) e.LoopArranged = false;
    const bool placed = PlaceLoopBackLines(chart);
    changed = arranged || placed;
  }
}

void ArrangeScope(Flowchart& chart, int r)
{
  const int end = EndOfScope(chart.blocks, r);
  const int shift = MaxScopeWidthWithLoops(chart, r) / 2 + 50;
  MoveBetween(chart, r, end, shift);
  // A loop's junction goes with its body; a selection's stays in the main column.
  if (end < Size(chart) && chart.blocks[static_cast<size_t>(end)].Kind == EntryKind::EndLoop) {
    if (const BlockId junction = chart.blocks[static_cast<size_t>(end)].Block; junction.valid())
      chart.diagram.block(junction).left += shift;
  }
  chart.blocks[static_cast<size_t>(r)].Arranged = true;
}

void IncScopeOffset(Flowchart& chart, int r, int d)
{
  MoveBetween(chart, r, EndOfScope(chart.blocks, r), d / 10 * 10);
}

void ArrangeSelectionStructure(Flowchart& chart, int s)
{
  const std::vector<int> branches = BranchEntries(chart.blocks, s);
  const bool withElse = NumOfCases(chart.blocks, s) != NumOfCasesWithElse(chart.blocks, s);
  const size_t shifted = withElse ? branches.size() - 1 : branches.size();
  for (size_t k = 0; k < shifted; ++k)
    IncScopeOffset(chart, branches[k], MaxScopeWidthWithLoops(chart, branches[k]) / 2 + 30);
  PutSelectionJumps(chart, s);
  chart.blocks[static_cast<size_t>(s)].Arranged = true;
}

}  // namespace kyps::flowchart
