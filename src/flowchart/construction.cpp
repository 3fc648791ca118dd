/*
 * Runs the construction pass. build walks StructureTable2 one statement at a time, a statement
 * being all consecutive rows of one source line. Each ΠΡΟΓΡΑΜΜΑ, ΔΙΑΔΙΚΑΣΙΑ or ΣΥΝΑΡΤΗΣΗ starts a
 * new diagram unit. Each statement with an entry kind gets its blocks first and then its
 * connectors, which need the index of the statement's first entry. Finally every block is centred
 * on the widest. BuildFlowchart adds the layout pass after construction.
 */
#include "construction.h"

#include <algorithm>

#include "core/text/charclass.h"
#include "layout.h"
#include "measures.h"
#include "prepared_table.h"

namespace kyps::flowchart {

void ChartBuilder::build()
{
  x_ = kColumnX;
  y_ = kFirstTop;
  const StructureTable2& table = chart_.table;
  for (int r = 1; r <= table.count();) {
    const Statement st = statementAt(r);
    // Moves past every row of the statement before any continue, so the loop always advances.
    r = st.lastRow + 1;
    if (st.cmd.empty()) continue;
    if (st.cmd == CP("ΠΡΟΓΡΑΜΜΑ") || st.cmd == CP("ΔΙΑΔΙΚΑΣΙΑ") || st.cmd == CP("ΣΥΝΑΡΤΗΣΗ")) {
      beginUnit(st, st.cmd != CP("ΠΡΟΓΡΑΜΜΑ"));
      continue;
    }
    const std::optional<EntryKind> kind = KindOfStatement(st.cmd);
    if (!kind) continue;
    // Taken before createBlocks appends, so it is the index of this statement's first entry.
    const int first = static_cast<int>(chart_.blocks.size());
    createBlocks(st, *kind);
    createConnectors(st, *kind, first);
  }
  centreColumn();
}

Statement ChartBuilder::statementAt(int row) const
{
  const StructureTable2& table = chart_.table;
  Statement st;
  st.row = row;
  st.line = table[row].Line;
  st.cmd = table[row].kind();
  int r = row;
  for (; r <= table.count() && table[r].Line == st.line; ++r) {
    st.items.push_back(Trim(table[r].p1));
    if (r > row) st.list += " , ";
    st.list += st.items.back();
  }
  st.lastRow = r - 1;
  st.p2 = Trim(table[st.lastRow].p2);
  st.p3 = Trim(table[st.lastRow].p3);
  st.p4 = Trim(table[st.lastRow].p4);
  return st;
}

// Every unit is a column of its own under its heading; a subprogram's
// column starts two steps further down, where its title box would stand.
void ChartBuilder::beginUnit(const Statement& st, bool subprogram)
{
  module_ = st.items.front();
  // code2 is indexed from 0 by line - 1. When the line lies beyond it, the command itself becomes
  // the heading.
  const int index = st.line - 1;
  const Text heading =
      index < static_cast<int>(s_.code2.size()) ? Trim(s_.code2[static_cast<size_t>(index)]) : st.cmd;
  if (subprogram) y_ += kYAdvance;
  chart_.diagram.beginUnit(heading);
  if (subprogram) y_ += kYAdvance;
}

void ChartBuilder::centreColumn()
{
  int widest = 0;
  for (const Tblock& e : chart_.blocks)
    if (e.Block.valid()) widest = std::max(widest, chart_.diagram.block(e.Block).width);
  // A widest block of 120 gives a centre of 60 plus the margin. Blocks that are markers have no
  // block and are skipped.
  const int centre = Halved(widest) + kColumnMargin;
  for (const Tblock& e : chart_.blocks)
    if (e.Block.valid()) chart_.diagram.block(e.Block).centreOn(centre);
}

Flowchart ConstructFlowchart(Session& s, const TextMetrics& metrics)
{
  Flowchart chart;
  chart.table = s.StrucTable2;
  PrepareStructTable2ForDiagram(chart.table);
  ChartBuilder(s, metrics, chart).build();
  return chart;
}

Flowchart BuildFlowchart(Session& s, const TextMetrics& metrics)
{
  Flowchart chart = ConstructFlowchart(s, metrics);
  DiagramCorrections(chart);
  return chart;
}

Flowchart BuildFlowchart(Session& s)
{
  return BuildFlowchart(s, AverageWidthMetrics());
}

}  // namespace kyps::flowchart
