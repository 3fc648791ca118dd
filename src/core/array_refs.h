#pragma once
// Names and array references as statements write them: "Α[1, ι+1]".
#include "text/codec.h"

namespace kyps {

// 0 for a valid name; -1 for a blank text, 1 when it starts with a digit,
// otherwise the position of the last character that cannot be in a name
// ("α+β-γ" gives 4).
int ValidIdent(std::string_view text);

// A name followed by indexes in brackets that end the text: "Α[1]", "(Α[1])";
// not "Α[]", "[1]" or "1Α[2]".
bool isArray(std::string_view text);
// The indexes of a reference, "1,2" for "Α[1,2]".
Text ArrayParams(std::string_view reference);
// The name part, trimmed: "Α" for "Α [1]" and for "Α".
Text unArrayed(std::string_view text);
// The same part of the given text, without copying it.
std::string_view unArrayedView(std::string_view text);

// An array type in words: ("ΑΚΕΡΑΙΕΣ", "10") -> "Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ",
// ("ΠΡΑΓΜΑΤΙΚΕΣ", "3,4") -> "Πίνακας ΠΡΑΓΜΑΤΙΚΩΝ 3x4".
Text PrettyArray(std::string_view type, std::string_view bounds);

}  // namespace kyps
