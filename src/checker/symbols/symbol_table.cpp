/*
 * Builds SymTable1 in one walk over StrucTable2. A unit row records the unit and sets
 * s.currentModule, so every declaration and constant after it is tagged with that unit, while the
 * unit's own row gets the Module "*". Declarations are checked as names; an array's sizes are
 * evaluated with ParseExpr and the array expands into one row per element through
 * GenerateArrayElements. The builder keeps a running count of array elements for the whole program
 * against kMaxArrayElements. Constants are evaluated with ParseExpr, and their type and value are
 * stored.
 */
#include "symbol_table.h"

#include <string>

#include "checker/common_texts.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "core/arrays.h"
#include "core/classifier.h"
#include "core/lists.h"
#include "core/names.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "core/vocabulary.h"
#include "expr/parse_expr.h"
#include "expr/values.h"

namespace kyps {
namespace {

int length(std::string_view text) { return static_cast<int>(text.size()); }

// Gives 0 when the cell holds no integer, for example an empty p3.
int numberIn(const Text& cell)
{
  const auto n = mystrtoint(Trim(cell));
  return n ? static_cast<int>(*n) : 0;
}

const Text& variableNamesHint()
{
  return CP("Οι λέξεις που ανήκουν στο συντακτικό της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν ως ονόματα "
            "μεταβλητών.");
}

const Text& constantNamesHint()
{
  return CP("Οι λέξεις που ανήκουν στο συντακτικό της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν ως ονόματα "
            "σταθερών.");
}

class SymbolTableBuilder {
 public:
  explicit SymbolTableBuilder(Session& s) : s_(s) {}

  // Rows of any other kind add nothing to the table.
  void row(const StrucRow2& row)
  {
    const Text kind = row.kind();
    if (KindIsOneOf(kind, {CP("ΠΡΟΓΡΑΜΜΑ"), CP("ΔΙΑΔΙΚΑΣΙΑ"), CP("ΣΥΝΑΡΤΗΣΗ")})) unit(row, kind);
    else if (IsDeclarationKind(kind)) declaration(row, kind);
    else if (kind == "=") constant(row);
  }

 private:
  // ΠΡΟΓΡΑΜΜΑ name, ΔΙΑΔΙΚΑΣΙΑ name, ΣΥΝΑΡΤΗΣΗ name: seen from the whole program.
  void unit(const StrucRow2& row, const Text& kind)
  {
    Tsymrec r;
    r.Line = row.Line;
    r.Name = Trim(row.p1);
    // Only a function carries a type, taken from p2.
    if (kind == CP("ΣΥΝΑΡΤΗΣΗ")) r.Type = row.p2;
    r.Module = "*";
    r.Info = kind;
    s_.currentModule = r.Name;
    s_.SymTable1.push_back(std::move(r));
  }

  // ΑΚΕΡΑΙΕΣ: name   (one row of the list; p3 is where it stands after the colon)
  void declaration(const StrucRow2& row, const Text& kind)
  {
    const Text name = Trim(row.p1);
    // A 1-based column with one position per character. Example: «ΑΚΕΡΑΙΕΣ: α» with p3 "0" and p1
    // " α" gives 8 + 0 + 1 + 2 = 11, the position of α.
    const int column = length(row.Cmd) + numberIn(row.p3) + LeadingBlanks(row.p1) + 2;
    if (name.empty()) {
      CreateError(s_, row.Line, numberIn(row.p3) + length(row.Cmd) + 1, length(row.p1) + 2,
                  CP("Αναμενόταν όνομα μεταβλητής."));
      return;
    }
    // An invalid name adds no row.
    if (!IsVariableReference(name)) {
      CreateError(s_, row.Line, column, length(name),
                  "To " + CodeName(name) + CP(" δεν είναι έγκυρο όνομα μεταβλητής.") + CompareTableEnd(), {},
                  ValidNamesHint());
      return;
    }
    const bool array = name.back() == ']';
    const Text word = unArrayed(name);
    // Reserved words and built-in functions are tested on the name part, so «ΑΝ[3]» is caught as
    // well.
    if (isCommand(word))
      CreateError(s_, row.Line, column, length(word),
                  CP("Τo ") + KeywordText(word) + CP(" είναι δεσμευμένη λέξη της ΓΛΩΣΣΑΣ."), {}, variableNamesHint());
    if (isInternFunc(word))
      CreateError(s_, row.Line, column, length(word),
                  "To " + KeywordText(word) + CP(" είναι ενσωματωμένη συνάρτηση της ΓΛΩΣΣΑΣ."), {},
                  variableNamesHint());
    Tsymrec r;
    r.Line = row.Line;
    r.Name = name;
    r.Type = kind;
    r.Module = s_.currentModule;
    r.Info = CP("ΜΕΤΑΒΛΗΤΗ");
    if (!array) {
      s_.SymTable1.push_back(std::move(r));
      return;
    }
    // Example: «Α[Ν, 3]» with Ν = 10 becomes "Α[10,3]". When a size fails to evaluate, the sizes
    // are empty and no element rows follow.
    r.Name = word + "[" + evaluatedSizes(row, word) + "]";
    GenerateArrayElements(s_, r);
  }

