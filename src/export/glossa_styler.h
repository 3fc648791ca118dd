#pragma once
// The colouring of ΓΛΩΣΣΑ text, line by line: every character of a line gets
// a token class, and each class has one look. The program editor and the web
// page of a program both draw from these runs.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text/codec.h"

namespace kyps {

enum class TokenClass : std::uint8_t { Other, Comment, String, Keyword, Symbol, Number, WebAddress };
inline constexpr int kTokenClassCount = 7;

// A stretch of one line in one class: 0-based start and length in characters
// (bytes of the Windows-1253 line). The runs of a line cover it in order, and
// two neighbours never share a class.
struct TokenRun {
  int start = 0;
  int length = 0;
  TokenClass token = TokenClass::Other;
  bool operator==(const TokenRun&) const = default;
};

// Lines are independent: a comment or string constant ends with its line.
std::vector<TokenRun> StyleLine(std::string_view line);

// A word of the coloured keyword list, whatever its case and final sigma:
// "ΤΕΛΟΣ_ΑΝ", "τέλος_αν", "τελος_αν" are, "ΑΛΗΘΗΣ" is not.
bool IsStyledKeyword(std::string_view word);

// Colours are 0xRRGGBB.
struct Look {
  std::uint32_t color = 0x000000;
  std::uint32_t background = 0xFFFFFF;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Look&) const = default;
};
Look LookOf(TokenClass token);

// The text of a web address as a browser opens it: "www.x.gr" -> "http://www.x.gr".
Text WebAddressTarget(std::string_view address);

}  // namespace kyps
