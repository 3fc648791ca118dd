#pragma once
// The arguments of a call, collected in the caller's activation.
#include <vector>

#include "core/session.h"

namespace kyps {

// What an argument is, read from its structure rather than its look: a
// name ("α", a whole array "Α", a constant), an element ("Α[ι+1]", whose
// bracket opened after the name closes the text), or an expression
// ("Α[1] + Α[2]", "(α)", "ΑΛΗΘΗΣ", "5").
enum class ArgumentShape { Name, Element, Expression };
ArgumentShape ClassifyArgument(std::string_view trimmed);

// Builds the argument list from the argument texts: a name or an element
// gives its variable's value as it is, known or not, and its name as the
// Actual text, spelled as the store spells it; a whole array gives one
// entry per element, in row-major order, marked "#yes#"; an expression is
// evaluated, unless `values` holds its value already (non-empty at its
// place). False when an expression handed a function's call over.
bool CollectArguments(Session& s, const std::vector<std::string_view>& texts, ArgumentList& out,
                      std::span<const Text> values = {});

}  // namespace kyps
