// ΓΙΑ counter ΑΠΟ start ΜΕΧΡΙ end ΜΕ ΒΗΜΑ step: the counter is a numeric
// variable, the three values are numeric, and an integer counter takes no
// real value.
#include "report/markup.h"
#include "report/reporter.h"
#include "core/arrays.h"
#include "core/lists.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "expr/messages.h"
#include "expr/parse_expr.h"
#include "expr/values.h"
#include "type_walk.h"

namespace kyps {
namespace {

struct LoopTexts {
  const Text& notNumeric;
  const Text& incompatible;
  const Text& hint;
};

LoopTexts textsOf(int part)
{
  if (part == 2)
    return {CP("Η αρχική τιμή της δομής "), CP(" δεν είναι συμβατή με τη μεταβλητή-μετρητή."),
            CP("Η αρχική τιμή μιας ΓΙΑ πρέπει να είναι ίδιου τύπου με τη μεταβλητή-μετρητή. Η μόνη εξαίρεση είναι "
               "ότι πραγματικός μετρητής επιτρέπεται να συνδυαστεί με ακέραια αρχική τιμή.")};
  if (part == 3)
    return {CP("Η τελική τιμή της δομής "), CP(" δεν είναι συμβατή με τη μεταβλητή-μετρητή."),
            CP("Η τελική τιμή μιας ΓΙΑ πρέπει να είναι ίδιου τύπου με τη μεταβλητή-μετρητή. Η μόνη εξαίρεση είναι "
               "ότι πραγματικός μετρητής επιτρέπεται να συνδυαστεί με ακέραια τελική τιμή.")};
  return {CP("Το βήμα της δομής "), CP(" δεν είναι συμβατό με τη μεταβλητή-μετρητή."),
          CP("Το βήμα μιας ΓΙΑ πρέπει να είναι ίδιου τύπου με τη μεταβλητή-μετρητή. Η μόνη εξαίρεση είναι ότι "
             "πραγματικός μετρητής επιτρέπεται να συνδυαστεί με ακέραιο βήμα.")};
}

}  // namespace

// An element counter «Α[ι, 2]» is looked up by its index values, "°" for
// those not known before the program runs.
Text TypeWalk::counterName(const Text& counter, int offset)
{
  const Text indexes = ArrayParams(counter);
  const int before = offset + static_cast<int>(counter.find('[')) + 1;
  Text name = unArrayed(counter) + "[";
  for (int k = 1; k <= ParamsNum(indexes); ++k) {
    ParseExpr(s_, Param(indexes, k), before + ParamPos(indexes, k), true);
    name += (k > 1 ? "," : "") + (s_.parseResult.value.empty() ? CP("°") : s_.parseResult.value);
  }
  return name + "]";
}

void TypeWalk::loop(const StrucRow2& row)
{
  const int offset = Length(row.Cmd);
  const Text counter = Trim(row.p1);
  const int column = CellColumn(row.p1, offset);
  const bool element = isArray(counter);
  Tsymrec symbol;
  const bool found = lookUp(symbol, element ? counterName(counter, column - 1) : counter);
  if (!found) {
    if (element) evaluate(row.p1, offset);  // names what is wrong with the element
    CreateError(s_, row.Line, column, Length(counter), CP("Άγνωστο όνομα ") + CodeName(counter) + ".",
                CP("Δεν έχει δηλωθεί μεταβλητή με αυτό το όνομα."),
                CP("Κάθε μεταβλητή πρέπει να δηλώνεται στην παράγραφο ΜΕΤΑΒΛΗΤΕΣ του (υπο)προγράμματος μέσα στο "
                   "οποίο χρησιμοποιείται."));
  }
  const bool variable = symbol.Info == CP("ΜΕΤΑΒΛΗΤΗ");
  if (!variable || !IsNumericType(symbol.Type)) {
    const Text msg = CP("Ο μετρητής της δομής ") + KeywordText(CP("ΓΙΑ")) +
                     (variable ? CP(" δεν είναι αριθμητικού τύπου.") : CP(" δεν είναι μεταβλητή."));
    CreateError(s_, row.Line, column, Length(counter), msg,
                DetailTable(counter, singular(variable ? symbol.Type : symbol.Info)),
                CP("O μετρητής μιας ΓΙΑ πρέπει να είναι μεταβλητή αριθμητικού τύπου ώστε να μπορεί να αποθηκεύει τις "
                   "τιμές που θα του εκχωρεί η δομή."));
  }
  const Evaluated c{counter, symbol.Type, {}, column, Length(counter)};
  // The cells hold the texts between the keywords: " ΑΠΟ", " ΜΕΧΡΙ" and
  // " ΜΕ ΒΗΜΑ", the last typed with any number of blanks or added by the
  // preparation when the pupil left it out.
  const int start = offset + Length(row.p1) + 3;
  const int end = start + Length(row.p2) + 5;
  const size_t step = line(row).find(row.p4, static_cast<size_t>(end + Length(row.p3)));
  loopValue(row, 2, row.p2, start, c);
  loopValue(row, 3, row.p3, end, c);
  loopValue(row, 4, row.p4, step == Text::npos ? end + Length(row.p3) + 7 : static_cast<int>(step), c);
}

void TypeWalk::loopValue(const StrucRow2& row, int part, const Text& cell, int offset, const Evaluated& counter)
{
  const Evaluated v = evaluate(cell, offset);
  const Text written = Trim(cell);
  const int column = CellColumn(cell, offset);
  const LoopTexts texts = textsOf(part);
  if (!IsNumericType(v.type)) {
    CreateError(s_, row.Line, column, Length(written),
                texts.notNumeric + KeywordText(CP("ΓΙΑ")) + CP(" δεν είναι αριθμητικού τύπου."),
                DetailTable(written, singular(v.type)));
  }
  if (KindOf(counter.type) != Kind::Integer || KindOf(v.type) != Kind::Real) return;
  UnderlineText(s_, row.Line, counter.column, counter.length);
  CreateError(s_, row.Line, column, Length(written), texts.notNumeric + KeywordText(CP("ΓΙΑ")) + texts.incompatible,
              DetailTable(counter.alpha, singular(counter.type), written, singular(v.type)), texts.hint);
}

}  // namespace kyps
