#pragma once
// A function's result put into the expression that called it. Pasting the
// value's text would not always read back as the same value (a negative
// number after "^", a real in exponent form, an integral real, a string
// holding an apostrophe), so a number or a string goes in as a literal of
// its own: DEL, a type letter, the value's bytes in hexadecimal, DEL. The
// lexer reads it as a literal of that type with exactly that value; a truth
// value goes in as its word.
//   ValueLiteral("-3", ΑΚΕΡΑΙΕΣ) -> "\x7FI2D33\x7F"
#include <optional>

#include "core/text/codec.h"

namespace kyps {

Text ValueLiteral(std::string_view value, std::string_view type);
// The character a literal starts and ends with.
inline constexpr char ValueLiteralMark()
{
  return '\x7F';
}

struct DecodedLiteral {
  char typeLetter = 0;  // 'I' integer, 'R' real, 'S' string
  Text value;
  size_t length = 0;  // of the literal in the text
};
// The literal that starts at text[at] (a DEL), when it is well formed.
std::optional<DecodedLiteral> ReadValueLiteral(std::string_view text, size_t at);

}  // namespace kyps
