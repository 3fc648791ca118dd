#pragma once
// The outcome of the last expression evaluation (ParseExpr): every caller
// reads it right after the call, since the next evaluation overwrites it.
#include "../text/codec.h"

namespace kyps {

struct ParseResult {
  Text alpha;  // canonical text of the expression: "Α+1", "Α ΚΑΙ Β"
  Text typos;  // plural type word, "Μη έγκυρος τύπος" when none can be derived
  Text value;  // typed text value; empty when not known
  // The texts of an error met while watch expressions are evaluated (outside
  // that mode an error abandons the command instead).
  Text message, detail, hint;
  int start = 0;   // 1-based position of the expression's first character
  int spaces = 0;  // blanks outside string constants inside the expression
};

}  // namespace kyps
