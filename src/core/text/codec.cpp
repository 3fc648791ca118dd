/*
 * Maps each Windows-1253 byte to a code point through kHigh, and maps back through a compile-time
 * index of the Greek block, then a scan of all high bytes, then a list of equivalent code points.
 * toUtf8 expands bytes one character at a time. fromUtf8 reads sequences with readUtf8 and turns
 * each character into one engine byte, recording the line and column of characters that have none.
 * fromUtf8Literal is the strict form that throws, and the CP macro calls it once per literal.
 */
#include "codec.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace kyps {
namespace {

constexpr char32_t kUnassigned = 0;

// Code points of bytes 0x80..0xFF; 0 marks the unassigned codes.
constexpr std::array<char32_t, 128> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0,      0x2030, 0,      0x2039, 0,      0,      0,      0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,       // 98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,  // B8
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,  // C0
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,  // C8
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,  // D0
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,  // D8
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,  // E0
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,  // E8
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,  // F0
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,       // F8
};

constexpr char32_t codePointOf(unsigned char c)
{
  if (c < 0x80) return c;
  const char32_t cp = kHigh[c - 0x80];
  if (cp != kUnassigned) return cp;
  // An unassigned byte still gets its own code point, 0x81 giving U+0081 and 0xAA giving U+F0AA,
  // so byteOf's scan of the high bytes finds it again.
  return c <= 0x9F ? char32_t{c} : 0xF000 + c;
}

// Greek letters and their accents, where nearly every character of a
// program outside ASCII falls, looked up directly.
constexpr char32_t kGreekFirst = 0x0380, kGreekEnd = 0x03D0;
// The index is the code point minus 0x0380, and 0 means no byte, since no high byte is 0.
constexpr auto kGreekBytes = [] {
  std::array<unsigned char, kGreekEnd - kGreekFirst> bytes{};
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char32_t cp = codePointOf(static_cast<unsigned char>(b));
    if (cp >= kGreekFirst && cp < kGreekEnd) bytes[cp - kGreekFirst] = static_cast<unsigned char>(b);
  }
  return bytes;
}();

// Canonical equivalents that Greek keyboards and word processors produce,
// each with the character the code page has for it.
constexpr std::pair<char32_t, char32_t> kEquivalents[] = {
    {0x1F71, 0x03AC}, {0x1F73, 0x03AD}, {0x1F75, 0x03AE}, {0x1F77, 0x03AF},
    {0x1F79, 0x03CC}, {0x1F7B, 0x03CD}, {0x1F7D, 0x03CE}, {0x1FBB, 0x0386},
    {0x1FC9, 0x0388}, {0x1FCB, 0x0389}, {0x1FDB, 0x038A}, {0x1FF9, 0x038C},
    {0x1FEB, 0x038E}, {0x1FFB, 0x038F}, {0x1FD3, 0x0390}, {0x1FE3, 0x03B0},
    {0x0387, 0x00B7}, {0x037E, U';'},
};

// The byte of a code point outside ASCII; false when the code page has none.
bool byteOf(char32_t cp, unsigned char& byte)
{
  if (cp >= kGreekFirst && cp < kGreekEnd && kGreekBytes[cp - kGreekFirst] != 0) {
    byte = kGreekBytes[cp - kGreekFirst];
    return true;
  }
  // Any other code point is found by trying all 128 high bytes, including the U+0080..U+009F and
  // U+F0xx forms of unassigned bytes.
  for (int b = 0x80; b <= 0xFF; ++b) {
    if (codePointOf(static_cast<unsigned char>(b)) == cp) {
      byte = static_cast<unsigned char>(b);
      return true;
    }
  }
  // No target in kEquivalents appears again as a source, so the recursive call ends in the two
  // lookups above; the semicolon's target is below 0x80 and is its own byte.
  for (auto [from, to] : kEquivalents) {
    if (from == cp) {
      if (to < 0x80) byte = static_cast<unsigned char>(to);
      return to < 0x80 || byteOf(to, byte);
    }
  }
  return false;
}

void appendUtf8(std::string& out, char32_t cp)
{
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads one UTF-8 sequence at i; returns its length, 0 when it is malformed.
int readUtf8(std::string_view s, size_t i, char32_t& cp)
{
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx
  // gives 4, while a stray continuation byte or 0xF8 and above gives 0.
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, surrogates and values beyond Unicode: C3 A9 gives 0xE9 and passes,
  // while C0 80 gives 0, which is below the two-byte minimum of 0x80.
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

char32_t toUnicode(unsigned char c)
{
  return codePointOf(c);
}

std::string toUtf8(std::string_view text)
{
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) appendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
  return out;
}

bool isValidUtf8(std::string_view bytes)
{
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const int len = readUtf8(bytes, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

DecodeResult fromUtf8(std::string_view utf8)
{
  DecodeResult r;
  // Reserving the input size is enough, because each character yields one byte except the arrow,
  // whose three UTF-8 bytes become three.
  r.text.reserve(utf8.size());
  int line = 1, column = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0xFFFD;
    int len = readUtf8(utf8, i, cp);
    // A malformed byte is skipped on its own as U+FFFD, which has no byte, so it is also recorded
    // in problems.
    if (len == 0) {
      r.validUtf8 = false;
      len = 1;
      cp = 0xFFFD;
    }
    i += len;
    // Columns count characters, not bytes; after a newline the column restarts at 0, so the next
    // character is column 1.
    ++column;
    if (cp == U'\n') {
      r.text += '\n';
      ++line;
      column = 0;
    } else if (cp < 0x80) {
      r.text += static_cast<char>(cp);
    } else if (cp == 0x2190) {
      r.text += "<--";
    } else if (unsigned char byte = 0; byteOf(cp, byte)) {
      r.text += static_cast<char>(byte);
    } else {
      r.problems.push_back({line, column, cp});
    }
  }
  return r;
}

Text fromUtf8Literal(std::string_view utf8)
{
  DecodeResult r = fromUtf8(utf8);
  if (!r.problems.empty() || !r.validUtf8)
    throw std::logic_error("literal outside Windows-1253");
  return std::move(r.text);
}

}  // namespace kyps
