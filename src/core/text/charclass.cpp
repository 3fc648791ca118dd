/*
 * Builds three 256-entry byte tables at compile time (word characters, capitals, accent-free
 * forms) and answers each query by indexing them with the byte read as unsigned, so bytes above
 * 0x7F index 128..255 and never go negative. The text forms copy their input and map each byte
 * through the same tables. Names are compared in the capitals of their accent-free forms. Trimming
 * treats every byte up to 0x20 as blank, while LeadingBlanks counts only blanks and tabs.
 */
#include "charclass.h"

#include <array>

namespace kyps {
namespace {

constexpr std::array<bool, 256> makeWordChars()
{
  std::array<bool, 256> w{};
  for (int c = '0'; c <= '9'; ++c) w[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) w[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) w[c] = true;
  w['_'] = true;
  // Above ASCII, only the bytes set here count as word characters; every other high byte stays
  // false.
  w[0xA2] = true;
  for (int c = 0xB8; c <= 0xBA; ++c) w[c] = true;
  w[0xBC] = true;
  for (int c = 0xBE; c <= 0xFE; ++c) w[c] = true;
  return w;
}
constexpr auto kWordChars = makeWordChars();

constexpr std::array<unsigned char, 256> makeUpper()
{
  std::array<unsigned char, 256> u{};
  for (int c = 0; c < 256; ++c) u[c] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c) u[c] = static_cast<unsigned char>(c - 0x20);
  for (int c = 0xE1; c <= 0xF9; ++c) u[c] = static_cast<unsigned char>(c - 0x20);  // α..ω
  // The loop above would send 0xF2 to 0xD2, a code codec.h lists as unassigned, so this entry is
  // set again after the loop.
  u[0xF2] = 0xD3;  // ς -> Σ
  u[0xDC] = 0xA2;  // ά
  u[0xDD] = 0xB8;  // έ
  u[0xDE] = 0xB9;  // ή
  u[0xDF] = 0xBA;  // ί
  u[0xFC] = 0xBC;  // ό
  u[0xFD] = 0xBE;  // ύ
  u[0xFE] = 0xBF;  // ώ
  u[0xFA] = 0xDA;  // ϊ
  u[0xFB] = 0xDB;  // ϋ
  return u;
}
constexpr auto kUpper = makeUpper();

constexpr std::array<unsigned char, 256> makeAtono()
{
  std::array<unsigned char, 256> a{};
  for (int c = 0; c < 256; ++c) a[c] = static_cast<unsigned char>(c);
  a[0xA2] = 0xC1; a[0xB8] = 0xC5; a[0xB9] = 0xC7; a[0xBA] = 0xC9; a[0xBC] = 0xCF;
  a[0xBE] = 0xD5; a[0xBF] = 0xD9; a[0xC0] = 0xE9; a[0xDC] = 0xE1; a[0xDD] = 0xE5;
  a[0xDE] = 0xE7; a[0xDF] = 0xE9; a[0xE0] = 0xF5; a[0xFA] = 0xE9; a[0xFB] = 0xF5;
  a[0xFC] = 0xEF; a[0xFD] = 0xF5; a[0xFE] = 0xF9;
  return a;
}
constexpr auto kAtono = makeAtono();

template <class F>
Text mapChars(std::string_view text, F f)
{
  Text out(text);
  for (char& c : out) c = f(c);
  return out;
}

bool isTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

bool isWordChar(unsigned char c) { return kWordChars[c]; }

char upperChar(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }
Text Upper(std::string_view text) { return mapChars(text, upperChar); }

char atonoChar(char c) { return static_cast<char>(kAtono[static_cast<unsigned char>(c)]); }
Text Atono(std::string_view text) { return mapChars(text, atonoChar); }

// Accents go first, then case: byte 0xDC becomes 0xE1 through kAtono and then 0xC1 through kUpper,
// the same byte its capital 0xA2 reaches.
char normalisedChar(char c) { return upperChar(atonoChar(c)); }

Text Normalised(std::string_view text) { return mapChars(text, normalisedChar); }

bool SameName(std::string_view a, std::string_view b)
{
  // Both mappings turn one byte into one byte, so texts of different lengths never have equal
  // normalised forms.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (normalisedChar(a[i]) != normalisedChar(b[i])) return false;
  return true;
}

Text TrimLeft(std::string_view text)
{
  size_t b = 0;
  while (b < text.size() && isTrimmed(text[b])) ++b;
  return Text(text.substr(b));
}

Text TrimRight(std::string_view text)
{
  size_t e = text.size();
  while (e > 0 && isTrimmed(text[e - 1])) --e;
  return Text(text.substr(0, e));
}

std::string_view TrimmedView(std::string_view text)
{
  size_t b = 0, e = text.size();
  while (e > 0 && isTrimmed(text[e - 1])) --e;
  while (b < e && isTrimmed(text[b])) ++b;
  return text.substr(b, e - b);
}

Text Trim(std::string_view text) { return Text(TrimmedView(text)); }

int LeadingBlanks(std::string_view text)
{
  int n = 0;
  while (n < static_cast<int>(text.size()) && (text[n] == ' ' || text[n] == '\t')) ++n;
  return n;
}

}  // namespace kyps
