#pragma once
// Comma lists of statements and calls, split at their top level only: a comma
// inside a string constant, parentheses or brackets does not separate items.
#include "text/codec.h"

namespace kyps {

// "Α[1,2], f(3,4), 'x,y'" has 3 items; a blank list has none.
int ParamsNum(std::string_view list);
// Item n (1-based) as written, blanks included: item 2 above is " f(3,4)".
Text Param(std::string_view list, int n);
// Position of the comma before item n; 0 for item 1.
int ParamPos(std::string_view list, int n);

}  // namespace kyps
