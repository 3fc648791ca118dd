/*
 * Maps an operator as written to an Operator, and derives an operation's result type from its
 * operands' type texts. OperatorOf decides by length: one-byte symbols and Η, two-byte comparisons
 * and "->", and three-letter words. DerivedType classifies each operand with KindOf and picks the
 * result for each operator, falling back to InvalidType. The string overload composes the two.
 */
#include "derived_type.h"

#include "core/text/charclass.h"
#include "values.h"

namespace kyps {
namespace {

// Folds only ASCII a-z; Greek bytes pass unchanged.
char upperLatin(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads written by word's length, so written must be at least as long; here it is only called when
// written has three bytes.
bool isWord(std::string_view written, std::string_view word)
{
  for (size_t i = 0; i < word.size(); ++i)
    if (normalisedChar(written[i]) != word[i]) return false;
  return true;
}

// A real operand wins: integer and real give ΠΡΑΓΜΑΤΙΚΕΣ, two integers give ΑΚΕΡΑΙΕΣ.
const Text& numericResult(Kind l, Kind r) { return l == Kind::Real || r == Kind::Real ? RealType() : IntegerType(); }

}  // namespace

Operator OperatorOf(std::string_view w)
{
  if (w.size() == 1) {
    switch (w[0]) {
      case '+': return Operator::Plus;
      case '-': return Operator::Minus;
      case '*': return Operator::Times;
      case '/': return Operator::Divide;
      case '^': return Operator::Power;
      case '=': return Operator::Equal;
      case '<': return Operator::Less;
      case '>': return Operator::Greater;
      // The single byte is compared after normalisedChar, the same folding isWord applies to ΚΑΙ
      // and ΟΧΙ.
      default: return normalisedChar(w[0]) == CP("Η")[0] ? Operator::Or : Operator::Unknown;
    }
  }
  if (w.size() == 2) {
    if (w[1] == '=' && (w[0] == '<' || w[0] == '>')) return w[0] == '<' ? Operator::LessEqual : Operator::GreaterEqual;
    if (w[0] == '<' && w[1] == '>') return Operator::NotEqual;
    // "->" is an alternative spelling of the power operator "^".
    if (w[0] == '-' && w[1] == '>') return Operator::Power;
    return Operator::Unknown;
  }
  if (w.size() == 3) {
    const char a = upperLatin(w[0]), b = upperLatin(w[1]), c = upperLatin(w[2]);
    if (a == 'D' && b == 'I' && c == 'V') return Operator::Div;
    if (a == 'M' && b == 'O' && c == 'D') return Operator::Mod;
    if (isWord(w, CP("ΚΑΙ"))) return Operator::And;
    if (isWord(w, CP("ΟΧΙ"))) return Operator::Not;
  }
  return Operator::Unknown;
}

const Text& DerivedType(std::string_view left, std::string_view right, Operator op)
{
  const Kind l = KindOf(left), r = KindOf(right);
  // An invalid operand makes every operation invalid, whatever the operator.
  if (l == Kind::Invalid || r == Kind::Invalid) return InvalidType();
  const bool numbers = isNumeric(l) && isNumeric(r);
  const bool strings = l == Kind::String && r == Kind::String;
  const bool booleans = l == Kind::Boolean && r == Kind::Boolean;
  switch (op) {
    case Operator::Plus:
      if (numbers) return numericResult(l, r);
      if (strings) return StringType();
      break;
    case Operator::Minus:
    case Operator::Times:
    case Operator::Power:
      if (numbers) return numericResult(l, r);
      break;
    case Operator::Divide:
      // Even 6/3 of two integers is ΠΡΑΓΜΑΤΙΚΕΣ.
      if (numbers) return RealType();
      break;
    case Operator::Div:
    case Operator::Mod:
      // A real operand to DIV or MOD falls through to InvalidType.
      if (l == Kind::Integer && r == Kind::Integer) return IntegerType();
      break;
    case Operator::And:
    case Operator::Or:
      if (booleans) return BooleanType();
      break;
    case Operator::Not:
      // Only the left type is tested, though the right one must still have passed the Invalid
      // check above.
      if (l == Kind::Boolean) return BooleanType();
      break;
    case Operator::Equal:
    case Operator::NotEqual:
      if (numbers || strings || booleans) return BooleanType();
      break;
    case Operator::Less:
    case Operator::Greater:
    case Operator::LessEqual:
    case Operator::GreaterEqual:
      // Unlike "=" and "<>", ordering comparisons refuse two booleans.
      if (numbers || strings) return BooleanType();
      break;
    case Operator::Unknown:
      break;
  }
  return InvalidType();
}

const Text& DerivedType(std::string_view left, std::string_view right, std::string_view op)
{
  return DerivedType(left, right, OperatorOf(op));
}

}  // namespace kyps
