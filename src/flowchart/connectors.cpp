// The connectors that join each statement's blocks to the flow. Most come
// from the exit of the entry just before the new blocks (ExitOf); the
// branches of a selection start from the false exit of the condition before
// them, and the ends of branches and loops are joined by the junctions.
#include "construction.h"
#include "exits.h"
#include "prepared_table.h"

namespace kyps::flowchart {

void ChartBuilder::createConnectors(const Statement& st, EntryKind kind, int first)
{
  const StrucRow2& row = chart_.table[st.row];
  const Text name = ConnectorName(st.row);
  const LineEnd top{blockOf(first), 0};
  switch (kind) {
    case EntryKind::Start:
    case EntryKind::Else:
    case EntryKind::CaseElse:
    case EntryKind::ForInit:
    case EntryKind::ForStep:
    case EntryKind::Loop:
      break;
    case EntryKind::Case:
      if (entry(first).OpensSelect)
        standardConnector(first, top, name);
      else
        falseExitConnector(RowIn(chart_.table, row.leap3), first,
                           ConnectorName(st.row, ConnectorPart::Second));
      break;
    case EntryKind::ElseIf:
      falseExitConnector(RowIn(chart_.table, row.leap3), first, ConnectorName(st.row, ConnectorPart::Second));
      break;
    case EntryKind::While:
      standardConnector(first, top, ConnectorName(st.row, ConnectorPart::LoopOSO));
      connectFrom({{blockOf(first), 2}, {}}, {blockOf(first + 1), 0}, name);
      break;
    case EntryKind::For:
      standardConnector(first, top, ConnectorName(st.row, ConnectorPart::InitGIA));
      connectFrom({{blockOf(first), 1}, {}}, {blockOf(first + 1), 0},
                  ConnectorName(st.row, ConnectorPart::LoopGIA));
      connectFrom({{blockOf(first + 1), 2}, {}}, {blockOf(first + 2), 0}, name);
      break;
    case EntryKind::Until: {
      standardConnector(first, top, name);
      const int repeat = EntryOfRow(chart_, RowIn(chart_.table, row.leap1));
      if (repeat < 0 || entry(repeat).Kind != EntryKind::Repeat) break;
      const LineId back = connectFrom({{blockOf(first), 1}, FalseRightLabel()}, {blockOf(repeat), 1},
                                      ConnectorName(st.row, ConnectorPart::Second));
      entry(first).Link = entry(repeat).Link = back;
      break;
    }
    case EntryKind::EndLoop: {
      const int junction = static_cast<int>(chart_.blocks.size()) - 1;
      if (first != junction) {  // a ΓΙΑ: through its step box
        standardConnector(first, top, ConnectorName(st.row, ConnectorPart::StepGIA));
        connectFrom({{blockOf(first), 1}, {}}, {blockOf(junction), 0}, name);
      } else {
        standardConnector(first, top, name);
      }
      loopBackLine(st, junction);
      break;
    }
    case EntryKind::EndIf:
    case EntryKind::EndSelect:
      joinJunction(st, first);
      break;
    case EntryKind::End:
    case EntryKind::Call:
    case EntryKind::Assignment:
    case EntryKind::Write:
    case EntryKind::Read:
    case EntryKind::Repeat:
    case EntryKind::If:
      standardConnector(first, top, name);
      break;
  }
}

LineId ChartBuilder::connectFrom(const Exit& exit, LineEnd to, Text name, ArrowHead arrow)
{
  if (!exit.from.block.valid() || !to.block.valid()) return {};
  return chart_.diagram.addLine(Connect(std::move(name), exit.from, to, arrow, exit.label));
}

// From the exit of the entry before `first`; a line that leaves a statement
// box or a condition's true exit becomes that entry's Link.
LineId ChartBuilder::standardConnector(int first, LineEnd to, Text name)
{
  if (first <= 0) return {};
  const Exit exit = ExitOf(chart_, first - 1);
  const LineId line = connectFrom(exit, to, std::move(name));
  if (exit.fromStatement && line.valid()) entry(first - 1).Link = line;
  return line;
}

// From the false exit of the condition in conditionRow to the top of `target`.
void ChartBuilder::falseExitConnector(int conditionRow, int target, Text name)
{
  const int condition = EntryOfRow(chart_, conditionRow);
  if (condition >= 0)
    connectFrom({{blockOf(condition), 2}, FalseDownLabel()}, {blockOf(target), 0}, std::move(name));
}

// From the ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ junction's right side back to the loop entry
// point above the loop's diamond.
void ChartBuilder::loopBackLine(const Statement& st, int junction)
{
  const int loopEntry = EntryOfRow(chart_, LoopHeadRow(chart_, st.row)) - 1;
  if (loopEntry < 0 || entry(loopEntry).Kind != EntryKind::Loop) return;
  const LineId back = connectFrom({{blockOf(junction), 1}, {}}, {blockOf(loopEntry), 1},
                                  ConnectorName(st.row, ConnectorPart::Second));
  entry(junction).Link = entry(loopEntry).Link = back;
}

// The closing junction of a selection. With an else branch, that branch
// comes in from above and the branch before it from the right; without one,
// the last true branch comes in from the right and the last condition's
// false exit from above. The other branches are joined by the layout's jump lines.
void ChartBuilder::joinJunction(const Statement& st, int j)
{
  const StrucRow2& row = chart_.table[st.row];
  const int lastCondition = RowIn(chart_.table, row.leap1), elseRow = RowIn(chart_.table, row.leap2);
  const LineEnd top{blockOf(j), 0}, right{blockOf(j), 1};
  if (elseRow != 0 && elseRow != lastCondition) {
    standardConnector(j, top, ConnectorName(st.row));
    if (const int marker = EntryOfRow(chart_, elseRow); marker >= 1)
      entry(j).Link =
          connectFrom(ExitOf(chart_, marker - 1), right, ConnectorName(st.row, ConnectorPart::Second));
  } else {
    entry(j).Link = standardConnector(j, right, ConnectorName(st.row));
    if (const int condition = EntryOfRow(chart_, lastCondition); condition >= 0)
      connectFrom({{blockOf(condition), 2}, FalseDownLabel()}, top,
                  ConnectorName(st.row, ConnectorPart::Second));
  }
  for (int p = j - 1; p >= 0; --p) {
    if (!entry(p).Block.valid()) continue;
    Block& junction = chart_.diagram.block(blockOf(j));
    junction.centreOn(chart_.diagram.block(blockOf(p)).centreX());
    break;
  }
}

}  // namespace kyps::flowchart
