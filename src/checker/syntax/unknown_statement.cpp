/*
 * Handles a line given to UnknownStatement. Inside ΣΤΑΘΕΡΕΣ, a line with an unquoted '=' is stored
 * in the row as a constant definition, and only its name and its value's presence are checked. Any
 * other line is kept whole in p1 and reported once. A keyword typed with a blank or hyphen gets a
 * report naming the keyword meant. Text after a lone keyword is reported next. Otherwise the
 * report is "unknown statement", with a hint for a small-letter keyword or a foreign assignment
 * sign where one applies.
 */
#include "check_syntax.h"
#include "checker/common_texts.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "core/arrays.h"
#include "core/names.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "text_after_keyword.h"

namespace kyps {
namespace {

// A keyword typed with a blank or a hyphen where its underscore belongs.
struct Misspelling {
  // The spelling as the pupil wrote it, matched as a prefix of the squeezed line.
  const char* typed;
  const char* meant;
  // Shown as the report's hint.
  const char* hint;
};

// Searched in order, and the first entry whose `typed` prefixes the line wins.
constexpr Misspelling kMisspellings[] = {
    {"ΤΕΛΟΣ ΑΝ", "ΤΕΛΟΣ_ΑΝ", "Στην εντολή ΤΕΛΟΣ_ΑΝ είναι απαραίτητη η κάτω παύλα."},
    {"ΑΛΛΙΩΣ ΑΝ", "ΑΛΛΙΩΣ_ΑΝ", "Στην εντολή ΑΛΛΙΩΣ_ΑΝ είναι απαραίτητη η κάτω παύλα."},
    {"ΤΕΛΟΣ ΕΠΑΝΑΛΗΨΗΣ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", "Στην εντολή ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ είναι απαραίτητη η κάτω παύλα."},
    {"ΤΕΛΟΣ ΕΠΙΛΟΓΩΝ", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "Στην εντολή ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ είναι απαραίτητη η κάτω παύλα."},
    {"ΑΡΧΗ ΕΠΑΝΑΛΗΨΗΣ", "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "Στην εντολή ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ είναι απαραίτητη η κάτω παύλα."},
    {"ΜΕΧΡΙΣ ΟΤΟΥ", "ΜΕΧΡΙΣ_ΟΤΟΥ", "Στην εντολή ΜΕΧΡΙΣ_ΟΤΟΥ είναι απαραίτητη η κάτω παύλα."},
    {"ΤΕΛΟΣ ΔΙΑΔΙΚΑΣΙΑΣ", "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", "Στην εντολή ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ είναι απαραίτητη η κάτω παύλα."},
    {"ΤΕΛΟΣ ΣΥΝΑΡΤΗΣΗΣ", "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "Στην εντολή ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ είναι απαραίτητη η κάτω παύλα."},
    {"ΤΕΛΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "Στην εντολή ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ είναι απαραίτητη η κάτω παύλα."},
    {"ΤΕΛΟΣ-ΑΝ", "ΤΕΛΟΣ_ΑΝ", "Στην εντολή ΤΕΛΟΣ_ΑΝ είναι απαραίτητη η κάτω παύλα."},
    {"ΑΛΛΙΩΣ-ΑΝ", "ΑΛΛΙΩΣ_ΑΝ", "Στην εντολή ΑΛΛΙΩΣ_ΑΝ πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."},
    {"ΤΕΛΟΣ-ΕΠΑΝΑΛΗΨΗΣ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", "Στην εντολή ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."},
    {"ΤΕΛΟΣ-ΕΠΙΛΟΓΩΝ", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "Στην εντολή ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."},
    {"ΑΡΧΗ-ΕΠΑΝΑΛΗΨΗΣ", "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "Στην εντολή ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."},
    {"ΜΕΧΡΙΣ-ΟΤΟΥ", "ΜΕΧΡΙΣ_ΟΤΟΥ", "Στην εντολή ΜΕΧΡΙΣ_ΟΤΟΥ είναι πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."},
    {"ΤΕΛΟΣ-ΔΙΑΔΙΚΑΣΙΑΣ", "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ", "Στην εντολή ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."},
    {"ΤΕΛΟΣ-ΣΥΝΑΡΤΗΣΗΣ", "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "Στην εντολή ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."},
    {"ΤΕΛΟΣ-ΠΡΟΓΡΑΜΜΑΤΟΣ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "Στην εντολή ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."},
};

// name = value, inside ΣΤΑΘΕΡΕΣ
void constantDefinition(Session& s, int lineIndex, size_t equals, StrucRow& row)
{
  const Text& line = s.code2[lineIndex];
  // Cmd "=" marks the row as a constant definition. p1 and p2 are kept untrimmed so that
  // LeadingBlanks can place the name's column.
  row.Cmd = "=";
  row.p1 = line.substr(0, equals);
  row.p2 = line.substr(equals + 1);
  const Text name = Trim(row.p1);
  // A plain, valid name only needs a value after it; the value itself is not examined here.
  if (!isArray(name) && ValidVar(name) == 0) {
    if (Trim(row.p2).empty()) CreateError(s, lineIndex + 1, 0, 0, CP("Αναμενόταν έκφραση."));
    return;
  }
  // With no name, everything before '=' is highlighted. For "  = 5", equals is 2, so columns 1 to
  // 2 are marked.
  if (name.empty()) {
    CreateError(s, lineIndex + 1, 1, static_cast<int>(equals), CP("Αναμενόταν όνομα σταθεράς."));
    return;
  }
  // An array element or an invalid name is highlighted at its own column. For "  Α[1] = 3" that is
  // column 3.
  CreateError(s, lineIndex + 1, LeadingBlanks(row.p1) + 1, static_cast<int>(name.size()),
              CP("Το ") + CodeName(name) + CP(" δεν είναι έγκυρο όνομα σταθεράς."), {}, ValidNamesHint());
}

// "τέλος αν": a keyword of the table above in small letters, which the
// preparation leaves as it is because "τέλος" alone is no keyword. `typed` is
// the editor's line, so that the hint quotes it as the pupil wrote it.
Text smallLettersHint(const Text& typed)
{
  // The normalised line is compared with the table, while `typed` keeps the pupil's letters for
  // the quote.
  const Text upper = Normalised(typed);
  for (const Misspelling& m : kMisspellings) {
    const Text written = fromUtf8Literal(m.typed);
    // A word character right after the match means a longer word, so that entry does not apply.
    if (!upper.starts_with(written) || (upper.size() > written.size() && isWordChar(upper[written.size()])))
      continue;
    return CP("Εντοπίστηκε ") + CodeName(typed.substr(0, written.size())) + CP(". Μήπως θέλατε να γράψετε ") +
           KeywordName(fromUtf8Literal(m.meant)) + " ; " + fromUtf8Literal(m.hint);
  }
  return {};
}

// "α := 5", "α <- 5", "α = 5": an assignment in the notation of another language.
Text assignmentHint(const Text& typed)
{
  // Each apostrophe toggles `quoted`, so symbols inside a string literal are skipped.
  bool quoted = false;
  for (size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i], next = i + 1 < typed.size() ? typed[i + 1] : '\0';
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    size_t length = 0;
    // Only the first unquoted operator decides. ":=", "<-" and a lone "=" count as assignments.
    if (c == ':' && next == '=') length = 2;
    else if (c == '<' && next == '-') length = 2;
    else if (c == '=' && next != '=' && next != '<' && next != '>') length = 1;
    else if (c == '<' || c == '>' || c == '=') return {};  // a comparison comes first
    if (length == 0) continue;
    const Text target = Trim(typed.substr(0, i)), value = Trim(typed.substr(i + length));
    // Both sides must be non-empty and the target must be a valid variable. For "α := 5" the hint
    // suggests "α <-- 5".
    if (target.empty() || value.empty() || ValidVar(target) != 0) return {};
    return CP("Η εκχώρηση τιμής γράφεται με το σύμβολο ") + CodeName("<--") + CP(": αντί για ") +
           CodeName(typed) + CP(" γράψτε ") + CodeName(target + " <-- " + value) + ".";
  }
  return {};
}

void diagnose(Session& s, int lineIndex)
{
  // Runs of blanks are squeezed so that "ΤΕΛΟΣ   ΑΝ" still matches "ΤΕΛΟΣ ΑΝ".
  const Text typed = Trim(SqueezeBlanks(s.code2[lineIndex]));
  for (const Misspelling& m : kMisspellings) {
    if (!typed.starts_with(fromUtf8Literal(m.typed))) continue;
    CreateError(s, lineIndex + 1, 0, 0, CP("Συντακτικό σφάλμα."),
                CP("Εντοπίστηκε ") + KeywordName(fromUtf8Literal(m.typed)) + CP("<br>Μήπως θέλατε να γράψετε ") +
                    KeywordName(fromUtf8Literal(m.meant)) + " ;",
                fromUtf8Literal(m.hint));
    return;
  }
  // Misspelled keywords are checked first, then text after a lone keyword; either one ends the
  // diagnosis with its own report.
  if (ReportTextAfterLoneKeyword(s, lineIndex)) return;
  // The editor line is used here because small-letter text is matched in its normalised form,
  // while the quote keeps the letters as typed.
  Text hint = smallLettersHint(Trim(SqueezeBlanks(s.code[lineIndex])));
  // The assignment hint is tried only when there is no small-letters hint, and the hint may stay
  // empty.
  if (hint.empty()) hint = assignmentHint(typed);
  CreateError(s, lineIndex + 1, 0, 0, CP("Άγνωστη εντολή."), {}, hint);
}

}  // namespace

void UnknownStatement(Session& s, const SyntaxState& state, int lineIndex, StrucRow& row)
{
  const Text& line = s.code2[lineIndex];
  const size_t equals = line.find('=');
  // Only the first '='. inQuotes takes a 1-based position, and an '=' inside a string literal is
  // no definition.
  if (state.inConstants && equals != Text::npos && !inQuotes(line, static_cast<int>(equals) + 1)) {
    constantDefinition(s, lineIndex, equals, row);
    return;
  }
  // The whole line goes into p1, and Cmd is left as the caller gave it.
  row.p1 = line;
  diagnose(s, lineIndex);
}

}  // namespace kyps
