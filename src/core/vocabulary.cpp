/*
 * Builds the word tables of the language from UTF-8 literals and answers lookups over them. Each
 * table is converted with fromUtf8Literal once, on first use, into a function-local static.
 * Keyword spelling groups become spelling-to-canonical pairs. The type-name inflections and block
 * closures are short pair lists searched in order by exact comparison. Returned spans view those
 * statics, so they stay valid for the rest of the program.
 */
#include "vocabulary.h"

#include <array>
#include <vector>

#include "text/charclass.h"

namespace kyps {
namespace {

// Keeps the literal order, which the spans of ReservedWords and BuiltinFunctionNames hand out
// unchanged.
std::vector<Text> convertAll(std::initializer_list<const char*> words)
{
  std::vector<Text> out;
  for (const char* w : words) out.push_back(fromUtf8Literal(w));
  return out;
}

// Canonical word, then its spellings in table order (plain spelling first).
const std::initializer_list<std::initializer_list<const char*>> kVariantGroups = {
    {"ΠΡΟΓΡΑΜΜΑ", "ΠΡΟΓΡΑΜΜΑ", "ΠΡΌΓΡΑΜΜΑ"},
    {"ΣΤΑΘΕΡΕΣ", "ΣΤΑΘΕΡΕΣ", "ΣΤΑΘΕΡΈΣ"},
    {"ΜΕΤΑΒΛΗΤΕΣ", "ΜΕΤΑΒΛΗΤΕΣ", "ΜΕΤΑΒΛΗΤΈΣ"},
    {"ΑΚΕΡΑΙΕΣ", "ΑΚΕΡΑΙΕΣ", "ΑΚΈΡΑΙΕΣ"},
    {"ΠΡΑΓΜΑΤΙΚΕΣ", "ΠΡΑΓΜΑΤΙΚΕΣ", "ΠΡΑΓΜΑΤΙΚΈΣ"},
    {"ΧΑΡΑΚΤΗΡΕΣ", "ΧΑΡΑΚΤΗΡΕΣ", "ΧΑΡΑΚΤΉΡΕΣ"},
    {"ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΈΣ"},
    {"ΑΡΧΗ", "ΑΡΧΗ", "ΑΡΧΉ"},
    {"ΓΡΑΨΕ", "ΓΡΑΨΕ", "ΓΡΆΨΕ"},
    {"ΓΡΑΨΕ_", "ΓΡΑΨΕ_", "ΓΡΆΨΕ_"},
    {"ΔΙΑΒΑΣΕ", "ΔΙΑΒΑΣΕ", "ΔΙΆΒΑΣΕ"},
    {"ΑΝ", "ΑΝ", "ΆΝ"},
    {"ΤΟΤΕ", "ΤΟΤΕ", "ΤΌΤΕ"},
    {"ΑΛΛΙΩΣ", "ΑΛΛΙΩΣ", "ΑΛΛΙΏΣ"},
    {"ΑΛΛΙΩΣ_ΑΝ", "ΑΛΛΙΩΣ_ΑΝ", "ΑΛΛΙΏΣ_ΑΝ", "ΑΛΛΙΏΣ_ΆΝ", "ΑΛΛΙΩΣ_ΆΝ"},
    {"ΤΕΛΟΣ_ΑΝ", "ΤΕΛΟΣ_ΑΝ", "ΤΈΛΟΣ_ΑΝ", "ΤΈΛΟΣ_ΆΝ", "ΤΕΛΟΣ_ΆΝ"},
    {"ΕΠΙΛΕΞΕ", "ΕΠΙΛΕΞΕ", "ΕΠΊΛΕΞΕ"},
    {"ΠΕΡΙΠΤΩΣΗ", "ΠΕΡΙΠΤΩΣΗ", "ΠΕΡΊΠΤΩΣΗ"},
    {"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "ΤΈΛΟΣ_ΕΠΙΛΟΓΏΝ", "ΤΈΛΟΣ_ΕΠΙΛΟΓΩΝ", "ΤΕΛΟΣ_ΕΠΙΛΟΓΏΝ"},
    {"ΓΙΑ", "ΓΙΑ", "ΓΙΆ"},
    {"ΑΠΟ", "ΑΠΟ", "ΑΠΌ"},
    {"ΜΕ", "ΜΕ", "ΜΈ"},
    {"ΜΕΧΡΙ", "ΜΕΧΡΙ", "ΜΈΧΡΙ"},
    {"ΒΗΜΑ", "ΒΗΜΑ", "ΒΉΜΑ"},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", "ΤΈΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", "ΤΈΛΟΣ_ΕΠΑΝΆΛΗΨΗΣ",
     "ΤΕΛΟΣ_ΕΠΑΝΆΛΗΨΗΣ"},
    {"ΟΣΟ", "ΟΣΟ", "ΌΣΟ"},
    {"ΕΠΑΝΑΛΑΒΕ", "ΕΠΑΝΑΛΑΒΕ", "ΕΠΑΝΆΛΑΒΕ"},
    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "ΑΡΧΉ_ΕΠΑΝΑΛΗΨΗΣ", "ΑΡΧΉ_ΕΠΑΝΆΛΗΨΗΣ",
     "ΑΡΧΗ_ΕΠΑΝΆΛΗΨΗΣ"},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ", "ΜΕΧΡΙΣ_ΟΤΟΥ", "ΜΈΧΡΙΣ_ΟΤΟΥ", "ΜΈΧΡΙΣ_ΌΤΟΥ", "ΜΕΧΡΙΣ_ΌΤΟΥ"},
    {"ΔΙΑΔΙΚΑΣΙΑ", "ΔΙΑΔΙΚΑΣΙΑ", "ΔΙΑΔΙΚΑΣΊΑ"},
    {"ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", "ΤΈΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", "ΤΈΛΟΣ_ΔΙΑΔΙΚΑΣΊΑΣ",
     "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΊΑΣ"},
    {"ΚΑΛΕΣΕ", "ΚΑΛΕΣΕ", "ΚΆΛΕΣΕ"},
    {"ΣΥΝΑΡΤΗΣΗ", "ΣΥΝΑΡΤΗΣΗ", "ΣΥΝΆΡΤΗΣΗ"},
    {"ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "ΤΈΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "ΤΈΛΟΣ_ΣΥΝΆΡΤΗΣΗΣ",
     "ΤΕΛΟΣ_ΣΥΝΆΡΤΗΣΗΣ"},
    {"ΑΚΕΡΑΙΑ", "ΑΚΕΡΑΙΑ", "ΑΚΈΡΑΙΑ"},
    {"ΠΡΑΓΜΑΤΙΚΗ", "ΠΡΑΓΜΑΤΙΚΗ", "ΠΡΑΓΜΑΤΙΚΉ"},
    {"ΧΑΡΑΚΤΗΡΑΣ", "ΧΑΡΑΚΤΗΡΑΣ", "ΧΑΡΑΚΤΉΡΑΣ"},
    {"ΛΟΓΙΚΗ", "ΛΟΓΙΚΗ", "ΛΟΓΙΚΉ"},
    {"ΟΧΙ", "ΟΧΙ", "ΌΧΙ"},
    {"ΚΑΙ", "ΚΑΙ", "ΚΑΊ"},
    {"Η", "Η", "Ή"},
    {"ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "ΤΕΛΟΣ_ΠΡΟΓΡΆΜΜΑΤΟΣ", "ΤΈΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
     "ΤΈΛΟΣ_ΠΡΟΓΡΆΜΜΑΤΟΣ"},
    {"ΑΛΗΘΗΣ", "ΑΛΗΘΗΣ", "ΑΛΗΘΉΣ"},
    {"ΨΕΥΔΗΣ", "ΨΕΥΔΗΣ", "ΨΕΥΔΉΣ"},
};

const std::vector<KeywordVariant>& variantTable()
{
  // The lambda runs once, on the first call, with the thread-safe initialisation C++ gives
  // function-local statics; later calls share the same vector.
  static const auto table = [] {
    std::vector<KeywordVariant> t;
    for (const auto& group : kVariantGroups) {
      // The group's first entry serves only as the canonical word. The plain spelling repeated
      // second is still kept, so it maps to itself: the ΑΝ group gives (ΑΝ, ΑΝ) and (ΆΝ, ΑΝ).
      const Text canonical = fromUtf8Literal(*group.begin());
      for (auto it = group.begin() + 1; it != group.end(); ++it)
        t.push_back({fromUtf8Literal(*it), canonical});
    }
    return t;
  }();
  return table;
}

using WordMap = std::vector<std::pair<Text, Text>>;

WordMap convertPairs(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
  WordMap out;
  for (auto [from, to] : pairs) out.emplace_back(fromUtf8Literal(from), fromUtf8Literal(to));
  return out;
}

// Linear scan with exact, case-sensitive comparison; the first matching pair wins, and a word with
// no pair comes back unchanged.
Text lookUp(std::string_view word, const WordMap& map)
{
  for (const auto& [from, to] : map)
    if (word == from) return to;
  return Text(word);
}

}  // namespace

