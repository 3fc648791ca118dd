#include "messages.h"

#include "checker/report/markup.h"

namespace kyps {

Text Keyword(std::string_view word) { return KeywordFont() + HtmlEscape(word) + TextFont(); }

Text DetailTable(std::string_view label, std::string_view value)
{
  return CompareTableStart() + HtmlEscape(label) + CompareColon() + KeywordFont() + HtmlEscape(value) +
         CompareTableEnd();
}

Text DetailTable(std::string_view label1, std::string_view value1, std::string_view label2,
                 std::string_view value2)
{
  return CompareTableStart() + HtmlEscape(label1) + CompareColon() + KeywordFont() + HtmlEscape(value1) +
         CompareNextRow() + HtmlEscape(label2) + CompareColon() + KeywordFont() + HtmlEscape(value2) +
         CompareTableEnd();
}

namespace {

const Text& integerLimits()
{
  return CP("Οι ακέραιοι αριθμοί πρέπει να βρίσκονται ανάμεσα στο -9223372036854775808 και στο "
            "9223372036854775807.");
}

const Text& realLimits()
{
  return CP("Οι πραγματικοί αριθμοί πρέπει να είναι κατ' απόλυτη τιμή μικρότεροι από 1.7E308 περίπου.");
}

}  // namespace

Message DomainFailure(Domain domain, std::string_view operation)
{
  const Text op(operation);
  switch (domain) {
    case Domain::IntegerOverflow:
      return {CP("Το αποτέλεσμα ") + op + CP(" υπερβαίνει τα όρια των ακεραίων αριθμών."), integerLimits(),
              CP("Για μεγαλύτερους αριθμούς χρησιμοποιήστε πραγματικές τιμές (π.χ. 10.0 αντί για 10).")};
    case Domain::RealOverflow:
      return {CP("Το αποτέλεσμα ") + op + CP(" υπερβαίνει τα όρια των πραγματικών αριθμών."), realLimits(), {}};
    case Domain::ZeroToNegative:
      return {CP("Η δύναμη του μηδενός με αρνητικό εκθέτη δεν ορίζεται."), {}, {}};
    case Domain::NegativeToFraction:
      return {CP("Η δύναμη αρνητικού αριθμού με μη-ακέραιο εκθέτη δεν ορίζεται."), {}, {}};
    case Domain::Ok:
      break;
  }
  return {};
}

Message IntegerLiteralTooLarge(std::string_view literal)
{
  return {CP("Ο ακέραιος αριθμός ") + CodeName(literal) + CP(" υπερβαίνει τα όρια των ακεραίων αριθμών."),
          integerLimits(),
          CP("Έναν τόσο μεγάλο αριθμό μπορείτε να τον γράψετε ως πραγματικό, π.χ. 12345678901234567890.0")};
}

Message NotANumber(std::string_view value)
{
  return {CP("Η τιμή ") + CodeName(value) + CP(" δεν είναι έγκυρος αριθμός."), {}, {}};
}

Message TokenTooLong()
{
  return {CP("Πολύ μεγάλο όνομα, αριθμός ή αλφαριθμητική σταθερά."), "LexLib: yytext overflow",
          CP("Ένα όνομα ή ένας αριθμός μπορεί να έχει έως 254 χαρακτήρες και μια αλφαριθμητική σταθερά έως "
             "253 χαρακτήρες ανάμεσα στις αποστρόφους.")};
}

Message ExpressionTooComplex()
{
  return {CP("Η έκφραση είναι υπερβολικά σύνθετη."), "yyparse stack overflow",
          CP("Μειώστε το βάθος των παρενθέσεων ή χωρίστε την έκφραση σε μικρότερες, με τη βοήθεια "
             "βοηθητικών μεταβλητών.")};
}

}  // namespace kyps
