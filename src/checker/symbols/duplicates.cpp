// Names that clash: within one unit (main program, procedure or function),
// a formal parameter its unit does not declare, and across the whole
// program the names of the units themselves.
#include <string>

#include "report/markup.h"
#include "report/reporter.h"
#include "core/arrays.h"
#include "core/classifier.h"
#include "core/text/charclass.h"
#include "symbol_table.h"

namespace kyps {
namespace {

// One name with the row it came from; in pass 1 sort picks the wording of reportRedeclared
// (constant, array or variable), while in checkUnitNames it holds the row's kind so that where()
// can word the unit.
struct Entry {
  Text name;
  int line = 0;
  Text sort;  // "ΜΕΤΑΒΛΗΤΗ", "ΠΙΝΑΚΑΣ", "ΣΤΑΘΕΡΑ"; for the whole program the row's kind
};

// Keeps the order of the entries, so a 1-based position k returned by the index-based helpers maps
// back to entries[k - 1].
std::vector<Text> namesOf(const std::vector<Entry>& entries)
{
  std::vector<Text> names;
  for (const Entry& e : entries) names.push_back(e.name);
  return names;
}

// The three kinds that open a unit: pass 1 starts a new Unit on them and pass 2 collects their
// names.
bool isUnitKind(const Text& kind) { return KindIsOneOf(kind, {CP("ΠΡΟΓΡΑΜΜΑ"), CP("ΔΙΑΔΙΚΑΣΙΑ"), CP("ΣΥΝΑΡΤΗΣΗ")}); }

// The declarations and formal parameters of the unit being walked.
struct Unit {
  // An empty kind means no unit header is open, so rows outside a header-to-ΑΡΧΗ stretch are
  // ignored.
  Text kind, name;
  std::vector<Entry> declared, params;
};

// "... μέσα στο ΠΡΟΓΡΑΜΜΑ "Τ" (γραμμή 3)."
void reportRedeclared(Session& s, const Unit& u, const Entry& first, const Entry& second)
{
  // The unit's kind takes "στο" for ΠΡΟΓΡΑΜΜΑ and "στη" otherwise; when the first declaration was
  // a constant or an array, " ως ΣΤΑΘΕΡΑ" or " ως πίνακας" goes before it.
  Text place = u.kind == CP("ΠΡΟΓΡΑΜΜΑ") ? CP(" μέσα στο ") : CP(" μέσα στη ");
  if (first.sort == CP("ΣΤΑΘΕΡΑ")) place = CP(" ως ") + KeywordText(CP("ΣΤΑΘΕΡΑ")) + place;
  else if (first.sort == CP("ΠΙΝΑΚΑΣ")) place = CP(" ως πίνακας") + place;
  // The error stands on the later declaration's line and cites the line of the earlier one.
  CreateError(s, second.line, 0, 0,
              CP("Το όνομα ") + CodeName(unArrayed(second.name)) + CP(" έχει ξαναδηλωθεί") + place + KeywordFont() +
                  u.kind + CodeFont() + " \"" + HtmlEscape(u.name) + '"' + TextFont() + CP(" (γραμμή ") +
                  std::to_string(first.line) + ").",
              {},
              CP("Το ίδιο όνομα σταθεράς/μεταβλητής δεν επιτρέπεται να δηλωθεί πάνω από μία φορά στο ίδιο "
                 "πρόγραμμα (ή υποπρόγραμμα)."));
}

void checkUnit(Session& s, const Unit& u)
{
  const std::vector<Text> declared = namesOf(u.declared);
  const int declaredCount = static_cast<int>(declared.size());
  // A first position of 0 means no two names clash; otherwise both positions are 1-based and index
  // u.declared.
  if (const DuplicatePair d = CheckArrayForDuplicates(declared, declaredCount); d.first > 0)
    reportRedeclared(s, u, u.declared[d.first - 1], u.declared[d.second - 1]);
  const std::vector<Text> params = namesOf(u.params);
  // Declared names include constants, so a constant of the parameter's name also counts as its
  // declaration.
  const int k = CheckForUndeclaredParameters(params, static_cast<int>(params.size()), declared, declaredCount);
  if (k == 0) return;
  CreateError(s, u.params[k - 1].line, 0, 0,
              CP("Δεν δηλώθηκε η παράμετρος ") + CodeName(params[k - 1]) + CP(" της ") + u.kind + CP("Σ ") +
                  CodeName(u.name) + ".");
}

// Pass 1: every unit on its own, tested when its body begins.
void checkUnits(Session& s)
{
  // Collects from a unit's header row up to its ΑΡΧΗ, where it is checked and then cleared; a unit
  // that never reaches ΑΡΧΗ is never checked.
  Unit u;
  for (const StrucRow2& row : s.StrucTable2) {
    const Text kind = row.kind(), name = Trim(row.p1);
    if (isUnitKind(kind)) {
      u = {kind, name, {}, {}};
    } else if (kind == CP("ΑΡΧΗ")) {
      if (!u.kind.empty()) checkUnit(s, u);
      u = {};
    } else if (u.kind.empty()) {
    } else if (IsDeclarationKind(kind)) {
      // A '[' marks an array; its name keeps the brackets here, and the comparisons strip them.
      u.declared.push_back({name, row.Line, name.find('[') != Text::npos ? CP("ΠΙΝΑΚΑΣ") : CP("ΜΕΤΑΒΛΗΤΗ")});
    } else if (kind == CP("Τ_ΠΑΡΑΜΕΤΡΟΣ")) {
      u.params.push_back({name, row.Line, {}});
    } else if (kind == "=") {
      // Example: «ΔΙΑΔΙΚΑΣΙΑ Π(α)» with «ΑΚΕΡΑΙΕΣ: Α» gives params {α} and declared {Α}, which
      // compare equal, so nothing is reported.
      u.declared.push_back({unArrayed(name), row.Line, CP("ΣΤΑΘΕΡΑ")});
    }
  }
}

// "στο ΠΡΟΓΡΑΜΜΑ", "σε ΔΙΑΔΙΚΑΣΙΑ"
Text where(const Entry& unit)
{
  // Takes the unit's kind held in sort, giving "στο ΠΡΟΓΡΑΜΜΑ" or "σε ΣΥΝΑΡΤΗΣΗ".
  return (unit.sort == CP("ΠΡΟΓΡΑΜΜΑ") ? CP("στο ") : CP("σε ")) + unit.sort;
}

// Passes 2 and 3: the units' names against each other and against every other name.
void checkUnitNames(Session& s)
{
  // Collects every unit and every declared name, parameter and constant of the whole program, each
  // name without its array part.
  std::vector<Entry> names, units;
  for (const StrucRow2& row : s.StrucTable2) {
    const Text kind = row.kind();
    Entry e{unArrayed(row.p1), row.Line, kind};
    if (isUnitKind(kind)) units.push_back(std::move(e));
    else if (IsDeclarationKind(kind) || kind == CP("Τ_ΠΑΡΑΜΕΤΡΟΣ") || kind == "=") names.push_back(std::move(e));
  }
  // Each pair is visited once, with k before j; the error goes on the later unit and the earlier
  // one is underlined. Three units of one name give the pairs (1,2), (1,3) and (2,3).
  for (size_t k = 0; k < units.size(); ++k) {
    for (size_t j = k + 1; j < units.size(); ++j) {
      if (!SameName(units[k].name, units[j].name)) continue;
      UnderlineWholeLine(s, units[k].line);
      CreateError(s, units[j].line, 0, 0,
                  CP("Το όνομα ") + CodeName(units[j].name) + CP(" έχει ήδη δοθεί ") + where(units[k]) +
                      CP(" (γραμμή ") + std::to_string(units[k].line) + ").",
                  {},
                  CP("Το όνομα του κύριου προγράμματος αλλά και των υποπρογραμμάτων δεν επιτρέπεται να "
                     "χρησιμοποιηθούν πάνω από μία φορά."));
    }
  }
  for (const Entry& name : names) {
    for (const Entry& unit : units) {
      if (!SameName(name.name, unit.name)) continue;
      UnderlineWholeLine(s, unit.line);
      // A name on the unit's own line comes from that unit's header, for example «ΣΥΝΑΡΤΗΣΗ Φ(Φ)»,
      // so the parameter wording is used; any other line gets the variable wording.
      if (name.line != unit.line) {
        CreateError(s, name.line, 0, 0,
                    CP("Το όνομα ") + CodeName(name.name) + CP(" έχει δοθεί και ") + where(unit) + CP(" (γραμμή ") +
                        std::to_string(unit.line) + ").",
                    {},
                    CP("Μια μεταβλητή δεν επιτρέπεται να έχει το ίδιο όνομα με το κύριο πρόγραμμα ή με κάποιο "
                       "υποπρόγραμμα."));
      } else {
        CreateError(s, name.line, 0, 0,
                    CP("Το όνομα ") + CodeName(name.name) + CP(" έχει δοθεί και στη ") + unit.sort + ".", {},
                    CP("Μια παράμετρος δεν επιτρέπεται να έχει το ίδιο όνομα με το κύριο πρόγραμμα ή με κάποιο "
                       "υποπρόγραμμα."));
      }
    }
  }
}

}  // namespace

DuplicatePair CheckArrayForDuplicates(const std::vector<Text>& names, int count)
{
  // Only the first `count` names are compared, pairwise in order. Example: {"Α[5]", "β", "α"}
  // gives {1, 3}.
  const int n = std::min(count, static_cast<int>(names.size()));
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (SameName(unArrayedView(names[i - 1]), unArrayedView(names[j - 1]))) return {i, j};
  return {};
}

// Names compare as everywhere else, without accents and case: a parameter
// «α» is declared by «Α».
int CheckForUndeclaredParameters(const std::vector<Text>& params, int paramCount, const std::vector<Text>& declared,
                                 int declaredCount)
{
  // Parameters are trimmed and declared names lose their array part before comparing. Example:
  // params {α, β} with declared {Α[10]} gives 2; no parameters gives 0.
  const int n = std::min(paramCount, static_cast<int>(params.size()));
  const int m = std::min(declaredCount, static_cast<int>(declared.size()));
  for (int i = 1; i <= n; ++i) {
    bool found = false;
    for (int j = 1; j <= m && !found; ++j) found = SameName(unArrayedView(declared[j - 1]), Trim(params[i - 1]));
    if (!found) return i;
  }
  return 0;
}

void CheckForDuplicateIdentifiers(Session& s)
{
  // Each unit is checked on its own first, then the unit names are checked across the whole
  // program.
  checkUnits(s);
  checkUnitNames(s);
}

}  // namespace kyps
