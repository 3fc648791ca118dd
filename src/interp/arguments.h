#pragma once
// The arguments of a call, collected in the caller's activation.
#include <span>
#include <vector>

#include "core/session.h"
#include "kept_arguments.h"

namespace kyps {

ArgumentShape ClassifyArgument(std::string_view trimmed);

// Builds the argument list from the argument texts: a name or an element
// gives its variable's value as it is, known or not, and its name as the
// Actual text, spelled as the store spells it; a whole array gives one
// entry per element, in row-major order, marked "#yes#"; an expression is
// evaluated, unless `values` holds its value already (known at its
// place). False when an expression handed a function's call over.
bool CollectArguments(Session& s, std::span<const Text> texts, ArgumentList& out,
                      std::span<const ArgumentValue> values = {});

// The same for the ΚΑΛΕΣΕ of row r, from the texts of its parameter rows as
// they stand; once the list is complete, the rows a function's result was
// put into get their own texts back. The row keeps each text's shape, and
// where a name's variable stood in the activation: while the row there
// bears the variable's name, the store is not searched again.
bool CollectCallArguments(Session& s, int r, ArgumentList& out);

}  // namespace kyps
