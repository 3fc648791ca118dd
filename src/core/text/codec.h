#pragma once
// Conversion between the engine's single-byte Windows-1253 texts and UTF-8.
// Only the front ends and file readers use it: inside the engine every text is
// Windows-1253, one byte per character.
#include <string>
#include <string_view>
#include <vector>

namespace kyps {

using Text = std::string;  // Windows-1253 bytes

// A character of a UTF-8 text that Windows-1253 cannot hold.
struct Unrepresentable {
  int line = 0;         // 1-based
  int column = 0;       // 1-based, in characters
  char32_t codePoint = 0;
};

struct DecodeResult {
  Text text;
  std::vector<Unrepresentable> problems;  // each left out of text
  bool validUtf8 = true;
};

// Every byte has a character: the unassigned codes 81, 88, 8A, 8C-90, 98, 9A,
// 9C-9F map to the C1 controls U+0081.. and AA, D2, FF to U+F0AA, U+F0D2, U+F0FF,
// so that text -> UTF-8 -> text gives back the same bytes.
std::string toUtf8(std::string_view cp1253);
char32_t toUnicode(unsigned char c);

// The arrow U+2190 becomes "<--"; Greek letters with oxia become their tonos
// forms; any other character outside the code page is reported, not replaced.
DecodeResult fromUtf8(std::string_view utf8);

// For literals in the source code, which hold only representable characters.
Text fromUtf8Literal(std::string_view utf8);

bool isValidUtf8(std::string_view bytes);

}  // namespace kyps

// An engine text for a UTF-8 literal of the source code, converted once per call site.
#define CP(literal)                                                              \
  ([]() -> const ::kyps::Text& {                                                 \
    static const ::kyps::Text converted = ::kyps::fromUtf8Literal(literal);      \
    return converted;                                                            \
  }())
