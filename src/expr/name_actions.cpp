// Names: the logical constants, variables and constants, subprogram names
// where a value is wanted, and array elements with their indexes checked
// against the declared sizes.
#include <algorithm>

#include "report/markup.h"
#include "core/arrays.h"
#include "core/lists.h"
#include "core/modules.h"
#include "core/names.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "lookup.h"
#include "messages.h"
#include "parser.h"
#include "values.h"

namespace kyps {
namespace {

constexpr char kDegree = '\xB0';  // "°": an index whose value is not known yet

// Decimal digits with no leading zero, after an optional "-".
bool canonicalInteger(std::string_view v)
{
  const std::string_view digits = v.substr(v[0] == '-' ? 1 : 0);
  if (digits.empty() || (digits[0] == '0' && (digits.size() > 1 || v[0] == '-'))) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  return true;
}

// An index value as element names spell it: "007" and "+7" are "7"; an
// index not known yet is "°".
void appendIndex(Text& out, std::string_view value)
{
  if (value.empty()) {
    out += kDegree;
    return;
  }
  const auto v = canonicalInteger(value) ? std::nullopt : ReadInteger(value);
  if (v) AppendInteger(out, *v);
  else out += value;
}

// "Α" and the index values "3," -> "Α[3,°]".
Text elementName(std::string_view name, std::string_view values)
{
  Text out;
  out.reserve(name.size() + values.size() + 4);
  out.append(name).append("[");
  for (size_t from = 0;;) {
    const size_t comma = values.find(',', from);
    appendIndex(out, values.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (comma == std::string_view::npos) break;
    out += ',';
    from = comma + 1;
  }
  return out + "]";
}

Text outOfBounds(const Text& name, int dimension, int dimensions)
{
  if (dimensions == 1) return CP("Ο δείκτης του πίνακα ") + CodeName(name) + CP(" είναι εκτός ορίων.");
  return CP("Ο ") + std::to_string(dimension) + CP("ος δείκτης του πίνακα ") + CodeName(name) +
         CP(" είναι εκτός ορίων.");
}

}  // namespace

// ident -> IDENT
int TParser::identifier(int token)
{
  trace("ident_$1: ", token);
  const int x = spanning(token, token);
  YYSType& t = rec(x);
  t.alpha = rec(token).alpha;
  t.typos = InvalidType();
  if (isBooleanText(t.alpha)) {
    t.typos = BooleanType();
    t.value = isTrueText(t.alpha) ? TrueText() : FalseText();
  } else if (isCommand(t.alpha)) {
    fail(t, CP("Το ") + Keyword(t.alpha) + CP(" είναι δεσμευμένη λέξη της ΓΛΩΣΣΑΣ."), {},
         CP("Οι δεσμευμένες λέξεις της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν σαν ονόματα σταθερών, "
            "μεταβλητών, προγραμμάτων ή υποπρογραμμάτων."));
  } else if (!LookUpName(s_, t.alpha, t.start, t.end - t.start, t.typos, t.value)) {
    unknownName(t);
  }
  trace("ident_$$: ", x);
  return x;
}

// A name that no symbol holds: a subprogram's, or unknown. A name followed by
// "(" is left to the call, which names an unknown function as such.
void TParser::unknownName(YYSType& t)
{
  t.typos = InvalidType();
  t.value.clear();
  if (const Tmodule* m = FindModule(s_, t.alpha)) {
    t.typos = m->ResultType;
    return;
  }
  if (NextNoSpaceChar(text_, t.end) == '(') return;
  if (s_.parse.constantsOnly) {
    fail(t, CP("Άγνωστο όνομα ") + CodeName(t.alpha) + ".",
         CP("Δεν έχει προηγηθεί δήλωση ") + Keyword(CP("ΣΤΑΘΕΡΑΣ")) + CP(" με αυτό το όνομα."),
         CP("Κάθε σταθερά πρέπει να δηλώνεται στην παράγραφο ΣΤΑΘΕΡΕΣ του (υπο)προγράμματος μέσα στο οποίο "
            "χρησιμοποιείται."));
  } else {
    fail(t, CP("Άγνωστο όνομα ") + CodeName(t.alpha) + ".", CP("Δεν έχει προηγηθεί δήλωση αυτού του ονόματος."),
         CP("Κάθε μεταβλητή (ή σταθερά) πρέπει να δηλώνεται στην παράγραφο ΜΕΤΑΒΛΗΤΕΣ (ή ΣΤΑΘΕΡΕΣ) του "
            "(υπο)προγράμματος μέσα στο οποίο χρησιμοποιείται."));
  }
}

// var_access -> ident
// A name that has no value of its own: a built-in function's, a function's
// outside its own body (inside it, it is the result), a procedure's, the
// main program's.
int TParser::variableAccess(int ident)
{
  trace("var_access_(ident)_$1: ", ident);
  const YYSType& v = rec(ident);
  if (isInternFunc(v.alpha)) {
    fail(v, "To " + KeywordName(v.alpha) + CP(" είναι ενσωματωμένη συνάρτηση."), {},
         CP("Οι ενσωματωμένες συναρτήσεις της ΓΛΩΣΣΑΣ απαιτούν όλες μία παράμετρο."));
  } else if (const Tmodule* m = v.value.empty() ? FindModule(s_, v.alpha) : nullptr) {
    if (m->Kind == CP("ΔΙΑΔΙΚΑΣΙΑ")) {
      const Message procedure = ProcedureAsValue(v.alpha);
      fail(v, procedure.msg, procedure.detail, procedure.hint);
    } else if (!SameName(Trim(s_.currentModule), Trim(v.alpha))) {
      fail(v, "To " + Keyword(v.alpha) + CP(" είναι συνάρτηση."), {},
           CP("Μια συνάρτηση δεν επιτρέπεται να χρησιμοποιηθεί χωρίς παραμέτρους."));
    }
  } else if (v.typos.empty()) {  // found, with no value of any type: the main program's name
    const Message program = ProgramAsValue(v.alpha);
    fail(v, program.msg, program.detail, program.hint);
  }
  trace("var_access_(ident)_$$: ", ident);
  return ident;
}

bool TParser::wholeArray(const YYSType& operand)
{
  if (!IsArrayType(operand.typos)) return false;
  const int indexes = std::max(1, ParamsNum(ArrayDims(s_, operand.alpha)));
  const Message m = WholeArrayUsed(operand.alpha, operand.typos, indexes);
  fail(operand, m.msg, m.detail, m.hint);
  return true;
}

// indexed_var -> var_access [ index_expr_list ]
// The element is looked up by its index values, "°" standing for those not
// known yet (at check time: some element of the array, for its type). An
// element that is not found is diagnosed: not an array, unknown, the wrong
// number of indexes or an index out of bounds.
int TParser::arrayElement(int var, int list, int close)
{
  trace("indexed_var_$1: ", var);
  const int x = spanning(var, close);
  YYSType& X = rec(x);
  const YYSType &V = rec(var), &L = rec(list);
  X.alpha.append(V.alpha).append("[").append(L.alpha).append("]");
  X.typos = InvalidType();
  const Text name = elementName(V.alpha, L.value);
  if (!LookUpName(s_, name, X.start, X.end - X.start, X.typos, X.value)) diagnoseElement(X, V, L);
  trace("indexed_var_$$: ", x);
  return x;
}

void TParser::diagnoseElement(const YYSType& X, const YYSType& V, const YYSType& L)
{
  const Text name = unArrayed(X.alpha);
  Tsymrec symbol;
  symbol.Name = name;
  if (LookUpSymbol(s_, symbol, V.start, V.end - V.start) && !IsArrayType(symbol.Type)) {
    fail(V, CP("Το ") + CodeName(name) + CP(" δεν είναι πίνακας."),
         DetailTable(name, singular(symbol.Type) + " " + symbol.Info),
         CP("Μόνο στους πίνακες επιτρέπεται να χρησιμοποιούνται αγκύλες."));
    return;
  }
  const Text sizes = ArrayDims(s_, name);
  if (sizes.empty()) {
    fail(V, CP("Άγνωστο όνομα ") + CodeName(name) + ".", CP("Δεν έχει προηγηθεί δήλωση αυτού του ονόματος."));
    return;
  }
  const int dimensions = ParamsNum(sizes), indexes = ParamsNum(L.alpha);
  if (dimensions != indexes) {
    fail(X, CP("Λάθος πλήθος δεικτών στον πίνακα ") + CodeName(name) + ".",
         CompareTable(TextFont() + CP("Αναμένονταν"), TextFont() + std::to_string(dimensions),
                      TextFont() + CP("Βρέθηκαν"), TextFont() + std::to_string(indexes)));
    return;
  }
  for (int i = 1; i <= dimensions; ++i) {
    const Text index = Trim(Param(L.value, i));
    if (TypeOfValue(index) != IntegerType()) continue;
    const auto value = mystrtoint(index), size = mystrtoint(Trim(Param(sizes, i)));
    if (!value || !size) continue;
    const bool above = *value > *size;
    if (!above && *value > 0) continue;
    const Text& label = above ? CP("Ανώτατη επιτρεπόμενη τιμή") : CP("Κατώτατη επιτρεπόμενη τιμή");
    fail(L, outOfBounds(name, i, dimensions),
         CompareTable(TextFont() + label, TextFont() + (above ? std::to_string(*size) : "1"),
                      TextFont() + CP("Τιμή που βρέθηκε"), TextFont() + HtmlEscape(index)));
  }
}

// index_expr_list -> index_expr_list , index_expr
int TParser::indexList(int list, int index)
{
  const int x = spanning(list, index);
  YYSType& X = rec(x);
  const YYSType &L = rec(list), &I = rec(index);
  X.alpha.append(L.alpha).append(",").append(I.alpha);
  X.value.append(L.value).append(",").append(I.value);
  X.typos.append(L.typos).append(",").append(I.typos);
  trace("index_expr_list$$: ", x);
  return x;
}

// index_expr -> expression
int TParser::indexExpr(int e)
{
  trace("index_expr_$1: ", e);
  const YYSType& E = rec(e);
  const Text type = EffectiveType(E.typos, E.alpha, E.value);
  if (wholeArray(E)) {
  } else if (type == InvalidType()) {
    fail(E, CP("Άγνωστος δείκτης πίνακα ") + CodeName(E.alpha) + ".",
         CP("Δεν έχει προηγηθεί δήλωση αυτού του ονόματος."));
  } else if (type != IntegerType()) {
    fail(E, CP("Μη-ακέραιος δείκτης πίνακα ") + CodeName(E.alpha) + ".", DetailTable(E.alpha, singular(E.typos)),
         CP("Οι δείκτες ενός πίνακα πρέπει να έχουν ακέραια τιμή γιατί εκφράζουν θέσεις του πίνακα."));
  }
  trace("index_expr_$$: ", e);
  return e;
}

}  // namespace kyps
