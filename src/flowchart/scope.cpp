/*
 * Walks the flat block list by nesting depth: openers raise it and closers lower it. The walk
 * finds where a scope or structure ends, lists a selection's branch entries, and tells whether
 * every nested loop or selection is already arranged. Only then can the layout pass arrange the
 * enclosing one. LoopBackX reads where a loop-back line's vertical segment stands.
 */
#include "scope.h"

#include <algorithm>

#include "routing.h"

namespace kyps::flowchart {
namespace {

bool IsBranchSeparator(const Tblock& e)
{
  // A Case entry that opens its select is the first branch, so it is not a separator.
  return e.Kind == EntryKind::ElseIf || e.Kind == EntryKind::Else || e.Kind == EntryKind::CaseElse ||
         (e.Kind == EntryKind::Case && !e.OpensSelect);
}

int Size(const BlockList& list)
{
  return static_cast<int>(list.size());
}

// Every entry strictly between i and end that `wanted` selects passes `done`.
template <class Wanted, class Done>
bool AllInside(const BlockList& list, int i, int end, Wanted wanted, Done done)
{
  // The end is clamped to the list size, and both i and end are excluded.
  for (int j = i + 1; j < std::min(end, Size(list)); ++j)
    if (wanted(list[j]) && !done(list[j])) return false;
  return true;
}

}  // namespace

int EndOfScope(const BlockList& list, int i)
{
  int depth = 1;
  for (int j = i + 1; j < Size(list); ++j) {
    // Separators are checked before depth changes and only at depth 1, so a nested selection's
    // branches do not end this scope. For example, ΑΝ at 0, a box at 1 and ΑΛΛΙΩΣ at 2 give 2.
    if (depth == 1 && IsBranchSeparator(list[j])) return j;
    if (IsOpener(list[j]))
      ++depth;
    else if (IsCloser(list[j]))
      depth = std::max(depth - 1, 0);
    // A closer met at depth 1 drops the depth to 0, and that closer's index is the result.
    if (depth == 0) return j;
  }
  return Size(list);
}

bool IsSingleBranchSelection(const BlockList& list, int i)
{
  return IsSelection(list[i]) && NumOfCasesWithElse(list, i) == 1;
}

bool IsMultiBranchSelection(const BlockList& list, int i)
{
  return IsSelection(list[i]) && NumOfCasesWithElse(list, i) > 1;
}

std::vector<int> BranchEntries(const BlockList& list, int s)
{
  std::vector<int> branches{s};
  const int end = EndOfStructure(list, s);
  int depth = 1;
  // The closing entry itself is excluded, so only separators of the selection's own level become
  // branches.
  for (int j = s + 1; j < std::min(end, Size(list)); ++j) {
    if (depth == 1 && IsBranchSeparator(list[j])) branches.push_back(j);
    if (IsOpener(list[j]))
      ++depth;
    else if (IsCloser(list[j]))
      depth = std::max(depth - 1, 0);
  }
  return branches;
}

bool ScopeCanBeArranged(const BlockList& list, int r)
{
  const auto wanted = [](const Tblock& e) {
    return e.Kind == EntryKind::For || e.Kind == EntryKind::While || IsSelection(e);
  };
  return AllInside(list, r, EndOfScope(list, r), wanted, [](const Tblock& e) { return e.Arranged; });
}

bool SelectionStructureCanBeArranged(const BlockList& list, int s)
{
  const auto wanted = [](const Tblock& e) {
    return e.Kind == EntryKind::For || e.Kind == EntryKind::While || IsSelection(e);
  };
  return AllInside(list, s, EndOfStructure(list, s), wanted, [](const Tblock& e) { return e.Arranged; });
}

bool CanArrangeLoop(const BlockList& list, int r)
{
  const auto wanted = [](const Tblock& e) {
    return e.Kind == EntryKind::Loop || e.Kind == EntryKind::Repeat;
  };
  return AllInside(list, r, EndOfScope(list, r), wanted, [](const Tblock& e) { return e.LoopArranged; });
}

std::optional<int> LoopBackX(const Flowchart& chart, const Tblock& e)
{
  if ((e.Kind != EntryKind::Loop && e.Kind != EntryKind::Repeat) || !chart.diagram.has(e.Link))
    return std::nullopt;
  const SideLine& line = chart.diagram.line(e.Link);
  // A middleX stored on the line takes precedence; otherwise it is taken from the line's current
  // route.
  return line.middleX ? line.middleX : MiddleVerticalX(chart.diagram, line);
}

}  // namespace kyps::flowchart
