#pragma once
// The checks of the program's block structure, run after the structure
// tables are built, in this order.
#include "core/session.h"

namespace kyps {

// The main program has its ΠΡΟΓΡΑΜΜΑ, ΑΡΧΗ and ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ; their rows
// go to s.mainRows.
void CheckForMissingMajorStatements(Session& s);

// Every ΑΝ, ΕΠΙΛΕΞΕ, ΓΙΑ, ΟΣΟ and ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ of StrucTable2 rows firstRow
// to lastRow is closed by its own closing word, and every branch word stands
// in the structure it belongs to.
void CheckForUnproperClosings(Session& s, int firstRow, int lastRow);

// After the main program: every procedure and function has its ΑΡΧΗ and is
// closed, and its body passes CheckForUnproperClosings.
void CheckForUnProperClosingsInSubs(Session& s);

// Every statement stands in the section where it belongs (header, constants,
// variables, body) of the main program or of a module, and the modules follow
// the one main program.
void CheckForUnproperStructure(Session& s);

// No element of a declaration, ΓΡΑΨΕ, ΔΙΑΒΑΣΕ or ΠΕΡΙΠΤΩΣΗ list and no
// parameter of a header or call is empty.
void CheckForMissingListElements(Session& s);

}  // namespace kyps
