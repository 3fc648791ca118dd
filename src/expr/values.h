#pragma once
// Typed text values: every value travels as a text beside a type word.
//   integer  "-12", "007"           real     "3.5", "1E20", "1.5E-5"
//   string   "'abc'", "''"          boolean  "ΑΛΗΘΗΣ", "ΨΕΥΔΗΣ"
// An empty text is a value that is not known (at check time, for instance).
#include <cstdint>
#include <optional>

#include "core/tables/stored_value.h"
#include "core/text/codec.h"
#include "core/text/integer_text.h"

namespace kyps {

// The type words, compared on every operation, spelled out in Windows-1253
// so that the comparisons compile to a few instructions.
inline constexpr std::string_view kIntegerWord = "\xC1\xCA\xC5\xD1\xC1\xC9\xC5\xD3";      // ΑΚΕΡΑΙΕΣ
inline constexpr std::string_view kRealWord = "\xD0\xD1\xC1\xC3\xCC\xC1\xD4\xC9\xCA\xC5\xD3";  // ΠΡΑΓΜΑΤΙΚΕΣ
inline constexpr std::string_view kStringWord = "\xD7\xC1\xD1\xC1\xCA\xD4\xC7\xD1\xC5\xD3";   // ΧΑΡΑΚΤΗΡΕΣ
inline constexpr std::string_view kBooleanWord = "\xCB\xCF\xC3\xC9\xCA\xC5\xD3";              // ΛΟΓΙΚΕΣ
inline constexpr std::string_view kInvalidWord =
    "\xCC\xE7\x20\xDD\xE3\xEA\xF5\xF1\xEF\xF2\x20\xF4\xFD\xF0\xEF\xF2";  // Μη έγκυρος τύπος
inline constexpr std::string_view kTrueWord = "\xC1\xCB\xC7\xC8\xC7\xD3";   // ΑΛΗΘΗΣ
inline constexpr std::string_view kFalseWord = "\xD8\xC5\xD5\xC4\xC7\xD3";  // ΨΕΥΔΗΣ

// The same words as texts; InvalidType is what a phrase gets when no type can be derived.
const Text& IntegerType();
const Text& RealType();
const Text& StringType();
const Text& BooleanType();
const Text& InvalidType();

enum class Kind { Integer, Real, String, Boolean, Invalid, Other };
inline Kind KindOf(std::string_view type)
{
  switch (type.size()) {  // the words differ in length
    case kBooleanWord.size(): return type == kBooleanWord ? Kind::Boolean : Kind::Other;
    case kIntegerWord.size(): return type == kIntegerWord ? Kind::Integer : Kind::Other;
    case kStringWord.size(): return type == kStringWord ? Kind::String : Kind::Other;
    case kRealWord.size(): return type == kRealWord ? Kind::Real : Kind::Other;
    case kInvalidWord.size(): return type == kInvalidWord ? Kind::Invalid : Kind::Other;
    default: return Kind::Other;
  }
}
inline bool isNumeric(Kind k) { return k == Kind::Integer || k == Kind::Real; }

const Text& TrueText();   // "ΑΛΗΘΗΣ"
const Text& FalseText();  // "ΨΕΥΔΗΣ"
// "ΑΛΗΘΗΣ", "ΨΕΥΔΗΣ", "ΑΛΗΘΉΣ", "ΨΕΥΔΉΣ" in any letter case.
bool isBooleanText(std::string_view value);
bool isTrueText(std::string_view value);

// The type a value text denotes: "2.0" -> ΑΚΕΡΑΙΕΣ, "2.5" -> ΠΡΑΓΜΑΤΙΚΕΣ,
// "'x'" -> ΧΑΡΑΚΤΗΡΕΣ, "αληθής" -> ΛΟΓΙΚΕΣ, "" -> "# Κενό #"; a type word is its
// own type; anything else is "Μη έγκυρος τύπος".
Text TypeOfValue(std::string_view value);

// The type a phrase shows even when its type was not filled in: its own type
// when it has a valid one, else a string constant's when its text (outer
// parentheses left out) is one, else the type its value denotes.
Text EffectiveType(std::string_view typos, std::string_view alpha, std::string_view value);

// A function's formal parameter takes an argument of its own type, and a
// real parameter also an integer.
inline bool AcceptsArgument(std::string_view formal, std::string_view argument)
{
  return formal == argument || (formal == kRealWord && argument == kIntegerWord);
}

// The type of an array as a whole, as lookups describe it ("Μονοδιάστατος
// πίνακας 10 ΑΚΕΡΑΙΩΝ", "Πίνακας ΠΡΑΓΜΑΤΙΚΩΝ 3x4"): not one value.
bool IsArrayType(std::string_view type);

// Numbers are read by one strict grammar: an optional sign, digits, optionally
// "." and digits, optionally "E", an optional sign and digits; no blanks,
// no "inf", "nan" or hexadecimal.
struct RealRead {
  enum Status { Ok, NotANumber, TooLarge } status = NotANumber;
  double value = 0;  // a number too small to represent reads as 0
};
RealRead ReadReal(std::string_view text);

// What mystrtoint reads: ReadInteger's way for anything but short digit strings.
std::optional<std::int64_t> ReadIntegerAnyForm(std::string_view text);

// An integer value: decimal digits with an optional sign ("007", "-12"), or
// what mystrtoint reads ("1E3"); nothing when the text is not one or the
// integer does not fit in 64 bits. Most values are short digit strings, read
// here at once, since every operand of every evaluation is read.
inline std::optional<std::int64_t> ReadInteger(std::string_view text)
{
  size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (text.size() > i && text.size() - i <= 18) {
    std::int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
    if (i == text.size()) return text[0] == '-' ? -v : v;
  }
  return ReadIntegerAnyForm(text);
}

// ReadInteger of a stored value, read once per write. A flag and an out
// parameter rather than an optional: this is read for every operand of a
// loop, and an optional copied out of here stalled on its own stores.
inline bool StoredInteger(const StoredValue& value, std::int64_t& out)
{
  if (value.reading() == StoredValue::Reading::Unread) value.keepReading(ReadInteger(value.text()));
  out = value.integer();
  return value.reading() == StoredValue::Reading::Integer;
}

// The real format: at most 15 significant digits, no trailing zeros, plain
// notation from 0.0001 up to 10^15 and "1E15", "1.5E-5", "-2.5E20" beyond;
// -0 prints as "0". The value must be finite.
void AppendReal(Text& out, double value);
Text FormatReal(double value);
void AppendInteger(Text& out, std::int64_t value);


// How two values of comparable types order, as the comparison operators see
// them: numbers by value (two integers exactly), strings by the characters
// between their apostrophes in code-page order, truth values equal (0) or
// not (1). unreadable is 1 or 2 when the left or right operand is of a
// numeric type but its text is not a number (a value typed in by hand).
struct ValueOrder {
  int order = 0;
  int unreadable = 0;
};
ValueOrder CompareValues(std::string_view leftValue, std::string_view leftType, std::string_view rightValue,
                         std::string_view rightType);

}  // namespace kyps
