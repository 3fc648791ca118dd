#pragma once
// Character classes and case of the Windows-1253 code page.
#include "codec.h"

namespace kyps {

// Letters, digits and the underscore: the characters a word (name or keyword) is made of.
bool isWordChar(unsigned char c);
inline bool isWordChar(char c) { return isWordChar(static_cast<unsigned char>(c)); }

// Small letters become capitals, accented small vowels accented capitals
// ("ά" -> "Ά"), final "ς" becomes "Σ"; "ΐ" and "ΰ" have no capital.
char upperChar(char c);
Text Upper(std::string_view text);

// The 18 accented letters replaced by their plain forms ("Άλλο ΐ" -> "Αλλο ι").
char atonoChar(char c);
Text Atono(std::string_view text);

// Accent-stripped capitals: the form in which names are compared.
Text Normalised(std::string_view text);
char normalisedChar(char c);
// Normalised(a) == Normalised(b), without building either.
bool SameName(std::string_view a, std::string_view b);

// Removes every character up to the blank (0x20) from both ends.
Text Trim(std::string_view text);
std::string_view TrimmedView(std::string_view text);  // the same, without a copy
Text TrimLeft(std::string_view text);
Text TrimRight(std::string_view text);
// Number of blanks and tabs before the first other character: "  α" -> 2.
int LeadingBlanks(std::string_view text);

}  // namespace kyps
