#pragma once
// The last check: every statement's expressions are evaluated and their
// types must fit the statement.
#include "core/session.h"

namespace kyps {

// Assignments, the conditions of ΑΝ, ΑΛΛΙΩΣ_ΑΝ, ΟΣΟ and ΜΕΧΡΙΣ_ΟΤΟΥ, the
// selector and cases of ΕΠΙΛΕΞΕ, the counter and values of ΓΙΑ, the targets
// of ΔΙΑΒΑΣΕ, the calls of ΚΑΛΕΣΕ (whose rows get the procedure's header row
// in leap1) and that every function assigns its result. Reports the first
// error and abandons the check.
void CheckForIncompatibilities(Session& s);

}  // namespace kyps
