/*
 * CreateStructureTable1 runs CheckSyntax on each prepared line in order, sharing one SyntaxState
 * across lines. CreateStructureTable2 then expands each row through BreakLists, so StrucTable1
 * must be built first.
 */
#include "checker/syntax/check_syntax.h"
#include "structure_tables.h"

namespace kyps {

void CreateStructureTable1(Session& s)
{
  SyntaxState state;
  s.StrucTable1.clear();
  for (int i = 0; i < static_cast<int>(s.code2.size()); ++i) {
    StrucRow row = CheckSyntax(s, state, i);
    row.Line = i + 1;
    s.StrucTable1.append(std::move(row));
  }
}

void CreateStructureTable2(Session& s)
{
  s.StrucTable2.clear();
  for (const StrucRow& row : s.StrucTable1) {
    s.parse.currentLine = row.Line;
    BreakLists(s, row);
  }
}

}  // namespace kyps
