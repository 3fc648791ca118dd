#pragma once
// The keyword pattern matcher of the statement syntax check.
#include <array>

#include "core/session.h"

namespace kyps {

// Up to 8 elements: keywords ("ΤΟΤΕ", "ΜΕ ΒΗΜΑ", ":"), the placeholders
// VarSlot() and ExprSlot(), and empty elements at the end.
using Pattern = std::array<Text, 8>;

const Text& VarSlot();   // "##var##": a variable stands here
const Text& ExprSlot();  // "##expr##": an expression stands here

// Matches a prepared line against a pattern, comparing accent-stripped
// capitals, and replaces each placeholder by the text that stands in its
// place: everything between the keywords around it, blanks included. Returns
// 0, or for the first failing element e (1-based): e when the keyword is
// missing, 10 + t when an earlier keyword t comes after keyword e, 20 + e for
// a missing variable, 30 + e for an invalid one, 40 + e for a missing
// expression. Runs of blanks inside the line count as one blank, so
// "ΜΕ   ΒΗΜΑ" is found as "ΜΕ ΒΗΜΑ". On success, when the pattern ends with a
// keyword and `end` is given, *end is the position just past that keyword.
int Match(std::string_view line, Pattern& pattern, int* end = nullptr);

// Reports the failure `code` of Match on line lineIndex (0-based).
void CreateMatchError(Session& s, int lineIndex, const Pattern& pattern, int code);

}  // namespace kyps