std::span<const Text> ReservedWords()
{
  static const auto words = convertAll({
      "ΠΡΟΓΡΑΜΜΑ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "ΣΤΑΘΕΡΕΣ", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ",
      "ΠΡΑΓΜΑΤΙΚΕΣ", "ΧΑΡΑΚΤΗΡΕΣ", "ΛΟΓΙΚΕΣ", "ΑΡΧΗ", "ΓΡΑΨΕ", "ΓΡΑΨΕ_", "ΔΙΑΒΑΣΕ",
      "ΑΝ", "ΤΟΤΕ", "ΑΛΛΙΩΣ", "ΑΛΛΙΩΣ_ΑΝ", "ΤΕΛΟΣ_ΑΝ", "ΕΠΙΛΕΞΕ", "ΠΕΡΙΠΤΩΣΗ",
      "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "ΓΙΑ", "ΑΠΟ", "ΜΕ", "ΜΕΧΡΙ", "ΒΗΜΑ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", "ΟΣΟ",
      "ΕΠΑΝΑΛΑΒΕ", "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "ΜΕΧΡΙΣ_ΟΤΟΥ", "ΔΙΑΔΙΚΑΣΙΑ", "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ",
      "ΚΑΛΕΣΕ", "ΣΥΝΑΡΤΗΣΗ", "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "ΑΚΕΡΑΙΑ", "ΠΡΑΓΜΑΤΙΚΗ", "ΧΑΡΑΚΤΗΡΑΣ",
      "ΛΟΓΙΚΗ", "ΟΧΙ", "ΚΑΙ", "Η", "ΑΛΗΘΗΣ", "ΨΕΥΔΗΣ",
  });
  return words;
}