  // The sizes of an array declaration, each a positive integer constant: «Α[Ν, 3]» -> "10,3".
  Text evaluatedSizes(const StrucRow2& row, const Text& name)
  {
    const Text sizes = ArrayParams(Trim(row.p1));
    // Characters of the line before the sizes: the kind, the colon, the list up to this element, "[".
    const int before = length(row.Cmd) + 1 + numberIn(row.p3) + static_cast<int>(row.p1.find('[')) + 1;
    Text values;
    std::int64_t count = 1;
    for (int k = 1; k <= ParamsNum(sizes); ++k) {
      const Text size = Param(sizes, k);
      const int offset = before + ParamPos(sizes, k);
      ParseExpr(s_, size, offset, true, true);
      // The size is read from the text of the evaluated value; a value that is not an integer is
      // reported.
      const auto value = mystrtoint(s_.parseResult.value);
      if (!value) {
        CreateError(s_, row.Line, offset + 1, std::max(1, length(size)),
                    CP("Μη-έγκυρο μέγεθος του πίνακα ") + CodeName(name) + ".", {},
                    CP("Το μέγεθος κάθε διάστασης ενός πίνακα πρέπει να είναι θετικός ακέραιος αριθμός ή ακέραια "
                       "σταθερά."));
        return {};
      }
      values += (k > 1 ? "," : "") + std::to_string(*value);
      // The count saturates at kMaxArrayElements + 1, so further multiplications cannot overflow.
      // Example: 1000 × 1000 gives 100001.
      if (count > kMaxArrayElements || __builtin_mul_overflow(count, *value, &count)) count = kMaxArrayElements + 1;
    }
    checkTotal(row, name, count);
    return values;
  }

  void checkTotal(const StrucRow2& row, const Text& name, std::int64_t count)
  {
    // elements_ sums every array so far, so the array that crosses the limit is reported, and so
    // is each later one.
    elements_ += count;
    if (elements_ <= kMaxArrayElements) return;
    const Text declared = Trim(row.p1);
    const Text limit = std::to_string(kMaxArrayElements);
    // When this array alone exceeds the limit, the message says "πάνω από" the limit; otherwise it
    // shows the running total. Example: two arrays of 60000 report 120000.
    const Text found = count > kMaxArrayElements ? CP("πάνω από ") + limit : std::to_string(elements_);
    CreateError(s_, row.Line, length(row.Cmd) + numberIn(row.p3) + LeadingBlanks(row.p1) + 2, length(declared),
                CP("Ο πίνακας ") + CodeName(name) + CP(" είναι υπερβολικά μεγάλος."),
                CompareTable(TextFont() + CP("Στοιχεία πινάκων του προγράμματος"), TextFont() + found,
                             TextFont() + CP("Ανώτατο επιτρεπόμενο πλήθος"), TextFont() + limit),
                CP("Κάθε στοιχείο πίνακα είναι μια χωριστή μεταβλητή, με τη δική της γραμμή στον πίνακα τιμών, "
                   "και ένα πρόγραμμα μπορεί να έχει έως ") +
                    limit +
                    CP(" στοιχεία πινάκων συνολικά, όσα χωρούν άνετα στη μνήμη ενός σχολικού υπολογιστή. "
                       "Μικρύνετε τα μεγέθη των πινάκων."));
  }

