#pragma once
// Typed text values: every value travels as a text beside a type word.
//   integer  "-12", "007"           real     "3.5", "1E20", "1.5E-5"
//   string   "'abc'", "''"          boolean  "ΑΛΗΘΗΣ", "ΨΕΥΔΗΣ"
// An empty text is a value that is not known (at check time, for instance).
#include <cstdint>

#include "core/text/codec.h"

namespace kyps {

// The type words; InvalidType is what a phrase gets when no type can be derived.
const Text& IntegerType();  // "ΑΚΕΡΑΙΕΣ"
const Text& RealType();     // "ΠΡΑΓΜΑΤΙΚΕΣ"
const Text& StringType();   // "ΧΑΡΑΚΤΗΡΕΣ"
const Text& BooleanType();  // "ΛΟΓΙΚΕΣ"
const Text& InvalidType();  // "Μη έγκυρος τύπος"

enum class Kind { Integer, Real, String, Boolean, Other };
Kind KindOf(std::string_view type);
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

// Numbers are read by one strict grammar: an optional sign, digits, optionally
// "." and digits, optionally "E", an optional sign and digits; no blanks,
// no "inf", "nan" or hexadecimal.
struct RealRead {
  enum Status { Ok, NotANumber, TooLarge } status = NotANumber;
  double value = 0;  // a number too small to represent reads as 0
};
RealRead ReadReal(std::string_view text);

// The real format: at most 15 significant digits, no trailing zeros, plain
// notation from 0.0001 up to 10^15 and "1E15", "1.5E-5", "-2.5E20" beyond;
// -0 prints as "0". The value must be finite.
void AppendReal(Text& out, double value);
Text FormatReal(double value);
void AppendInteger(Text& out, std::int64_t value);

}  // namespace kyps
