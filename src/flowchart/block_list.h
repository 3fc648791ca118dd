#pragma once
// The block list: one entry per drawn block of a statement, in program order,
// plus a marker without a block for every ΑΛΛΙΩΣ and ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ. The
// layout pass finds the structures of the chart through it: an opener (ΑΝ,
// ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ, ΟΣΟ, ΓΙΑ, the first ΠΕΡΙΠΤΩΣΗ of an ΕΠΙΛΕΞΕ) starts one
// and a closer (ΤΕΛΟΣ_ΑΝ, ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ, ΜΕΧΡΙΣ_ΟΤΟΥ, ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ) ends it.
#include <optional>
#include <string_view>
#include <vector>

#include "core/tables/structure_tables.h"
#include "diagram.h"

namespace kyps::flowchart {

// What an entry stands for: its statement, or one of a loop's extra blocks.
enum class EntryKind {
  Start,  // ΑΡΧΗ
  End,  // ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ, ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ, ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ
  Call,        // ΚΑΛΕΣΕ
  Assignment,  // <--
  Write,       // ΓΡΑΨΕ, ΓΡΑΨΕ_
  Read,        // ΔΙΑΒΑΣΕ
  If,          // ΑΝ
  ElseIf,      // ΑΛΛΙΩΣ_ΑΝ
  Else,        // ΑΛΛΙΩΣ: a marker
  EndIf,       // ΤΕΛΟΣ_ΑΝ
  Case,        // ΠΕΡΙΠΤΩΣΗ
  CaseElse,    // ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ: a marker
  EndSelect,   // ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ
  For,         // ΓΙΑ: the condition diamond
  While,       // ΟΣΟ: the condition diamond
  EndLoop,     // ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  Repeat,      // ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ
  Until,       // ΜΕΧΡΙΣ_ΟΤΟΥ
  ForInit,     // "ΓΙΑ<--": the initialisation box of a ΓΙΑ
  ForStep,     // "ΓΙΑ+-": the step box of a ΓΙΑ
  Loop,        // the loop entry point of a ΓΙΑ or ΟΣΟ
};

// The entry kind of a statement (its trimmed Cmd); nothing for statements that
// draw no block (ΠΡΟΓΡΑΜΜΑ, ΕΠΙΛΕΞΕ, declarations, ...).
std::optional<EntryKind> KindOfStatement(std::string_view cmd);

// A jump node on the collector line of a multi-branch selection.
struct Tblock0 {
  BlockId Block;
};

struct Tblock {
  int Line = 0;  // source line; negated for ForInit, ForStep and Loop
  EntryKind Kind = EntryKind::Start;
  bool OpensSelect = false;  // a ΠΕΡΙΠΤΩΣΗ that is the first case of its ΕΠΙΛΕΞΕ
  BlockId Block;             // none for the markers
  // The line the layout adjusts for this entry: the loop-back line of a loop
  // entry point or ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ, the line into a selection junction's right side.
  LineId Link;
  bool Arranged = false;      // its structure has been laid out
  bool LoopArranged = false;  // its loop-back line has been placed
  // The jump nodes of the selection it starts or is a branch of; copies of
  // one list refer to the same blocks.
  std::vector<Tblock0> Nodes;

  bool isMarker() const { return Kind == EntryKind::Else || Kind == EntryKind::CaseElse; }
};

using BlockList = std::vector<Tblock>;

bool IsOpener(const Tblock& e);
bool IsCloser(const Tblock& e);
// An ΑΝ, or a ΠΕΡΙΠΤΩΣΗ that opens its ΕΠΙΛΕΞΕ.
bool IsSelection(const Tblock& e);
// The condition diamond of a selection branch: ΑΝ, ΑΛΛΙΩΣ_ΑΝ, ΠΕΡΙΠΤΩΣΗ.
bool IsBranchCondition(EntryKind k);
// Junctions and loop entry points: small black circles, a short Y advance.
bool IsJunctionKind(EntryKind k);

// The index of the closer that matches the opener at i; the list's size when
// the list ends first.
int EndOfStructure(const BlockList& list, int i);
// Branches with a condition of the selection at i, and all its branches.
int NumOfCases(const BlockList& list, int i);
int NumOfCasesWithElse(const BlockList& list, int i);
// The first entry of a source line (a loop's statement, not its extra
// entries); -1 when no entry has it.
int BlockPosOfCodeLine(const BlockList& list, int line);

// Queries on StrucTable2 as the chart reads it.
// The ΠΕΡΙΠΤΩΣΗ line of `row` is the first case of its ΕΠΙΛΕΞΕ.
bool PrwthOmadaPeriptwsewn(const StructureTable2& table, int row);
// `row` continues the list of the statement in the row above.
bool MelosOmadasPeriptwsewn(const StructureTable2& table, int row);
// The first row of the entry's source line; 0 when none.
int StructRowOfBlock(const StructureTable2& table, const Tblock& entry);

}  // namespace kyps::flowchart
