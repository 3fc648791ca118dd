/*
 * Turns text from outside the program into stored values. InputTypeOf classifies a text by trying
 * integer, then real, then boolean, and otherwise calls it a string. AcceptedValue converts a text
 * for a given variable type into the evaluator's own form, or refuses it. RefusalOf writes the
 * balloon that explains a refusal. strictInteger rejects any character other than one leading sign
 * and digits, and any value outside the 64-bit range.
 */
#include "input_values.h"

#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "expr/values.h"

namespace kyps {
namespace {

// Digits with an optional sign, within the 64-bit integers.
std::optional<std::int64_t> strictInteger(std::string_view t)
{
  // At most one leading sign is skipped; an empty text or a lone sign makes i equal the size and
  // is rejected next.
  size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return std::nullopt;
  for (size_t j = i; j < t.size(); ++j)
    if (t[j] < '0' || t[j] > '9') return std::nullopt;
  std::int64_t v = 0;
  // t[0] is safe here because an empty text was rejected above.
  const bool negative = t[0] == '-';
  for (; i < t.size(); ++i) {
    const int digit = t[i] - '0';
    // Accumulate towards the sign so that the most negative integer fits too.
    if (negative ? v < (INT64_MIN + digit) / 10 : v > (INT64_MAX - digit) / 10) return std::nullopt;
    // For a negative text v stays at or below zero, so "-9223372036854775808" fits while
    // "9223372036854775808" is refused; "-12" goes 0, -1, -12.
    v = v * 10 + (negative ? -digit : digit);
  }
  return v;
}

}  // namespace

Text InputTypeOf(std::string_view t)
{
  // The order matters: "5" would also read as a real, but is taken as an integer first.
  if (strictInteger(t)) return IntegerType();
  if (ReadReal(t).status == RealRead::Ok) return RealType();
  if (isBooleanText(t)) return BooleanType();
  return StringType();
}

std::optional<Text> AcceptedValue(std::string_view text, std::string_view type)
{
  const Kind kind = KindOf(type);
  if (kind == Kind::String) {
    // A string keeps its spaces untrimmed: "  ab" is stored as "'  ab'".
    if (text.empty()) return std::nullopt;
    return "'" + Text(text) + "'";
  }
  const Text t = Trim(text);
  Text out;
  switch (kind) {
    case Kind::Integer:
      if (const auto v = strictInteger(t)) {
        AppendInteger(out, *v);
        return out;
      }
      return std::nullopt;
    case Kind::Real:
      if (const RealRead r = ReadReal(t); r.status == RealRead::Ok) {
        AppendReal(out, r.value);
        return out;
      }
      return std::nullopt;
    case Kind::Boolean:
      // Any accepted spelling is stored as the canonical true or false word.
      if (isBooleanText(t)) return isTrueText(t) ? TrueText() : FalseText();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

Refusal RefusalOf(std::string_view designator, std::string_view type, std::string_view text)
{
  const bool stringVariable = KindOf(type) == Kind::String;
  const Text about = CP("για τη μεταβλητή \"") + Text(designator) + "\"\n\n";
  if (stringVariable && text.empty()) return {CP("Αναμένονται δεδομένα"), about + CP("(ΧΑΡΑΚΤΗΡΕΣ)"), 91};
  const Text trimmed = Trim(text);
  // A text of spaces alone counts as nothing typed for every type other than string.
  if (trimmed.empty()) return {CP("Αναμένονται δεδομένα"), about + "(" + singular(type) + CP(" τιμή)"), 91};
  const Text given = InputTypeOf(trimmed);
  const Text expected = stringVariable ? CP("Αναμένονταν : ΧΑΡΑΚΤΗΡΕΣ") : CP("Αναμενόταν : ") + singular(type) + CP(" τιμή");
  const Text found = KindOf(given) == Kind::String ? CP("Δόθηκαν : ΧΑΡΑΚΤΗΡΕΣ")
                                                   : CP("Δόθηκε : ") + singular(given) + CP(" τιμή");
  return {CP("Λάθος τύπος δεδομένων"), about + expected + "\n" + found, 14};
}

}  // namespace kyps
