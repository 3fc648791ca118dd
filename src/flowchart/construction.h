#pragma once
// The construction pass: one statement at a time, its blocks (statement_blocks.cpp)
// and then the connectors that join them to the flow (connectors.cpp).
#include <vector>

#include "exits.h"
#include "flowchart.h"
#include "names.h"

namespace kyps::flowchart {

// Consecutive rows of one source line: a statement with its list elements
// or parameters.
struct Statement {
  int row = 0;      // the first row
  int lastRow = 0;  // the last row
  int line = 0;
  Text cmd;                 // trimmed
  std::vector<Text> items;  // the trimmed p1 of every row
  Text list;                // the items joined by " , "
  Text p2, p3, p4;          // of the last row, trimmed
};

class ChartBuilder {
 public:
  ChartBuilder(Session& s, const TextMetrics& metrics, Flowchart& chart)
      : s_(s), metrics_(metrics), chart_(chart)
  {
  }
  // Every statement in table order, then every block centred on the widest.
  void build();

 private:
  Statement statementAt(int row) const;
  void beginUnit(const Statement& st, bool subprogram);

  // Blocks (statement_blocks.cpp).
  void createBlocks(const Statement& st, EntryKind kind);
  int startEntry(int line, EntryKind kind, BlockPart part = BlockPart::Main,
                 BlockKind shape = BlockKind::Plain);
  void finishEntry(int entry);
  void addMarker(int line, EntryKind kind);
  void terminal(int entry, const char* utf8, LinkPointSet set);
  void box(int entry, Text text, int width);
  void diamond(int entry, Text text);
  void junction(int entry);
  void forLoopEnd(const Statement& st, int forRow);
  Text stepValue(const Text& step);
  void centreColumn();

  // Connectors (connectors.cpp).
  void createConnectors(const Statement& st, EntryKind kind, int first);
  LineId connectFrom(const Exit& exit, LineEnd to, Text name, ArrowHead arrow = ArrowHead::Solid);
  LineId standardConnector(int first, LineEnd to, Text name);
  void falseExitConnector(int conditionRow, int entry, Text name);
  void loopBackLine(const Statement& st, int junction);
  void joinJunction(const Statement& st, int junction);

  BlockId blockOf(int entry) const { return chart_.blocks[static_cast<size_t>(entry)].Block; }
  Tblock& entry(int i) { return chart_.blocks[static_cast<size_t>(i)]; }
  const Tblock& entry(int i) const { return chart_.blocks[static_cast<size_t>(i)]; }

  Session& s_;
  const TextMetrics& metrics_;
  Flowchart& chart_;
  int x_ = 0, y_ = 0;  // the column centre and the next block's top
  Text module_;        // the unit whose statements are being drawn
};

}  // namespace kyps::flowchart
