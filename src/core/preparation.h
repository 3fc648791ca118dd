#pragma once
// Preparing the program text before every check and run.
#include "session.h"

namespace kyps {

// Re-indents the editor text in place, two blanks a level, and puts one blank
// on each side of a line's first "<--"; only changed lines are written back.
void IndentCode(Session& s);

// Rebuilds code2 from the editor lines: comments removed, every accepted
// spelling of a keyword in its canonical capitals, and "ΜΕ ΒΗΜΑ 1" added to a
// ΓΙΑ without a step. «για ι από 1 μέχρι 10» -> «ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ ΒΗΜΑ 1»
void TransferToCode2(Session& s);

// One line as TransferToCode2 prepares it.
Text PrepareLine(std::string_view line);

}  // namespace kyps
