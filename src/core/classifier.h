#pragma once
// The kind of a prepared statement line: the canonical word that opens it
// ("ΑΝ", "ΓΙΑ", "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"), "<--" for an assignment, the empty text
// for a blank line and "## UNKNOWN ##" when no statement is recognised.
#include "text/codec.h"

namespace kyps {

Text CmdType(std::string_view preparedLine);

// The kind of a line that no statement fits.
const Text& UnknownKind();

}  // namespace kyps
