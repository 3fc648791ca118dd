// The operators: typing by DerivedType, the error of every combination an
// operator does not take, and the computation when the operand values are
// known (at check time they usually are not, and only the type is derived).
#include "arithmetic.h"
#include "report/markup.h"
#include "core/text/scanning.h"
#include "core/vocabulary.h"
#include "derived_type.h"
#include "messages.h"
#include "parser.h"
#include "values.h"

namespace kyps {
namespace {

// One row holds an operand's text and its type in singular form. This is the detail of most
// operand type errors below.
Text typeTable(const YYSType& x) { return DetailTable(x.alpha, singular(x.typos)); }

Text typeTable(const YYSType& l, const YYSType& r)
{
  return DetailTable(l.alpha, singular(l.typos), r.alpha, singular(r.typos));
}

// An empty value text means the value is not known, which is the usual case at check time. Every
// computation below tests its operands with this before it computes.
bool known(const YYSType& x) { return !x.value.empty(); }

void setInteger(YYSType& x, std::int64_t v)
{
  // AppendInteger appends, so clearing first replaces any earlier value text instead of extending
  // it.
  x.value.clear();
  AppendInteger(x.value, v);
}

void setReal(YYSType& x, double v)
{
  x.value.clear();
  AppendReal(x.value, v);
}

// The value is stored as the TrueText or FalseText word so that later isTrueText calls read it
// back.
void setBoolean(YYSType& x, bool v) { x.value = v ? TrueText() : FalseText(); }

// The characters between a string value's apostrophes.
std::string_view contents(std::string_view value)
{
  // Strips the first and last character only when there are at least two and isStringConst accepts
  // the text. Otherwise the text is returned whole. For example, "'ab'" gives "ab".
  return value.size() >= 2 && isStringConst(value) ? value.substr(1, value.size() - 2) : value;
}

// Alpha with a blank on each side of the operator: "Α ΚΑΙ Β", "Α DIV Β".
void spacedAlpha(YYSType& x, const YYSType& l, const YYSType& op, const YYSType& r)
{
  // Replaces the record's text rather than appending to it, so the blanks always surround the
  // operator.
  x.alpha.clear();
  x.alpha.append(l.alpha).append(" ").append(op.alpha).append(" ").append(r.alpha);
}

// order is the sign from CompareValues: negative, zero or positive. The default case covers
// GreaterEqual and any other operator. For example, order -1 with Less holds.
bool holds(Operator o, int order)
{
  switch (o) {
    case Operator::Equal: return order == 0;
    case Operator::NotEqual: return order != 0;
    case Operator::Less: return order < 0;
    case Operator::Greater: return order > 0;
    case Operator::LessEqual: return order <= 0;
    default: return order >= 0;
  }
}

}  // namespace

// The result type comes from binaryRecord. When it is boolean, a value is computed only if both
// operands are known; there is no short-circuit, so ΨΕΥΔΗΣ ΚΑΙ an unknown operand stays unknown.
// Otherwise the error names the left operand if it is not boolean, else the right one.
int TParser::logical(int l, int op, int r)
{
  trace("logicop_$1: ", l);
  trace("logicop_$3: ", r);
  const int x = binaryRecord(l, op, r);
  if (stopped()) return x;  // an operand was a whole array
  YYSType& X = rec(x);
  const YYSType &L = rec(l), &O = rec(op), &R = rec(r);
  // Every operator other than Or is treated as ΚΑΙ.
  const bool isOr = OperatorOf(O.alpha) == Operator::Or;
  if (X.typos == BooleanType()) {
    spacedAlpha(X, L, O, R);
    if (known(L) && known(R)) {
      const bool a = isTrueText(L.value), b = isTrueText(R.value);
      setBoolean(X, isOr ? a || b : a && b);
    }
  } else {
    const bool leftWrong = L.typos != BooleanType();
    const Text side = leftWrong ? CP("Ο αριστερός παράγοντας του ") : CP("Ο δεξιός παράγοντας του ");
    const Text msg = isOr ? side + Keyword(CP("Ή")) + CP(" δεν είναι λογικού τύπου.")
                          : side + Keyword(CP("ΚΑΙ")) + CP(" δεν είναι λογικού τύπου");
    const YYSType& wrong = leftWrong ? L : R;
    fail(wrong, msg, typeTable(wrong));
  }
  trace("logicop_$$: ", x);
  return x;
}

// With a valid result type, the truth value is computed only when both values are known. With an
// invalid type, the error says either that the types differ or that a boolean ordering was used.
// Any other invalid case gets no message here.
int TParser::comparison(int l, int op, int r)
{
  trace("relop_$1: ", l);
  trace("relop_$3: ", r);
  const int x = binaryRecord(l, op, r);
  if (stopped()) return x;  // an operand was a whole array
  YYSType& X = rec(x);
  const YYSType &L = rec(l), &O = rec(op), &R = rec(r);
  const Operator o = OperatorOf(O.alpha);
  if (X.typos != InvalidType()) {
    if (known(L) && known(R)) compare(X, L, O, R);
  } else if (L.typos != R.typos) {
    fail(X, CP("Δεν είναι δυνατή η σύγκριση ανάμεσα σε διαφορετικούς τύπους."), typeTable(L, R));
  } else if (KindOf(L.typos) == Kind::Boolean && o != Operator::Equal && o != Operator::NotEqual) {
    fail(X, CP("Ο τελεστής ") + CodeName(O.alpha) + CP(" δεν εφαρμόζεται σε λογικούς τύπους."), typeTable(L, R));
  }
  trace("relop_$$: ", x);
  return x;
}

void TParser::compare(YYSType& x, const YYSType& l, const YYSType& op, const YYSType& r)
{
  const ValueOrder o = CompareValues(l.value, l.typos, r.value, r.typos);
  // unreadable tells which side's value text does not read as a number. The message is reported at
  // that operand and no value is set.
  if (o.unreadable == 1) return fail(l, NotANumber(l.value).msg);
  if (o.unreadable == 2) return fail(r, NotANumber(r.value).msg);
  const int order = o.order;
  setBoolean(x, holds(OperatorOf(op.alpha), order));
}

// With the same types, "+" adds numbers or joins strings, while "-" takes numbers only. If "+"
// fails with matching types, the left operand is blamed. If "-" fails, the left operand is blamed
// when it is not numeric, else the right one.
int TParser::additive(int l, int op, int r)
{
  trace("addop_$1: ", l);
  trace("addop_$3: ", r);
  const int x = binaryRecord(l, op, r);
  if (stopped()) return x;  // an operand was a whole array
  const YYSType &X = rec(x), &L = rec(l), &O = rec(op), &R = rec(r);
  const bool plus = OperatorOf(O.alpha) == Operator::Plus;
  if (X.typos != InvalidType()) {
    if (known(L) && known(R)) add(x, l, plus, r);
  } else if (plus && L.typos != R.typos) {
    fail(X, CP("Δεν είναι δυνατή η πρόσθεση ανάμεσα σε διαφορετικούς τύπους."), typeTable(L, R),
         CP("Ο τελεστής της πρόσθεσης (+) μπορεί να εφαρμοστεί μόνο:<br> α) Μεταξύ αριθμητικών τύπων (δηλ. "
            "ακεραίων ή πραγματικών), δίνοντας το άθροισμα των δύο αριθμών.<br>β) Μεταξύ αλφαριθμητικών "
            "τύπων (δηλ. χαρακτήρων), δίνοντας τη συνένωση των δύο αλφαριθμητικών."));
  } else if (plus) {
    fail(L, CP("Ο αριστερός παράγοντας της πρόσθεσης δεν είναι αριθμητικού ή αλφαριθμητικού τύπου."),
         typeTable(L));
  } else if (!isNumeric(KindOf(L.typos))) {
    fail(L, CP("Ο αριστερός παράγοντας της αφαίρεσης δεν είναι αριθμητικού τύπου."), typeTable(L));
  } else {
    fail(R, CP("Ο δεξιός παράγοντας της αφαίρεσης δεν είναι αριθμητικού τύπου."), typeTable(R));
  }
  trace("addop_$$: ", x);
  return x;
}

void TParser::add(int x, int l, bool plus, int r)
{
  const Kind k = KindOf(rec(x).typos);
  // Strings are joined inside single apostrophes: 'ab' + 'cd' gives 'abcd'.
  if (k == Kind::String) {
    YYSType& X = rec(x);
    const std::string_view a = contents(rec(l).value), b = contents(rec(r).value);
    X.value.clear();
    X.value.append("'").append(a).append(b).append("'");
    return;
  }
  const Text& operation = plus ? CP("της πρόσθεσης") : CP("της αφαίρεσης");
  if (k == Kind::Integer) {
    std::int64_t a = 0, b = 0;
    if (!integerOf(l, a) || !integerOf(r, b)) return;
    const Computed<std::int64_t> sum = plus ? AddInt(a, b) : SubtractInt(a, b);
    // A domain other than Ok is reported through failDomain with the operation's name in place of
    // a value.
    if (sum.domain != Domain::Ok) return failDomain(rec(x), sum.domain, operation);
    return setInteger(rec(x), sum.value);
  }
  // Every kind other than string or integer reaches here, including mixed integer and real
  // operands. realOf reads both of them.
  double a = 0, b = 0;
  if (!realOf(l, a) || !realOf(r, b)) return;
  const Computed<double> sum = RealResult(plus ? a + b : a - b);
  if (sum.domain != Domain::Ok) return failDomain(rec(x), sum.domain, operation);
  setReal(rec(x), sum.value);
}

int TParser::multiplicative(int l, int op, int r)
{
  trace("mulop_$1: ", l);
  trace("mulop_$3: ", r);
  const int x = binaryRecord(l, op, r);
  if (stopped()) return x;  // an operand was a whole array
  YYSType& X = rec(x);
  const YYSType &L = rec(l), &O = rec(op), &R = rec(r);
  const Operator o = OperatorOf(O.alpha);
  const bool integerDivision = o == Operator::Div || o == Operator::Mod;
  // DIV and MOD are words, so they need blanks around them: "Α DIV Β", not "ΑDIVΒ".
  if (integerDivision) spacedAlpha(X, L, O, R);
  // Only the "*" and "/" errors use this. DIV and MOD test for the integer kind instead.
  const bool leftWrong = !isNumeric(KindOf(L.typos));
  if (X.typos != InvalidType()) {
    if (integerDivision) divideIntegers(x, l, o == Operator::Div, r);
    else multiply(x, l, o == Operator::Divide, r);
  } else if (o == Operator::Times) {
    if (leftWrong) fail(L, CP("Ο αριστερός παράγοντας του γινομένου δεν είναι αριθμητικού τύπου."), typeTable(L));
    else fail(R, CP("Ο δεξιός παράγοντας του γινομένου δεν είναι αριθμητικού τύπου."), typeTable(R));
  } else if (o == Operator::Divide) {
    if (leftWrong) fail(L, CP("Ο αριθμητής της διαίρεσης δεν είναι αριθμητικού τύπου."), typeTable(L));
    else fail(R, CP("Ο παρονομαστής της διαίρεσης δεν είναι αριθμητικού τύπου."), typeTable(R));
  } else if (KindOf(L.typos) != Kind::Integer) {
    fail(L, CP("Ο αριστερός παράγοντας του ") + Keyword(O.alpha) + CP(" δεν είναι ακέραιου τύπου."), typeTable(L));
  } else {
    fail(R, CP("Ο δεξιός παράγοντας του ") + Keyword(O.alpha) + CP(" δεν είναι ακέραιου τύπου."), typeTable(R));
  }
  trace("mulop_$$: ", x);
  return x;
}

// "*" and "/"; a known zero divisor is an error even when the dividend is not
// known, so that a check finds it before the program runs.
void TParser::multiply(int x, int l, bool divide, int r)
{
  // The divisor test comes before the dividend is checked. So "Χ / 0" is reported at check time
  // even though Χ is unknown.
  if (divide && known(rec(r))) {
    double b = 0;
    if (!realOf(r, b)) return;
    if (b == 0) return fail(rec(r), CP("Ο παρονομαστής της διαίρεσης είναι ίσος με μηδέν."));
  }
  if (!known(rec(l)) || !known(rec(r))) return;
  // Only an integer result type takes the checked integer product. Everything else is computed in
  // doubles and checked by RealResult.
  if (KindOf(rec(x).typos) == Kind::Integer) {
    std::int64_t a = 0, b = 0;
    if (!integerOf(l, a) || !integerOf(r, b)) return;
    const Computed<std::int64_t> product = MultiplyInt(a, b);
    if (product.domain != Domain::Ok) return failDomain(rec(x), product.domain, CP("του γινομένου"));
    return setInteger(rec(x), product.value);
  }
  double a = 0, b = 0;
  if (!realOf(l, a) || !realOf(r, b)) return;
  const Computed<double> result = RealResult(divide ? a / b : a * b);
  if (result.domain != Domain::Ok)
    return failDomain(rec(x), result.domain, divide ? CP("της διαίρεσης") : CP("του γινομένου"));
  setReal(rec(x), result.value);
}

// DIV and MOD, both operands known.
void TParser::divideIntegers(int x, int l, bool isDiv, int r)
{
  // Unlike "/", a zero divisor of DIV or MOD is reported only when both operands are known.
  if (!known(rec(l)) || !known(rec(r))) return;
  std::int64_t a = 0, b = 0;
  if (!integerOf(l, a) || !integerOf(r, b)) return;
  if (b == 0) {
    return fail(rec(r), isDiv ? CP("Ο διαιρέτης της DIV είναι ίσος με μηδέν.")
                              : CP("Ο διαιρέτης της MOD είναι ίσος με μηδέν."));
  }
  // MOD sets its value directly. Only DIV's quotient goes through a domain check.
  if (!isDiv) return setInteger(rec(x), ModInt(a, b));
  const Computed<std::int64_t> quotient = DivInt(a, b);
  if (quotient.domain != Domain::Ok) return failDomain(rec(x), quotient.domain, CP("της DIV"));
  setInteger(rec(x), quotient.value);
}

int TParser::signed_(int sign, int operand)
{
  const int x = spanning(sign, operand);
  YYSType& X = rec(x);
  const YYSType &S = rec(sign), &O = rec(operand);
  X.alpha.append(S.alpha).append(O.alpha);
  X.typos = O.typos;
  // A non-numeric operand is reported only when its value is known. An unknown one keeps the
  // operand's type without an error.
  if (wholeArray(O) || !known(O)) return x;
  const Kind k = KindOf(O.typos);
  if (!isNumeric(k)) {
    fail(X, CP("Δεν είναι δυνατή η εφαρμογή προσήμου σε μη-αριθμητικό τύπο."), typeTable(O),
         CP("Πρόσημο (+/-) μπορεί να εφαρμοστεί μόνο μεταξύ αριθμητικών τύπων (δηλ. ακεραίων ή "
            "πραγματικών)."));
  } else if (OperatorOf(S.alpha) == Operator::Plus) {
    // Unary plus copies the value text unchanged, without re-formatting it.
    X.value = O.value;
  } else if (k == Kind::Integer) {
    std::int64_t v = 0;
    if (!integerOf(operand, v)) return x;
    const Computed<std::int64_t> negated = NegateInt(v);
    if (negated.domain != Domain::Ok) failDomain(rec(x), negated.domain, CP("της αλλαγής προσήμου"));
    else setInteger(rec(x), negated.value);
  } else {
    double v = 0;
    if (realOf(operand, v)) setReal(rec(x), -v);
  }
  return x;
}

int TParser::power(int base, int exponent)
{
  trace("expon_$1: ", base);
  trace("expon_$3: ", exponent);
  const int x = spanning(base, exponent);
  YYSType& X = rec(x);
  const YYSType &B = rec(base), &E = rec(exponent);
  X.alpha.append(B.alpha).append("^").append(E.alpha);
  X.typos = DerivedType(B.typos, E.typos, Operator::Power);
  if (wholeArray(B) || wholeArray(E)) return x;
  std::int64_t e = 0;
  if (KindOf(X.typos) == Kind::Integer && known(E)) {
    if (!integerOf(exponent, e)) return x;
    // A known negative exponent turns an integer power into a real one. So when the integer branch
    // below runs, e holds a known exponent that is not negative, e.g. 2^3 goes to PowerInt(2, 3).
    if (e < 0) X.typos = RealType();  // 2^(0-1) is 0.5
  }
  if (X.typos != InvalidType() && known(B) && known(E)) {
    if (KindOf(X.typos) == Kind::Integer) {
      std::int64_t b = 0;
      if (!integerOf(base, b)) return x;
      const Computed<std::int64_t> p = PowerInt(b, e);
      if (p.domain != Domain::Ok) failDomain(X, p.domain, CP("της δύναμης"));
      else setInteger(X, p.value);
    } else {
      double b = 0, ex = 0;
      if (!realOf(base, b) || !realOf(exponent, ex)) return x;
      const Computed<double> p = pow(ex, b);
      // On a domain failure, the detail shows the base and exponent values as a two-row table.
      if (p.domain == Domain::Ok) setReal(X, p.value);
      else failDomain(X, p.domain, CP("της δύναμης"), DetailTable(B.alpha, B.value, E.alpha, E.value));
    }
  }
  trace("expon_$$: ", x);
  return x;
}

// The type and value pass through unchanged, while the text keeps its parentheses.
int TParser::parenthesised(int open, int inner, int close)
{
  const int x = spanning(open, close);
  YYSType& X = rec(x);
  const YYSType& I = rec(inner);
  X.alpha.append("(").append(I.alpha).append(")");
  X.typos = I.typos;
  X.value = I.value;
  return x;
}

int TParser::negation(int notToken, int operand)
{
  const int x = spanning(notToken, operand);
  YYSType& X = rec(x);
  const YYSType &N = rec(notToken), &O = rec(operand);
  X.alpha.append(N.alpha).append(O.alpha);
  // A non-boolean operand makes the result invalid. A whole array is reported as such, and any
  // other type gets the ΟΧΙ message.
  if (KindOf(O.typos) != Kind::Boolean) {
    X.typos = InvalidType();
    if (wholeArray(O)) return x;
    fail(O, CP("Ο όρος που ακολουθεί το ") + Keyword(CP("ΟΧΙ")) + CP(" δεν είναι λογικού τύπου"), typeTable(O));
    return x;
  }
  X.typos = BooleanType();
  if (known(O)) setBoolean(X, !isTrueText(O.value));
  return x;
}

}  // namespace kyps
