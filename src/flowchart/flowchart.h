#pragma once
// The flowchart of a checked program, built from the StrucTable2 that the
// check leaves: the main program and every subprogram, each a unit of the
// diagram running from its ΑΡΧΗ to its ΤΕΛΟΣ.
//
// Construction appends the blocks of each statement to the block list and
// joins them with connectors, all in one column (x = 300, tops from 10);
// the layout pass (DiagramCorrections, layout.h) then moves the bodies of
// branches and loops into columns of their own and draws the jump lines.
#include "block_list.h"
#include "core/session.h"
#include "diagram.h"
#include "text_metrics.h"

namespace kyps::flowchart {

struct Flowchart {
  Diagram diagram;
  BlockList blocks;
  StructureTable2 table;  // StrucTable2 as checked, with the preparation pass's back-links
};

// Preparation and construction, every block centred on one column; no layout.
// Reads s.StrucTable2 and s.code2 (and evaluates ΓΙΑ steps) without changing
// the session's tables.
Flowchart ConstructFlowchart(Session& s, const TextMetrics& metrics);

// The whole chart: construction, then the layout pass.
Flowchart BuildFlowchart(Session& s, const TextMetrics& metrics);
Flowchart BuildFlowchart(Session& s);  // with AverageWidthMetrics

}  // namespace kyps::flowchart
