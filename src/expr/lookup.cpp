#include "lookup.h"

#include <cctype>

#include "core/arrays.h"
#include "core/names.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "core/vocabulary.h"
#include "expr_errors.h"
#include "quick_search.h"
#include "report/markup.h"
#include "trace.h"
#include "values.h"

namespace kyps {
namespace {

constexpr char kDegree = '\xB0';  // "°": an index whose value is not known yet

// The row is an element of the array that the name stands for as a whole.
bool isElementOf(std::string_view rowName, std::string_view name)
{
  // A check looks a name up among every element of every array: the
  // character that follows the name's length, blanks before it aside, tells
  // nearly all of them apart, and the first character most of the rest,
  // without searching the row's name.
  size_t at = 0;
  while (at < rowName.size() && static_cast<unsigned char>(rowName[at]) <= ' ') ++at;
  const size_t after = at + name.size();
  if (after >= rowName.size()) return false;
  if (rowName[after] != '[' && static_cast<unsigned char>(rowName[after]) > ' ') return false;
  if (!name.empty() && normalisedChar(rowName[at]) != normalisedChar(name.front())) return false;
  return rowName.find('[') != std::string_view::npos && SameName(unArrayedView(rowName), name) &&
         isArray(rowName);
}

// A kind that reads as an integer is a variable's.
Text kindOf(const Text& info)
{
  if (!info.empty() &&
      (std::isdigit(static_cast<unsigned char>(info[0])) || info[0] == '-' || info[0] == '+') &&
      TypeOfValue(info) == IntegerType())
    return CP("ΜΕΤΑΒΛΗΤΗ");
  return info;
}

// unParened, then trimmed, without copying: "(Α) " -> "Α".
std::string_view bareName(std::string_view t)
{
  if (t.size() >= 2)
    while (!t.empty() && t.front() == '(' && t.back() == ')')
      t = t.size() == 1 ? std::string_view{} : t.substr(1, t.size() - 2);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  return t;
}

// The store holds singular type words: "ΑΚΕΡΑΙΑ" -> "ΑΚΕΡΑΙΕΣ".
const Text& pluralOf(const Text& type)
{
  constexpr std::string_view kInteger = "\xC1\xCA\xC5\xD1\xC1\xC9\xC1";                // ΑΚΕΡΑΙΑ
  constexpr std::string_view kReal = "\xD0\xD1\xC1\xC3\xCC\xC1\xD4\xC9\xCA\xC7";       // ΠΡΑΓΜΑΤΙΚΗ
  constexpr std::string_view kBoolean = "\xCB\xCF\xC3\xC9\xCA\xC7";                    // ΛΟΓΙΚΗ
  constexpr std::string_view kCharacter = "\xD7\xC1\xD1\xC1\xCA\xD4\xC7\xD1\xC1\xD3";  // ΧΑΡΑΚΤΗΡΑΣ
  const std::string_view t = type;
  if (t == kInteger) return IntegerType();
  if (t == kReal) return RealType();
  if (t == kBoolean) return BooleanType();
  if (t == kCharacter) return StringType();
  return type;
}

void traceResult(Session& s, const char* which, bool found)
{
  if (TraceWanted(s)) Trace(s, "  LookingUp" + Text(which) + " symbol:  " + (found ? "FOUND" : "NOT found"));
}

// The rows are scored: the name (2 when it matches), the module (3 for the
// module being checked, 2 for another, one more for "*", the whole program's)
// and the kind (1 when it is the one asked for or none is asked for). The
// first row from the bottom to score 6 is the symbol; a row of another name
// never is.
bool lookUpCheckTime(Session& s, Tsymrec& sym, const Text& name, bool noValue)
{
  for (size_t i = s.SymTable1.size(); i-- > 0;) {
    const Tsymrec& row = s.SymTable1[i];
    const bool sameName = SameName(row.Name, name);
    const bool wholeArray = !sameName && isElementOf(row.Name, name);
    if (!sameName && !wholeArray) continue;
    const Text kind = kindOf(row.Info);
    int score = 2;
    score += SameName(row.Module, sym.Module) ? 3 : 2;
    if (row.Module == "*") score += 1;
    if (sym.Info.empty() || kind == sym.Info) score += 1;
    if (score != 6) continue;
    sym.Line = row.Line;
    sym.Name = row.Name;
    if (wholeArray)
      sym.Type = PrettyArray(row.Type, ArrayParams(row.Name));
    else
      sym.Type = row.Type;
    if (noValue || wholeArray)
      sym.Value.clear();
    else
      sym.Value = row.Value;
    sym.Module = row.Module;
    sym.Info = kind;
    return true;
  }
  return false;
}

void reportUninitialised(Session& s, const Text& name, int position, int length)
{
  ReportExprError(s, s.parse.offset + position, length,
                  CP("Μη-αρχικοποιημένη μεταβλητή ") + CodeFont() + '"' + HtmlEscape(name) + "\".",
                  CP("Επιχειρήθηκε η χρήση του περιεχομένου της μεταβλητής, χωρίς πρώτα να έχει εκχωρηθεί "
                     "σε αυτήν κάποια τιμή. "),
                  CP("Σε μια μεταβλητή μπορεί να αποθηκευτεί κάποια τιμή είτε με τον τελεστή εκχώρησης "
                     "(&lt;--), είτε με την εντολή ΔΙΑΒΑΣΕ."));
}

// The run-time store row of a name in the running activation, through its
// quick index; the name's own row, or an array's last element for the array
// as a whole.
struct StoreMatch {
  const StoreRow* row = nullptr;
  bool wholeArray = false;
};

StoreMatch matchInStore(const Session& s, std::string_view name)
{
  if (s.currentActivation < 1 || s.currentActivation > static_cast<int>(s.quickIndex.size())) return {};
  char buffer[64];  // names are short: normalise without building a text
  Text longName;
  std::string_view key;
  if (name.size() <= sizeof buffer) {
    for (size_t i = 0; i < name.size(); ++i) buffer[i] = normalisedChar(name[i]);
    key = std::string_view(buffer, name.size());
  } else {
    longName = Normalised(name);
    key = longName;
  }
  const TQuickSymArr& index = s.quickIndex[static_cast<size_t>(s.currentActivation) - 1];
  const QuickHit hit = BinSearch(index, key);
  const int row = hit.index < 0     ? -1
                  : hit.inArrayList ? hit.index
                                    : index.names[static_cast<size_t>(hit.index)].row;
  if (row < 0 || row >= static_cast<int>(s.symtable2.size())) return {};
  const StoreRow& r = s.symtable2[static_cast<size_t>(row)];
  // The name list holds every row's own name, normalised: a hit there is the row.
  if (!hit.inArrayList || SameName(r.Name, name)) return {&r, false};
  if (isElementOf(r.Name, name)) return {&r, true};
  return {};
}

// What reading a matched row means: the trace line, and the message for a
// variable that has no value yet (unless only its type is wanted, or the name
// is a call).
void readingRow(Session& s, const StoreMatch& m, bool noValue, int position, int length)
{
  traceResult(s, "2", true);
  const bool unassigned = !m.wholeArray && !noValue && m.row->Value.empty();
  if (unassigned && !s.parse.noUninitialisedCheck &&
      NextNoSpaceChar(s.parse.expression, position + length) != '(')
    reportUninitialised(s, m.row->Name, position, length);
}

void traceLookingUp(Session& s, std::string_view name, const Text& module)
{
  if (TraceWanted(s))
    Trace(s, "  LookingUp" + Text(s.run.ExecActive ? "2" : "1") + " symbol:  #" + Text(name) + "# in #" +
                 module + "#");
}

}  // namespace

bool LookUpSymbol(Session& s, Tsymrec& sym, int position, int length)
{
  Text name(bareName(sym.Name));
  bool noValue = false;
  for (char& c : name) {
    if (c == kDegree) {
      c = '1';
      noValue = true;
    }
  }
  sym.Module = s.currentModule;
  traceLookingUp(s, name, sym.Module);
  if (isInternFunc(name)) return true;
  if (!s.run.ExecActive) {
    const bool found = lookUpCheckTime(s, sym, name, noValue);
    traceResult(s, "1", found);
    return found;
  }
  const StoreMatch m = matchInStore(s, name);
  if (!m.row) {
    traceResult(s, "2", false);
    return false;
  }
  const StoreRow& r = *m.row;
  sym.Name = r.Name;
  if (m.wholeArray)
    sym.Type = PrettyArray(pluralOf(r.Type), ArrayParams(r.Name));
  else
    sym.Type = pluralOf(r.Type);
  if (noValue || m.wholeArray)
    sym.Value.clear();
  else
    sym.Value = r.Value;
  sym.Module = r.Module;
  readingRow(s, m, noValue, position, length);
  return true;
}

bool LookUpName(Session& s, std::string_view name, int position, int length, Text& type, Text& value)
{
  if (!s.run.ExecActive || s.parse.constantsOnly || name.find(kDegree) != std::string_view::npos ||
      bareName(name).size() != name.size()) {
    Tsymrec sym;
    sym.Name = name;
    if (s.parse.constantsOnly) sym.Info = CP("ΣΤΑΘΕΡΑ");
    if (!LookUpSymbol(s, sym, position, length)) return false;
    type = sym.Type;
    value = sym.Value;
    return true;
  }
  traceLookingUp(s, name, s.currentModule);
  // A built-in function's name is never a variable's (the checks refuse it),
  // so the store, which every name of every evaluation goes to, comes first.
  const StoreMatch m = matchInStore(s, name);
  if (!m.row && isInternFunc(name)) {
    type.clear();
    value.clear();
    return true;
  }
  if (!m.row) {
    traceResult(s, "2", false);
    return false;
  }
  if (m.wholeArray)
    type = PrettyArray(pluralOf(m.row->Type), ArrayParams(m.row->Name));
  else
    type = pluralOf(m.row->Type);
  if (m.wholeArray)
    value.clear();
  else
    value = m.row->Value;
  readingRow(s, m, false, position, length);
  return true;
}

const StoreRow* FindScalarInStore(const Session& s, std::string_view name)
{
  const StoreMatch m = matchInStore(s, name);
  return m.wholeArray ? nullptr : m.row;
}

const StoreRow* FindArrayInStore(const Session& s, std::string_view name)
{
  const StoreMatch m = matchInStore(s, name);
  return m.wholeArray ? m.row : nullptr;
}

const Text& PluralStoreType(const Text& type)
{
  return pluralOf(type);
}

}  // namespace kyps
