#pragma once
// Tests on the words and names of a statement.
#include "text/codec.h"
#include "vocabulary.h"  // isInternFunc

namespace kyps {

// A reserved word of ΓΛΩΣΣΑ, whatever its accents and case: "τέλος_αν" is one.
bool isCommand(std::string_view word);

// 0 when the trimmed text is a valid name; otherwise -1 for a blank text, 1
// when it begins with a digit, or the position of its last character that
// cannot be part of a name: "α-β" -> 2, "α+β-γ" -> 4, "1α" -> 1.
int ValidIdent(std::string_view text);
// As ValidIdent, but an array element "Α[ι+1]" is valid too (its indices are not examined).
int ValidVar(std::string_view text);
// 0 when the text is not blank, -1 when it is; the expression itself is examined elsewhere.
int ValidExpr(std::string_view text);

}  // namespace kyps