  // name = value   (p1 is the line up to "=", p2 the rest)
  void constant(const StrucRow2& row)
  {
    const Text name = Trim(row.p1);
    const int column = LeadingBlanks(row.p1) + 1;
    if (const int code = ValidIdent(name); code != 0) {
      if (name.empty()) CreateError(s_, row.Line, 1, length(row.p1), CP("Αναμενόταν όνομα σταθεράς."));
      CreateError(s_, row.Line, column, length(name),
                  "To " + CodeName(name) + CP(" δεν είναι έγκυρο όνομα σταθεράς."), {}, ValidNamesHint());
    }
    if (isCommand(name))
      CreateError(s_, row.Line, column, length(name),
                  "To " + KeywordText(name) + CP(" είναι δεσμευμένη λέξη της ΓΛΩΣΣΑΣ."), {}, constantNamesHint());
    if (isInternFunc(name))
      CreateError(s_, row.Line, column, length(name),
                  "To " + CodeName(name) + CP(" είναι ενσωματωμένη συνάρτηση της ΓΛΩΣΣΑΣ."), {},
                  constantNamesHint());
    const Text value = Trim(row.p2);
    // Skips the text before "=", the "=" itself and the blanks, giving the 0-based start of the
    // value.
    const int offset = length(row.p1) + LeadingBlanks(row.p2) + 1;
    ParseExpr(s_, value, offset, false, true);
    if (s_.parseResult.value.empty()) {
      CreateError(s_, row.Line, offset + 1, length(value), CP("Μη-έγκυρη τιμή της σταθεράς ") + CodeName(name) + ".",
                  {},
                  CP("Η τιμή μιας σταθεράς πρέπει να είναι ένας αριθμός, μια αλφαριθμητική ή λογική τιμή, ή μια "
                     "έκφραση που υπολογίζεται από αυτά και από προηγούμενες σταθερές."));
    }
    Tsymrec r;
    r.Line = row.Line;
    r.Name = name;
    // Type and value come from the last ParseExpr.
    r.Type = s_.parseResult.typos;
    r.Value = s_.parseResult.value;
    r.Module = s_.currentModule;
    r.Info = CP("ΣΤΑΘΕΡΑ");
    s_.SymTable1.push_back(std::move(r));
  }

  Session& s_;
  // Starts at 0 for each builder, and so for each check.
  std::int64_t elements_ = 0;  // array elements of the program so far
};

}  // namespace

void CreateSymbolTable(Session& s)
{
  // Resets the ordinal so that the arrays of this check are numbered from 1.
  s.arrayCounter = 0;
  SymbolTableBuilder builder(s);
  for (const StrucRow2& row : s.StrucTable2) {
    // Keeps s.parse.currentLine on the row being built.
    s.parse.currentLine = row.Line;
    builder.row(row);
  }
}

void GenerateArrayElements(Session& s, const Tsymrec& array)
{
  // No element rows are added once an error stands.
  if (!NoError(s)) return;
  const Text sizes = unParened(ArrayParams(array.Name));
  std::vector<std::int64_t> bounds;
  std::int64_t count = 1;
  for (int k = 1; k <= ParamsNum(sizes); ++k) {
    const auto bound = mystrtoint(Trim(Param(sizes, k)));
    // A size that is not an integer, is below 1, or makes the product overflow or pass
    // kMaxArrayElements gives no element rows at all.
    if (!bound || *bound < 1 || __builtin_mul_overflow(count, *bound, &count) || count > kMaxArrayElements) return;
    bounds.push_back(*bound);
  }
  if (bounds.empty()) return;
  // Every element of one array shares this ordinal as its Info. Example: the third array of the
  // program gets "3".
  ++s.arrayCounter;
  const Text name = unArrayed(array.Name), ordinal = std::to_string(s.arrayCounter);
  std::vector<std::int64_t> index(bounds.size(), 1);
  s.SymTable1.reserve(s.SymTable1.size() + static_cast<size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    Text element = name + "[";
    for (size_t d = 0; d < index.size(); ++d) element += (d > 0 ? "," : "") + std::to_string(index[d]);
    s.SymTable1.push_back({array.Line, element + "]", array.Type, array.Value, array.Module, ordinal});
    // The last index varies fastest.
    for (size_t d = index.size(); d-- > 0;) {
      if (++index[d] <= bounds[d]) break;
      index[d] = 1;
    }
  }
}

}  // namespace kyps
