#pragma once
// The type of an operation's result, from its operands' types.
#include "core/text/codec.h"

namespace kyps {

// "+" of two integers is ΑΚΕΡΑΙΕΣ, of an integer and a real ΠΡΑΓΜΑΤΙΚΕΣ, of two
// strings ΧΑΡΑΚΤΗΡΕΣ; "/" of numbers is always ΠΡΑΓΜΑΤΙΚΕΣ; comparisons give
// ΛΟΓΙΚΕΣ; a combination the operator does not take is "Μη έγκυρος τύπος".
// The operator is given as written ("div", "Ή", "^").
const Text& DerivedType(std::string_view left, std::string_view right, std::string_view op);

}  // namespace kyps
