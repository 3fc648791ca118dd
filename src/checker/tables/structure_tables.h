#pragma once
// Building the structure tables and the module table from the prepared program.
#include "core/session.h"

namespace kyps {

// StrucTable1 from code2, one row per line, each line through CheckSyntax.
void CreateStructureTable1(Session& s);

// StrucTable2 from StrucTable1, each row through BreakLists.
void CreateStructureTable2(Session& s);

// Appends the rows of one StrucTable1 row to StrucTable2: a list statement
// gives one row per element («ΑΚΕΡΑΙΕΣ: α, β» -> rows « α» and « β», p3 the
// element's position in the list, p4 "..." after the first); a subprogram
// header or call gives its row with the bare name in p1, then one
// Τ_ΠΑΡΑΜΕΤΡΟΣ or Π_ΠΑΡΑΜΕΤΡΟΣ row per parameter. Reports an empty list, a
// missing or invalid subprogram name and a missing or wrong function type.
void BreakLists(Session& s, const StrucRow& row);

// The module table from StrucTable2: every procedure and function with its
// formal parameters and their declared types.
void CreateModuleDetailsStructure(Session& s);

// The execution map: leap1 and leap2 of every block statement's row in
// StrucTable2, the rows the interpreter jumps to (ΑΝ: the next branch head
// and the ΤΕΛΟΣ_ΑΝ; ΓΙΑ and ΟΣΟ: their ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ, which points back;
// ...). Reports a second ΑΛΛΙΩΣ in one ΑΝ and a second ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ in
// one ΕΠΙΛΕΞΕ.
void CreateStructBounds(Session& s);

// Finds the module `name` (accents and case ignored) and copies it into
// s.moduleDetails; false, leaving the record as it was, when there is none.
bool ModuleDetails(Session& s, std::string_view name);

}  // namespace kyps
