#pragma once
// A closer look at a line whose expression has a syntax error.
#include "core/session.h"

namespace kyps {

// Looks in editor line lineIndex + 1 (comment left out) for a likely cause: a
// double quote, a typographic apostrophe or a no-break space where an
// apostrophe or blank was meant, a tonos sign, an unclosed apostrophe,
// unbalanced parentheses or brackets. Reports what it finds (while watch
// expressions are evaluated every finding is recorded); returns how many.
int DetailedErrorCheck(Session& s, int lineIndex);

// A comparison written as other languages write it ("!=", "=>", "=<", "==")
// outside string constants: a hint naming what was written and the operator
// meant; empty when the text has none.
Text OperatorSlipHint(std::string_view text);

// The error position that the parser's message carries after "# " (a message
// "... #12" gives 12); -1 when there is none or it lies beyond the input.
int ParserErrorPos(std::string_view parserMessage, std::string_view input);

}  // namespace kyps
