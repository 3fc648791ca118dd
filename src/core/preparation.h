#pragma once
// Preparing the program text before every check and run.
#include "session.h"

namespace kyps {

// The sizes a program may have. Beyond them the check refuses the program
// (`CheckProgramSize`) rather than work for minutes: the indentation of a
// line grows with its depth, so the re-indented text would grow with the
// square of the depth, and a line's preparation with the square of its length.
constexpr int kMaxNestingDepth = 100;     // structures one inside the other
constexpr size_t kMaxLineLength = 10000;  // characters of one line

// Re-indents the editor text in place, two blanks a level, and puts one blank
// on each side of a line's first "<--"; only changed lines are written back.
// Lines deeper than kMaxNestingDepth keep the indentation of that depth.
void IndentCode(Session& s);

// Rebuilds code2 from the editor lines: comments removed, every accepted
// spelling of a keyword in its canonical capitals, and "ΜΕ ΒΗΜΑ 1" added to a
// ΓΙΑ without a step. «για ι από 1 μέχρι 10» -> «ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ ΒΗΜΑ 1»
// A line longer than kMaxLineLength is copied as it is: the check refuses it.
void TransferToCode2(Session& s);

// One line as TransferToCode2 prepares it.
Text PrepareLine(std::string_view line);

}  // namespace kyps