std::span<const KeywordVariant> KeywordVariants() { return variantTable(); }

std::span<const Text> BuiltinFunctionNames()
{
  static const auto names = convertAll({"ΣΥΝ", "ΗΜ", "ΕΦ", "Τ_Ρ", "Α_Μ", "Α_Τ", "Ε", "ΛΟΓ"});
  return names;
}

bool isInternFunc(std::string_view word)
{
  // The empty check also guards word[0] below; anything longer than the longest name fails before
  // any comparison.
  if (word.empty() || word.size() > 3) return false;  // the longest, "Τ_Ρ", has three letters
  const char first = upperChar(word[0]);
  for (const Text& name : BuiltinFunctionNames()) {
    // First character and length are cheap filters. Only a name passing both is compared in full,
    // with the word upper-cased letter by letter: "λογ" matches ΛΟΓ on all three.
    if (name[0] != first) continue;
    if (name.size() != word.size()) continue;
    size_t i = 0;
    while (i < word.size() && upperChar(word[i]) == name[i]) ++i;
    if (i == word.size()) return true;
  }
  return false;
}

Text singular(std::string_view type)
{
  // A singular input is no key and is returned as it is, so singular("ΑΚΕΡΑΙΑ") is "ΑΚΕΡΑΙΑ".
  static const WordMap map = convertPairs({{"ΠΡΑΓΜΑΤΙΚΕΣ", "ΠΡΑΓΜΑΤΙΚΗ"}, {"ΑΚΕΡΑΙΕΣ", "ΑΚΕΡΑΙΑ"}, {"ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΗ"}});
  return lookUp(type, map);
}

Text plural(std::string_view type)
{
  static const WordMap map = convertPairs({{"ΠΡΑΓΜΑΤΙΚΗ", "ΠΡΑΓΜΑΤΙΚΕΣ"}, {"ΑΚΕΡΑΙΑ", "ΑΚΕΡΑΙΕΣ"},
                       {"ΛΟΓΙΚΗ", "ΛΟΓΙΚΕΣ"}, {"ΧΑΡΑΚΤΗΡΑΣ", "ΧΑΡΑΚΤΗΡΕΣ"}});
  return lookUp(type, map);
}

Text Geniki(std::string_view type)
{
  // Keys are plurals only, so Geniki("ΑΚΕΡΑΙΑ") returns "ΑΚΕΡΑΙΑ"; a singular name needs plural()
  // first to reach "ΑΚΕΡΑΙΩΝ".
  static const WordMap map = convertPairs({{"ΠΡΑΓΜΑΤΙΚΕΣ", "ΠΡΑΓΜΑΤΙΚΩΝ"}, {"ΑΚΕΡΑΙΕΣ", "ΑΚΕΡΑΙΩΝ"},
                       {"ΛΟΓΙΚΕΣ", "ΛΟΓΙΚΩΝ"}, {"ΧΑΡΑΚΤΗΡΕΣ", "ΧΑΡΑΚΤΗΡΩΝ"}});
  return lookUp(type, map);
}

Text MatchingClosure(std::string_view opening)
{
  static const WordMap map = convertPairs({{"ΑΝ", "ΤΕΛΟΣ_ΑΝ"}, {"ΕΠΙΛΕΞΕ", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"},
                                        {"ΓΙΑ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"}, {"ΟΣΟ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"},
                                        {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "ΜΕΧΡΙΣ_ΟΤΟΥ"}});
  const Text closing = lookUp(opening, map);
  // lookUp returning the input itself means no pair was found: "ΤΕΛΟΣ_ΑΝ" is no key, comes back
  // equal to opening and gives empty. Matching is exact, so "αν" and "ΆΝ" give empty too.
  return closing == opening ? Text{} : closing;
}

}  // namespace kyps
