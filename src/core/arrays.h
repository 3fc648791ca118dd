#pragma once
// Array references: a name followed by indices in square brackets, "Α[1, ι+1]".
#include "session.h"

namespace kyps {

// The text (parentheses around it and blanks left out) is a name followed by
// something in brackets that closes the text: "Α[1]" and "(Α[1])" are, "Α[]",
// "[1]" and "1Α[2]" are not. Only the first "[" and the last "]" are looked
// at, so "Α[1]+Β[2]" is one too.
bool isArray(std::string_view text);
// The indices: "Α[1,2]" -> "1,2".
Text ArrayParams(std::string_view reference);
// The name part, trimmed: "Α [1]" -> "Α"; the whole text trimmed when there is no "[".
Text unArrayed(std::string_view text);
// The same part of the given text, without copying it (for hot lookups).
std::string_view unArrayedView(std::string_view text);

// The text, blanks around it left out, is one variable: a name, or a name
// with one bracketed index list that closes the text. "Α" and "Α[ι+1, 2]"
// are; "Α[1]+Β[2]", "Α[ι] * 2", "(Α)", "Φ(3)" and "5" are not (isArray looks
// only at the first "[" and the last "]", and so takes the first of these).
bool IsVariableReference(std::string_view text);

// The bounds that the current module (s.currentModule) declares for the array
// `name`, as written: "10,20"; empty when it declares none.
Text ArrayDims(const Session& s, std::string_view name);

// An array type as messages show it: ("ΑΚΕΡΑΙΕΣ", "10") -> "Μονοδιάστατος
// πίνακας 10 ΑΚΕΡΑΙΩΝ", ("ΠΡΑΓΜΑΤΙΚΕΣ", "3,4") -> "Πίνακας ΠΡΑΓΜΑΤΙΚΩΝ 3x4".
Text PrettyArray(std::string_view type, std::string_view bounds);

}  // namespace kyps
