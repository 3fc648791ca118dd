#pragma once
// Values that come from outside the program (the keyboard, the data text,
// an edit of the variables table) are stored in the form the evaluator
// itself writes: "05" is 5, "ψευδής" is ΨΕΥΔΗΣ, "2.50" is 2.5, a string gets
// its apostrophes. Integers are digits only and fit in 64 bits: "5.0",
// "1E3" and 99999999999999999999 are not integers.
#include <optional>

#include "core/text/codec.h"

namespace kyps {

// The type (plural word) a trimmed text has as input: ΑΚΕΡΑΙΕΣ, ΠΡΑΓΜΑΤΙΚΕΣ
// (any other number that is a real), ΛΟΓΙΚΕΣ, or ΧΑΡΑΚΤΗΡΕΣ for anything
// else, a real too large included.
Text InputTypeOf(std::string_view trimmed);

// The value to store for a variable of type `type` (plural word), or
// nothing when the text is not one: a string is the text as given (not
// trimmed) between apostrophes, and may not be empty; an integer is
// accepted by a real variable.
std::optional<Text> AcceptedValue(std::string_view text, std::string_view type);

// The balloon hint that tells why a text was refused for the variable
// `designator` of type `type`: nothing typed, or a value of another type.
struct Refusal {
  Text title, text;  // the text's lines separated by "\n"
  int icon = 0;
};
Refusal RefusalOf(std::string_view designator, std::string_view type, std::string_view text);

}  // namespace kyps
