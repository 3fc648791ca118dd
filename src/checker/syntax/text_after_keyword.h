#pragma once
// Text written after a keyword that must end its line ("ΑΝ α > 1 ΤΟΤΕ ΓΡΑΨΕ α",
// "ΑΛΛΙΩΣ ΓΡΑΨΕ α"): a pupil's statement that would otherwise be thrown away
// or misread.
#include "core/session.h"

namespace kyps {

// Reports what follows `keyword` on line lineIndex (0-based) of code2, from
// position `after` (1-based, just past the keyword) on; returns false, and
// reports nothing, when only blanks follow.
bool ReportTextAfterKeyword(Session& s, int lineIndex, std::string_view keyword, int after);

// Reports a line that opens with a keyword that must stand alone (ΑΡΧΗ,
// ΑΛΛΙΩΣ, ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ, a closing word other than those of modules, ...)
// and goes on with more text; returns false when the line is not one.
bool ReportTextAfterLoneKeyword(Session& s, int lineIndex);

}  // namespace kyps
