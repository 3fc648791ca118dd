#pragma once
// Scanning helpers over program text. Positions are 1-based, as the checker's
// messages count columns; none of these functions keeps state.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "codec.h"

namespace kyps {

// The word occurs as a whole word outside string constants ("ΑΝ" in "x ΑΝ y").
bool Whole(std::string_view word, std::string_view text);
// Position of the first whole-word occurrence, 0 when none. An occurrence that
// ends the text is accepted even inside an unclosed constant ("Β" in "'Α Β" is 4).
int WholeAnsiPos(std::string_view word, std::string_view text);

// An odd number of apostrophes stands before position p.
bool inQuotes(std::string_view text, int p);
// Depth of ( ) or [ ] outside constants before position p; -1 once it goes negative.
int inParens(std::string_view text, int p);
int inBrackets(std::string_view text, int p);

bool isStringConst(std::string_view text);
Text unQuoted(std::string_view text);
// "((x))" -> "x"; the removed pair is not checked to match: "(α)+(β)" -> "α)+(β".
Text unParened(std::string_view text);

// "Α <-- 'a b' + Β" -> "Α<--'a b'+Β"
Text UnSpaced(std::string_view text);
int SpacesIn(std::string_view text, int from, int to);
// Every run of blanks and tabs outside string constants becomes one blank, so
// that two-word keywords read the same however they are spaced:
// "ΜΕ   ΒΗΜΑ 'a  b'" -> "ΜΕ ΒΗΜΑ 'a  b'". When origins is given it receives, for
// each character of the result, its 1-based position in the text.
Text SqueezeBlanks(std::string_view text, std::vector<int>* origins = nullptr);
// The first non-blank character at or after p, '\0' at the end of the text.
char NextNoSpaceChar(std::string_view text, int p);

// 1-based index among the first count entries, 0 when absent; PosInArray ignores case.
int PosInArray(std::string_view text, std::span<const Text> table, int count);
int PosInArrayCased(std::string_view text, std::span<const Text> table, int count);

// A decimal 64-bit integer; a text with "E" is read as a real and truncated
// ("1E3" -> 1000). Nothing when the text is not a number or does not fit.
std::optional<std::int64_t> mystrtoint(std::string_view text);

// "1..5" is a range with left "1" and right "5".
struct Area {
  Text left, right;
};
std::optional<Area> isArea(std::string_view text);

}  // namespace kyps
