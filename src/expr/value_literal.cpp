#include "value_literal.h"

#include "values.h"

namespace kyps {
namespace {

// DEL: above the blank, so that trimming keeps it, and no character of a
// name, a number or an operator, so that it stands apart from what is around.
constexpr char kOpen = ValueLiteralMark();
constexpr char kClose = ValueLiteralMark();
constexpr char kHex[] = "0123456789ABCDEF";

int hexDigit(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Text ValueLiteral(std::string_view value, std::string_view type)
{
  char letter = 0;
  switch (KindOf(type)) {
    case Kind::Integer: letter = 'I'; break;
    case Kind::Real: letter = 'R'; break;
    case Kind::String: letter = 'S'; break;
    default: return Text(value);
  }
  Text out;
  out.reserve(value.size() * 2 + 3);
  out += kOpen;
  out += letter;
  for (unsigned char c : value) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  out += kClose;
  return out;
}

std::optional<DecodedLiteral> ReadValueLiteral(std::string_view text, size_t at)
{
  if (at + 2 >= text.size() || text[at] != kOpen) return std::nullopt;
  DecodedLiteral d;
  d.typeLetter = text[at + 1];
  if (d.typeLetter != 'I' && d.typeLetter != 'R' && d.typeLetter != 'S') return std::nullopt;
  size_t i = at + 2;
  for (; i + 1 < text.size() && text[i] != kClose; i += 2) {
    const int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    d.value += static_cast<char>(high * 16 + low);
  }
  if (i >= text.size() || text[i] != kClose) return std::nullopt;
  d.length = i + 1 - at;
  return d;
}

}  // namespace kyps
