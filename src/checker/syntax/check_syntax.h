#pragma once
// The syntax check of one prepared line: its kind, the shape of its statement
// and the parts that fill its row of StrucTable1.
#include "core/session.h"

namespace kyps {

// What the check carries from line to line during one pass.
struct SyntaxState {
  // Between ΣΤΑΘΕΡΕΣ and the next ΠΡΟΓΡΑΜΜΑ, ΔΙΑΔΙΚΑΣΙΑ, ΣΥΝΑΡΤΗΣΗ,
  // ΜΕΤΑΒΛΗΤΕΣ or ΑΡΧΗ, where «name = value» defines a constant.
  bool inConstants = false;
};

// Examines line lineIndex (0-based) of code2 and returns its row with Cmd and
// p1..p4 filled (Line is the caller's); reports the first error of the line.
StrucRow CheckSyntax(Session& s, SyntaxState& state, int lineIndex);

// The part of CheckSyntax for a line that no statement kind fits: a constant
// definition inside ΣΤΑΘΕΡΕΣ, or an error, with a diagnosis of a keyword
// typed with a blank or a hyphen for its underscore when it finds one, of text
// after a keyword that stands alone, or a hint for an assignment written in
// another notation or a keyword in small letters.
void UnknownStatement(Session& s, const SyntaxState& state, int lineIndex, StrucRow& row);

}  // namespace kyps
