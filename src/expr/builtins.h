#pragma once
// The eight built-in functions of ΓΛΩΣΣΑ, each of one numeric argument.
#include <optional>

#include "arithmetic.h"
#include "core/text/codec.h"
#include "values.h"

namespace kyps {

// In the order of BuiltinFunctionNames: ΣΥΝ, ΗΜ, ΕΦ, Τ_Ρ, Α_Μ, Α_Τ, Ε, ΛΟΓ.
enum class Builtin { Cos, Sin, Tan, SquareRoot, IntegerPart, Absolute, Exp, Log };

// The function a name stands for, in any letter case: "ημ" -> Sin.
std::optional<Builtin> BuiltinOf(std::string_view name);

// The result type for an argument of the numeric kind `argument`: Α_Μ gives
// ΑΚΕΡΑΙΕΣ, Α_Τ the argument's own type, the others ΠΡΑΓΜΑΤΙΚΕΣ.
const Text& BuiltinResultType(Builtin f, Kind argument);

// The value of f at a known argument of that kind: "Α_Μ" of "-2.7" is "-2",
// "Α_Τ" of the integer "-3" is "3". An argument outside the function's domain
// (Τ_Ρ of a negative number, ΛΟΓ of 0, ΕΦ of a right angle) or a result
// beyond the numbers gives its Domain and no value; so does an argument that
// is not a number (the value's Domain is then NotANumber).
struct BuiltinValue {
  Domain domain = Domain::Ok;
  Text value;
};
BuiltinValue ApplyBuiltin(Builtin f, Kind argument, std::string_view value);

}  // namespace kyps
