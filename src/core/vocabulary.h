#pragma once
// The words of ΓΛΩΣΣΑ: reserved words, their accepted spellings, the built-in
// functions and the inflection of type names.
#include <span>

#include "text/codec.h"

namespace kyps {

struct KeywordVariant {
  Text spelling;   // capitals, as matched against upper-cased text
  Text canonical;
};

std::span<const Text> ReservedWords();              // the 44 reserved words, in order
std::span<const KeywordVariant> KeywordVariants();  // the 106 spellings, in order
std::span<const Text> BuiltinFunctionNames();       // ΣΥΝ, ΗΜ, ΕΦ, Τ_Ρ, Α_Μ, Α_Τ, Ε, ΛΟΓ

// One of the built-in functions, in any letter case but with no accent: "ημ", not "ήμ".
bool isInternFunc(std::string_view word);

// Type names: "ΑΚΕΡΑΙΕΣ" -> "ΑΚΕΡΑΙΑ" and back, and the genitive "ΑΚΕΡΑΙΩΝ";
// any other text is returned as it is. "ΧΑΡΑΚΤΗΡΕΣ" stays plural in singular().
Text singular(std::string_view type);
Text plural(std::string_view type);
Text Geniki(std::string_view type);

// "ΑΝ" -> "ΤΕΛΟΣ_ΑΝ", "ΓΙΑ" and "ΟΣΟ" -> "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", ...; empty for other words.
Text MatchingClosure(std::string_view opening);

}  // namespace kyps
