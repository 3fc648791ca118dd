/*
 * Reads jump cells as row numbers, then writes back-links onto the rows a selection jumps to. The
 * drawing of a selection finds its condition and closing rows through these links.
 */
#include "prepared_table.h"

#include <charconv>
#include <string>

#include "core/text/charclass.h"

namespace kyps::flowchart {

int RowIn(const StructureTable2& table, const Text& cell)
{
  int row = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), row);
  // A partial parse such as "12a", an empty cell, or a row outside 1..count all give 0, which
  // callers treat as no row.
  if (error != std::errc() || end != cell.data() + cell.size()) return 0;
  return row >= 1 && row <= table.count() ? row : 0;
}

void PrepareStructTable2ForDiagram(StructureTable2& table)
{
  for (int r = 1; r <= table.count(); ++r) {
    const Text kind = table[r].kind();
    if (kind == CP("ΑΝ") || kind == CP("ΑΛΛΙΩΣ_ΑΝ") || kind == CP("ΠΕΡΙΠΤΩΣΗ")) {
      const int next = RowIn(table, table[r].leap1), end = RowIn(table, table[r].leap2);
      // A selection whose cells name no valid row gets no back-links.
      if (next == 0 || end == 0) continue;
      if (next != end) table[next].leap3 = std::to_string(r);
      table[end].leap1 = std::to_string(r);
      // For example, ΑΝ at row 3 with leap1 "5" and leap2 "9" sets row 5 leap3 to "3", and row 9
      // leap1 to "3" and leap2 to "5"; if leap1 were "9" as well, leap2 would be "3".
      table[end].leap2 = std::to_string(next == end ? r : next);
    } else if (kind == CP("ΕΠΙΛΕΞΕ")) {
      if (const int end = RowIn(table, table[r].leap2)) table[end].leap3 = Trim(table[r].p1);
    }
  }
}

}  // namespace kyps::flowchart
