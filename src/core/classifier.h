#pragma once
// The kind of a prepared statement line: the canonical word that opens it
// ("ΑΝ", "ΓΙΑ", "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"), "<--" for an assignment, the empty text
// for a blank line and "## UNKNOWN ##" when no statement is recognised.
#include <initializer_list>

#include "text/codec.h"

namespace kyps {

Text CmdType(std::string_view preparedLine);

// The kind of a line that no statement fits.
const Text& UnknownKind();

// The kind is one of these: KindIsOneOf(kind, {CP("ΓΡΑΨΕ"), CP("ΓΡΑΨΕ_")}).
bool KindIsOneOf(std::string_view kind, std::initializer_list<std::string_view> kinds);
// ΑΚΕΡΑΙΕΣ, ΠΡΑΓΜΑΤΙΚΕΣ, ΧΑΡΑΚΤΗΡΕΣ or ΛΟΓΙΚΕΣ: a variable declaration.
bool IsDeclarationKind(std::string_view kind);

}  // namespace kyps
