/*
 * Classifies block-list entries and walks the list to find structures. KindOfStatement maps a
 * trimmed command to an EntryKind. The opener and closer tests drive one depth count, which
 * EndOfStructure and the branch counter both use. The branch counter only looks at entries at
 * depth 1 of a selection, so branches of nested structures are not counted. The remaining queries
 * read StructureTable2, whose rows run from 1 to count(), and tie rows to list entries by source
 * line.
 */
#include "block_list.h"

#include <algorithm>
#include <utility>

#include "prepared_table.h"

namespace kyps::flowchart {

std::optional<EntryKind> KindOfStatement(std::string_view cmd)
{
  // Matched by whole-word equality, so "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ" never matches as ΠΕΡΙΠΤΩΣΗ. Several
  // words share a kind: three end words give End, and both ΓΡΑΨΕ forms give Write.
  static const std::pair<Text, EntryKind> kStatements[] = {
      {CP("ΑΡΧΗ"), EntryKind::Start},
      {CP("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"), EntryKind::End},
      {CP("ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"), EntryKind::End},
      {CP("ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"), EntryKind::End},
      {CP("ΚΑΛΕΣΕ"), EntryKind::Call},
      {"<--", EntryKind::Assignment},
      {CP("ΓΡΑΨΕ"), EntryKind::Write},
      {CP("ΓΡΑΨΕ_"), EntryKind::Write},
      {CP("ΔΙΑΒΑΣΕ"), EntryKind::Read},
      {CP("ΑΝ"), EntryKind::If},
      {CP("ΑΛΛΙΩΣ_ΑΝ"), EntryKind::ElseIf},
      {CP("ΑΛΛΙΩΣ"), EntryKind::Else},
      {CP("ΤΕΛΟΣ_ΑΝ"), EntryKind::EndIf},
      {CP("ΠΕΡΙΠΤΩΣΗ"), EntryKind::Case},
      {CP("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"), EntryKind::CaseElse},
      {CP("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"), EntryKind::EndSelect},
      {CP("ΓΙΑ"), EntryKind::For},
      {CP("ΟΣΟ"), EntryKind::While},
      {CP("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"), EntryKind::EndLoop},
      {CP("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"), EntryKind::Repeat},
      {CP("ΜΕΧΡΙΣ_ΟΤΟΥ"), EntryKind::Until},
  };
  for (const auto& [word, kind] : kStatements)
    if (word == cmd) return kind;
  return std::nullopt;
}

bool IsOpener(const Tblock& e)
{
  switch (e.Kind) {
    case EntryKind::If:
    case EntryKind::Repeat:
    case EntryKind::While:
    case EntryKind::For:
      return true;
    case EntryKind::Case:
      // Only the first ΠΕΡΙΠΤΩΣΗ of an ΕΠΙΛΕΞΕ opens, so the later cases stay at the same depth as
      // branches of it.
      return e.OpensSelect;
    default:
      return false;
  }
}

bool IsCloser(const Tblock& e)
{
  switch (e.Kind) {
    case EntryKind::EndIf:
    case EntryKind::EndSelect:
    case EntryKind::Until:
    case EntryKind::EndLoop:
      return true;
    default:
      return false;
  }
}

bool IsSelection(const Tblock& e)
{
  return e.Kind == EntryKind::If || (e.Kind == EntryKind::Case && e.OpensSelect);
}

bool IsBranchCondition(EntryKind k)
{
  return k == EntryKind::If || k == EntryKind::ElseIf || k == EntryKind::Case;
}

bool IsJunctionKind(EntryKind k)
{
  switch (k) {
    case EntryKind::EndIf:
    case EntryKind::EndSelect:
    case EntryKind::Repeat:
    case EntryKind::EndLoop:
    case EntryKind::Loop:
      return true;
    default:
      return false;
  }
}

int EndOfStructure(const BlockList& list, int i)
{
  // Depth starts at 1 for the opener at i. For ΑΝ, ΟΣΟ, ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ, ΤΕΛΟΣ_ΑΝ from i = 0,
  // depth goes 2, 1, 0 and the result is 3.
  int depth = 1;
  for (int j = i + 1; j < static_cast<int>(list.size()); ++j) {
    if (IsOpener(list[j]))
      ++depth;
    else if (IsCloser(list[j]))
      depth = std::max(depth - 1, 0);
    // Checked after the update, so the index returned is the matching closer itself.
    if (depth == 0) return j;
  }
  return static_cast<int>(list.size());
}

namespace {

// The branches after the first one, at the selection's own level: further
// conditions, and the else branch.
std::pair<int, bool> CountBranches(const BlockList& list, int i)
{
  const bool select = list[i].Kind == EntryKind::Case;
  const int end = EndOfStructure(list, i);
  int depth = 1, conditions = 0;
  bool withElse = false;
  // Each entry is tested against the current depth before its own opener or closer changes that
  // depth. An inner ΑΝ at depth 1 is not an ΑΛΛΙΩΣ_ΑΝ, and its own ΑΛΛΙΩΣ_ΑΝ entries sit at depth
  // 2, so neither is counted.
  for (int j = i + 1; j < end; ++j) {
    const Tblock& e = list[j];
    if (depth == 1) {
      // For ΑΝ, ΑΛΛΙΩΣ_ΑΝ, ΑΛΛΙΩΣ, ΤΕΛΟΣ_ΑΝ this yields {1, true}.
      if (select ? (e.Kind == EntryKind::Case && !e.OpensSelect) : e.Kind == EntryKind::ElseIf) ++conditions;
      if (e.Kind == (select ? EntryKind::CaseElse : EntryKind::Else)) withElse = true;
    }
    if (IsOpener(e))
      ++depth;
    else if (IsCloser(e))
      depth = std::max(depth - 1, 0);
  }
  return {conditions, withElse};
}

}  // namespace

int NumOfCases(const BlockList& list, int i)
{
  // The opening condition plus each further one: ΑΝ with one ΑΛΛΙΩΣ_ΑΝ and an ΑΛΛΙΩΣ gives 2.
  return 1 + CountBranches(list, i).first;
}

int NumOfCasesWithElse(const BlockList& list, int i)
{
  const auto [conditions, withElse] = CountBranches(list, i);
  // The same selection gives 3, because the else branch counts as well.
  return 1 + conditions + (withElse ? 1 : 0);
}

int BlockPosOfCodeLine(const BlockList& list, int line)
{
  // Linear scan that returns the first entry with this line.
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (list[i].Line == line) return i;
  return -1;
}

bool PrwthOmadaPeriptwsewn(const StructureTable2& table, int row)
{
  // Rows outside 1..count() are never a first case.
  if (row < 1 || row > table.count()) return false;
  // Back to the line's first value: the rows of one case line hand the
  // back-link on to each other.
  while (MelosOmadasPeriptwsewn(table, row)) --row;
  // A first case is one whose leap3 back-link is empty.
  return table[row].leap3.empty();
}

bool MelosOmadasPeriptwsewn(const StructureTable2& table, int row)
{
  if (row < 2 || row > table.count()) return false;
  // Same source line and same command as the row above. Row 1 has no row above, so it is never a
  // member.
  return table[row - 1].Line == table[row].Line && table[row - 1].kind() == table[row].kind();
}

int StructRowOfBlock(const StructureTable2& table, const Tblock& entry)
{
  for (int r = 1; r <= table.count(); ++r)
    if (table[r].Line == entry.Line) return r;
  // Returns 0 rather than -1, because table rows start at 1.
  return 0;
}

}  // namespace kyps::flowchart
