#pragma once
// The type of an operation's result, from its operands' types.
#include "core/text/codec.h"

namespace kyps {

enum class Operator {
  Plus, Minus, Times, Divide, Div, Mod, Power,
  And, Or, Not,
  Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual,
  Unknown,
};

// The operator as written: "+", "div", "Ή", "<=" (ΚΑΙ, Η and ΟΧΙ in any
// letter case, with or without the accent; DIV and MOD in any letter case).
Operator OperatorOf(std::string_view written);

// "+" of two integers is ΑΚΕΡΑΙΕΣ, of an integer and a real ΠΡΑΓΜΑΤΙΚΕΣ, of two
// strings ΧΑΡΑΚΤΗΡΕΣ; "/" of numbers is always ΠΡΑΓΜΑΤΙΚΕΣ; comparisons give
// ΛΟΓΙΚΕΣ; a combination the operator does not take is "Μη έγκυρος τύπος",
// and so is any operation on an operand of that type.
const Text& DerivedType(std::string_view left, std::string_view right, Operator op);
const Text& DerivedType(std::string_view left, std::string_view right, std::string_view op);

}  // namespace kyps
