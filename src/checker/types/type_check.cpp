/*
 * Carries out the statement checks that are not in the case or loop files, together with the
 * helpers that all the checks share. CheckForIncompatibilities builds one TypeWalk and passes it
 * every StrucTable2 row in order, and row() sends each row to the check for its kind. The current
 * module, whether a function has assigned its result, and the stack of open selectors all carry
 * over from row to row, so the rows must come in table order. Every expression goes through
 * evaluate(), which runs ParseExpr and copies the parse result out of the session before the next
 * parse overwrites it.
 */
#include "type_check.h"

#include <algorithm>

#include "report/detailed_error_check.h"
#include "report/markup.h"
#include "report/reporter.h"
#include "core/arrays.h"
#include "core/classifier.h"
#include "core/lists.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "core/vocabulary.h"
#include "expr/lookup.h"
#include "expr/messages.h"
#include "expr/parse_expr.h"
#include "expr/values.h"
#include "type_walk.h"

namespace kyps {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

int ListPosition(const Text& p3)
{
  // mystrtoint gives an optional number. Text that is not a number, a negative number, or anything
  // from 1 << 20 (1048576) upward becomes 0, so a bad p3 never pushes an offset far off.
  const auto n = mystrtoint(Trim(p3));
  return n && *n >= 0 && *n < 1 << 20 ? static_cast<int>(*n) : 0;
}

// For example, the cell "  x" with 5 characters before it gives 5 + 2 + 1 = 8.
int CellColumn(const Text& cell, int offset) { return offset + LeadingBlanks(cell) + 1; }

bool IsNumericType(std::string_view type) { return isNumeric(KindOf(type)); }

const Text& TypeWalk::line(const StrucRow2& row) const
{
  static const Text none;
  // Lines are numbered from 1 while code2 is indexed from 0. A row whose Line is outside 1..size
  // gets a shared empty text instead of an index out of range.
  return row.Line >= 1 && row.Line <= static_cast<int>(s_.code2.size()) ? s_.code2[row.Line - 1] : none;
}

Evaluated TypeWalk::evaluate(std::string_view text, int offset, bool wholeArrays)
{
  ParseExpr(s_, text, offset);
  const ParseResult& r = s_.parseResult;
  // The column adds the parser's start to the offset, and the length counts the expression's text
  // together with its spaces.
  Evaluated e{r.alpha, r.typos, r.value, offset + r.start, Length(r.alpha) + r.spaces};
  if (!wholeArrays && IsArrayType(e.type)) {
    const Text name = Trim(unParened(e.alpha));
    // Errors are reported on s_.parse.currentLine, which row() sets before any check runs. The
    // dimension count is at least 1 even when ArrayDims yields no parameters.
    const Message m = WholeArrayUsed(name, e.type, std::max(1, ParamsNum(ArrayDims(s_, name))));
    CreateError(s_, s_.parse.currentLine, e.column, e.length, m.msg, m.detail, m.hint);
  }
  return e;
}

bool TypeWalk::lookUp(Tsymrec& symbol, const Text& name)
{
  struct Suppressed {
    bool& flag;
    explicit Suppressed(bool& f) : flag(f) { flag = true; }
    ~Suppressed() { flag = false; }
  } suppressed(s_.parse.noUninitialisedCheck);
  // The record is cleared so that fields from an earlier lookup cannot carry over into this one.
  symbol = {};
  symbol.Name = name;
  return LookUpSymbol(s_, symbol, 1, Length(name));
}

void TypeWalk::row(int r)
{
  const StrucRow2& row = s_.StrucTable2[r];
  // Set first, because evaluate() reports its errors on this line.
  s_.parse.currentLine = row.Line;
  const Text kind = row.kind();
  // Kinds that match none of these branches are passed over. ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ pops a selector only
  // when one is open.
  if (KindIsOneOf(kind, {CP("ΠΡΟΓΡΑΜΜΑ"), CP("ΔΙΑΔΙΚΑΣΙΑ"), CP("ΣΥΝΑΡΤΗΣΗ")})) moduleHeader(row, kind);
  else if (kind == CP("ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ")) functionEnd(row);
  else if (kind == "<--") assignment(row);
  else if (KindIsOneOf(kind, {CP("ΑΝ"), CP("ΑΛΛΙΩΣ_ΑΝ"), CP("ΟΣΟ"), CP("ΜΕΧΡΙΣ_ΟΤΟΥ")})) condition(row, kind);
  else if (kind == CP("ΕΠΙΛΕΞΕ")) selection(row);
  else if (kind == CP("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ") && !selectors_.empty()) selectors_.pop_back();
  else if (kind == CP("ΠΕΡΙΠΤΩΣΗ")) caseValues(r);
  else if (kind == CP("ΓΙΑ")) loop(row);
  else if (kind == CP("ΓΡΑΨΕ") || kind == CP("ΓΡΑΨΕ_")) output(row);
  else if (kind == CP("ΔΙΑΒΑΣΕ")) input(row);
  else if (kind == CP("ΚΑΛΕΣΕ")) procedureCall(r);
}

void TypeWalk::moduleHeader(const StrucRow2& row, const Text& kind)
{
  s_.currentModule = Trim(row.p1);
  moduleKind_ = kind;
  // The flag is reset only for a function. A ΠΡΟΓΡΑΜΜΑ or ΔΙΑΔΙΚΑΣΙΑ header changes moduleKind_,
  // which makes functionEnd() do nothing.
  if (kind == CP("ΣΥΝΑΡΤΗΣΗ")) resultAssigned_ = false;
}

// An assignment to the function's name anywhere in its body will do, even
// in a branch that never runs.
void TypeWalk::functionEnd(const StrucRow2& row)
{
  if (moduleKind_ != CP("ΣΥΝΑΡΤΗΣΗ") || resultAssigned_) return;
  CreateError(s_, row.Line, -1, -1,
              CP("Η ΣΥΝΑΡΤΗΣΗ \"") + HtmlEscape(s_.currentModule) + CP("\" δεν επιστρέφει αποτέλεσμα."), {},
              CP("Κάθε συνάρτηση πρέπει να περιέχει μια εντολή της μορφής: ΌνομαΣυνάρτησης &lt;-- "
                 "ΤιμήΑποτελέσματος"));
}

// target <-- expression   (p1 is the line up to the arrow, p2 the rest)
void TypeWalk::assignment(const StrucRow2& row)
{
  const Text target = Trim(row.p1);
  // The offset is 0 because p1 begins at the start of the line.
  const int targetColumn = CellColumn(row.p1, 0);
  // This is the only place that records a function's result as assigned.
  if (SameName(target, s_.currentModule)) resultAssigned_ = true;
  if (isInternFunc(target))
    CreateError(s_, row.Line, targetColumn, Length(target),
                "To " + KeywordText(target) + CP(" είναι ενσωματωμένη συνάρτηση της ΓΛΩΣΣΑΣ."), {},
                CP("Οι ενσωματωμένες συναρτήσεις της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν στο αριστερό "
                   "μέλος ενός τελεστή εκχώρησης."));
  Tsymrec symbol;
  const bool found = lookUp(symbol, target);
  if (found && symbol.Info == CP("ΣΤΑΘΕΡΑ"))
    CreateError(s_, row.Line, 0, 0, CP("Εκχώρηση τιμής σε ΣΤΑΘΕΡΑ."), {},
                CP("Ο τελεστής εκχώρησης μπορεί να αποδώσει τιμές μόνο σε ΜΕΤΑΒΛΗΤΕΣ. Το περιεχόμενο μιας "
                   "ΣΤΑΘΕΡΑΣ δεν είναι δυνατό να τροποποιηθεί κατά την εκτέλεση του προγράμματος."));
  if (!IsVariableReference(target))
    CreateError(s_, row.Line, targetColumn, Length(target),
                CP("Το ") + CodeName(target) + CP(" δεν είναι έγκυρο όνομα μεταβλητής."), {},
                CP("Στο αριστερό μέλος ενός τελεστή εκχώρησης πρέπει να βρίσκεται μια μεταβλητή ή ένα στοιχείο "
                   "πίνακα."));
  const Evaluated left = evaluate(row.p1, 0);
  // The right side comes after both the target and the arrow.
  const Evaluated right = evaluate(row.p2, Length(row.p1) + Length(row.Cmd));
  // A real target takes an integer value, but an integer target never takes a real one: for
  // example, ΑΚΕΡΑΙΕΣ χ <-- 2.5 fails.
  if (left.type == right.type || (left.type == kRealWord && right.type == kIntegerWord)) return;
  CreateError(s_, row.Line, 0, 0, CP("Ασυμβατότητα τύπων."),
              DetailTable(left.alpha, singular(left.type), right.alpha, singular(right.type)),
              CP("Η μεταβλητή αριστερά του τελεστή εκχώρησης πρέπει να είναι ίδιου τύπου με την έκφραση στα δεξιά "
                 "του. Η μόνη εξαίρεση είναι ότι ακέραιες εκφράσεις επιτρέπεται να εκχωρηθούν σε πραγματικές "
                 "μεταβλητές."));
}

// ΑΝ condition ΤΟΤΕ, ΑΛΛΙΩΣ_ΑΝ condition ΤΟΤΕ, ΟΣΟ condition ΕΠΑΝΑΛΑΒΕ, ΜΕΧΡΙΣ_ΟΤΟΥ condition
void TypeWalk::condition(const StrucRow2& row, const Text& kind)
{
  const Evaluated c = evaluate(row.p1, Length(row.Cmd));
  if (KindOf(c.type) == Kind::Boolean) return;
  // ΑΝ and ΑΛΛΙΩΣ_ΑΝ count as statements, while ΟΣΟ and ΜΕΧΡΙΣ_ΟΤΟΥ count as structures. The two
  // groups differ in wording and in the form of the detail.
  const bool statement = kind == CP("ΑΝ") || kind == CP("ΑΛΛΙΩΣ_ΑΝ");
  const Text msg = (statement ? CP("Η συνθήκη της εντολής ") : CP("Η συνθήκη της δομής ")) + KeywordText(kind) +
                   CP(" δεν είναι λογικού τύπου.");
  const Text detail = statement ? DetailTable(c.alpha, singular(c.type))
                                : HtmlEscape(c.alpha) + " : " + HtmlEscape(singular(c.type));
  // "ΜΕΧΡΙΣ_ΟΤΟΥ α != 5": the "!" opened a comment, and the condition is what stands before it.
  Text hint = row.Line >= 1 && row.Line <= static_cast<int>(s_.code.size()) ? OperatorSlipHint(s_.code[row.Line - 1])
                                                                             : Text{};
  // The hint reads the unprepared line in s_.code. When it finds no slip, the general advice about
  // comparison operators is used.
  if (hint.empty())
    hint = CP("Σαν συνθήκη επιτρέπεται να χρησιμοποιηθεί μια λογική έκφραση συγκριτικών τελεστών (δηλαδή "
              "=,&lt;&gt;,&lt;,&gt;,&lt;=,&gt;=).");
  CreateError(s_, row.Line, CellColumn(row.p1, Length(row.Cmd)), Length(Trim(row.p1)), msg, detail, hint);
}

// ΓΡΑΨΕ item, …   (one row per item; p3 is where it stands after the keyword)
void TypeWalk::output(const StrucRow2& row)
{
  // A blank item is skipped rather than evaluated.
  if (Trim(row.p1).empty()) return;
  const int offset = Length(row.Cmd) + ListPosition(row.p3);
  // The value is discarded; the call is made for the errors that evaluate() reports, such as an
  // array used without indexes.
  evaluate(row.p1, offset);
}

// ΔΙΑΒΑΣΕ variable, …
void TypeWalk::input(const StrucRow2& row)
{
  const Text target = Trim(row.p1);
  const int offset = Length(row.Cmd) + ListPosition(row.p3);
  const int column = CellColumn(row.p1, offset);
  Tsymrec symbol;
  const bool found = lookUp(symbol, target);
  if (found && symbol.Info == CP("ΣΤΑΘΕΡΑ"))
    CreateError(s_, row.Line, 0, 0, CP("Χρήση της ΔΙΑΒΑΣΕ σε ΣΤΑΘΕΡΑ."), {},
                CP("Η εντολή εισόδου ΔΙΑΒΑΣΕ μπορεί να αποδώσει τιμές μόνο σε ΜΕΤΑΒΛΗΤΕΣ. Το περιεχόμενο μιας "
                   "ΣΤΑΘΕΡΑΣ δεν είναι δυνατό να τροποποιηθεί κατά την εκτέλεση του προγράμματος."));
  if (!IsVariableReference(target))
    CreateError(s_, row.Line, column, Length(target),
                CP("Το ") + CodeName(target) + CP(" δεν είναι έγκυρο όνομα μεταβλητής."), {},
                CP("Τα έγκυρα ονόματα επιτρέπεται να περιέχουν γράμματα, αριθμούς και την κάτω παύλα \"_\", ενώ "
                   "δεν πρέπει να ξεκινούν με αριθμητικό ψηφίο."));
  if (isInternFunc(target))
    CreateError(s_, row.Line, column, Length(target),
                "To " + KeywordText(target) + CP(" είναι ενσωματωμένη συνάρτηση της ΓΛΩΣΣΑΣ."), {},
                CP("Οι λέξεις που ανήκουν στο συντακτικό της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν ως "
                   "ονόματα μεταβλητών."));
  // This runs after the name checks, so those messages come before any error from the expression
  // itself.
  evaluate(row.p1, offset);
}

void CheckForIncompatibilities(Session& s)
{
  TypeWalk walk(s);
  // Rows run from 1 to count(), matching the table's 1-based indexing.
  for (int r = 1; r <= s.StrucTable2.count(); ++r) walk.row(r);
}

}  // namespace kyps
