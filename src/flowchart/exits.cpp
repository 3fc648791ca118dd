/*
 * Finds where the flow leaves a block-list entry. It follows StructureTable2 back-links (leap1,
 * leap3) to reach entries on other source lines. Markers and ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ hand the flow to an
 * earlier condition's false exit. Other kinds leave from their own block.
 */
#include "exits.h"

#include "names.h"
#include "prepared_table.h"

namespace kyps::flowchart {

int EntryOfRow(const Flowchart& chart, int row)
{
  // Returns -1 both for a row out of range and for a line with no entry.
  return row >= 1 && row <= chart.table.count() ? BlockPosOfCodeLine(chart.blocks, chart.table[row].Line)
                                                : -1;
}

int LoopHeadRow(const Flowchart& chart, int row)
{
  return row >= 1 && row <= chart.table.count() ? RowIn(chart.table, chart.table[row].leap1) : 0;
}

Exit ExitOf(const Flowchart& chart, int p)
{
  if (p < 0 || p >= static_cast<int>(chart.blocks.size())) return {};
  const Tblock& e = chart.blocks[static_cast<size_t>(p)];
  const auto blockOf = [&](int i) { return chart.blocks[static_cast<size_t>(i)].Block; };
  switch (e.Kind) {
    case EntryKind::Else:
    case EntryKind::CaseElse: {
      const int row = StructRowOfBlock(chart.table, e);
      // leap3 of the marker's row leads to the condition before it. If that cannot be found, the
      // previous entry's exit is used, recursing back over consecutive markers. Going below index
      // 0 yields an empty Exit.
      const int condition = row != 0 ? EntryOfRow(chart, RowIn(chart.table, chart.table[row].leap3)) : -1;
      if (condition >= 0) return {{blockOf(condition), 2}, FalseDownLabel()};
      return ExitOf(chart, p - 1);
    }
    case EntryKind::EndLoop: {
      const int head = EntryOfRow(chart, LoopHeadRow(chart, StructRowOfBlock(chart.table, e)));
      if (head >= 0 && blockOf(head).valid()) return {{blockOf(head), 2}, FalseDownLabel()};
      // Without a known loop head, the flow leaves from the bottom of the junction itself.
      return {{e.Block, 2}, {}};
    }
    case EntryKind::Start:
      return {{e.Block, 0}, {}};
    case EntryKind::Until:
      return {{e.Block, 2}, TrueDownLabel()};
    case EntryKind::Loop:
    case EntryKind::EndIf:
    case EntryKind::EndSelect:
    case EntryKind::Repeat:
      return {{e.Block, 2}, {}};
    default: {
      const bool condition =
          IsBranchCondition(e.Kind) || e.Kind == EntryKind::For || e.Kind == EntryKind::While;
      // Point 1 is the right side. fromStatement is set so that standardConnector records the new
      // line as this entry's Link.
      return {{e.Block, 1}, condition ? TrueRightLabel() : Label{}, true};
    }
  }
}

}  // namespace kyps::flowchart
