/*
 * Builds the evaluator's error messages, each a Message of main text, detail and hint. Labels and
 * values pass through HtmlEscape before they enter the keyword font or a detail table, so a name
 * with markup characters shows as written. DomainFailure turns each arithmetic Domain other than
 * Ok and NotANumber into a message, and only the two overflow cases name the operation. The
 * integer and real limit texts are shared by the overflow messages and the too-large literal
 * message. TokenTooLong and ExpressionTooComplex carry the lexer's and the parser's own diagnostic
 * strings as their detail.
 */
#include "messages.h"

#include "report/markup.h"

namespace kyps {

// TextFont follows the word, so the rest of the message goes back to the normal font.
Text Keyword(std::string_view word) { return KeywordFont() + HtmlEscape(word) + TextFont(); }

Text DetailTable(std::string_view label, std::string_view value)
{
  // Only the value is switched to KeywordFont. The label stays in the table's own font, and both
  // are escaped.
  return CompareTableStart() + HtmlEscape(label) + CompareColon() + KeywordFont() + HtmlEscape(value) +
         CompareTableEnd();
}

Text DetailTable(std::string_view label1, std::string_view value1, std::string_view label2,
                 std::string_view value2)
{
  // CompareNextRow separates the two label-value rows inside one table start and end.
  return CompareTableStart() + HtmlEscape(label1) + CompareColon() + KeywordFont() + HtmlEscape(value1) +
         CompareNextRow() + HtmlEscape(label2) + CompareColon() + KeywordFont() + HtmlEscape(value2) +
         CompareTableEnd();
}

namespace {

// The bounds shown are the 64-bit range named in IntegerLiteralTooLarge's declaration. Both
// integer overflow and too-large literals share this text.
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

// The operation is spliced in the genitive between "Το αποτέλεσμα" and the limit clause, e.g. "της
// πρόσθεσης". The cases other than the two overflows ignore it.
Message DomainFailure(Domain domain, std::string_view operation)
{
  const Text op(operation);
  switch (domain) {
    case Domain::IntegerOverflow:
      // The hint points to real values because the real overflow bound reaches further than the
      // integer one.
      return {CP("Το αποτέλεσμα ") + op + CP(" υπερβαίνει τα όρια των ακεραίων αριθμών."), integerLimits(),
              CP("Για μεγαλύτερους αριθμούς χρησιμοποιήστε πραγματικές τιμές (π.χ. 10.0 αντί για 10).")};
    case Domain::RealOverflow:
      return {CP("Το αποτέλεσμα ") + op + CP(" υπερβαίνει τα όρια των πραγματικών αριθμών."), realLimits(), {}};
    case Domain::ZeroToNegative:
      return {CP("Η δύναμη του μηδενός με αρνητικό εκθέτη δεν ορίζεται."), {}, {}};
    case Domain::NegativeToFraction:
      return {CP("Η δύναμη αρνητικού αριθμού με μη-ακέραιο εκθέτη δεν ορίζεται."), {}, {}};
    case Domain::NegativeRoot:
      return {CP("Η τετραγωνική ρίζα αρνητικού αριθμού δεν ορίζεται."), {},
              CP("Η συνάρτηση Τ_Ρ δέχεται μόνο αριθμούς μεγαλύτερους ή ίσους του μηδενός.")};
    case Domain::NonPositiveLog:
      return {CP("Ο λογάριθμος του μηδενός ή αρνητικού αριθμού δεν ορίζεται."), {},
              CP("Η συνάρτηση ΛΟΓ δέχεται μόνο αριθμούς μεγαλύτερους του μηδενός.")};
    case Domain::RightAngleTangent:
      return {CP("Η εφαπτομένη δεν ορίζεται για γωνίες ίσες με π/2, 3π/2, 5π/2, ..."), {},
              CP("Η συνάρτηση ΕΦ δέχεται τη γωνία σε ακτίνια· η εφαπτομένη περιττών πολλαπλασίων της ορθής "
                 "γωνίας (π/2) δεν ορίζεται.")};
    // Ok and NotANumber produce an empty Message with no text at all. A bad number has its own
    // builder, NotANumber, which takes the value.
    case Domain::Ok:
    case Domain::NotANumber:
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

// The sample element has one "1" per index. With indexes 3 the loop adds ", 1" twice, giving "Α[1,
// 1, 1]". With 0 or 1 it gives "Α[1]".
Message WholeArrayUsed(std::string_view name, std::string_view arrayType, int indexes)
{
  Text element = Text(name) + "[1";
  for (int k = 1; k < indexes; ++k) element += ", 1";
  element += "]";
  return {CP("Ο πίνακας ") + CodeName(name) + CP(" χρησιμοποιείται χωρίς δείκτες."), DetailTable(name, arrayType),
          CP("Εδώ χρειάζεται μία τιμή: ένα στοιχείο του πίνακα, π.χ. ") + CodeName(element) +
              CP(", και όχι ολόκληρος ο πίνακας. Ολόκληρος πίνακας μπορεί να δοθεί μόνο ως παράμετρος σε "
                 "διαδικασία ή συνάρτηση.")};
}

Message ProcedureAsValue(std::string_view name)
{
  // Only the kind word goes through Keyword. The name goes through CodeName like the other
  // messages' names.
  return {CP("Το ") + CodeName(name) + CP(" είναι ") + Keyword(CP("ΔΙΑΔΙΚΑΣΙΑ")) + CP(" και δεν επιστρέφει τιμή."),
          {},
          CP("Οι διαδικασίες εκτελούνται με την εντολή ΚΑΛΕΣΕ και δεν επιτρέπεται να χρησιμοποιηθούν μέσα σε "
             "εκφράσεις.")};
}

Message ProgramAsValue(std::string_view name)
{
  return {CP("Το ") + CodeName(name) + CP(" είναι το όνομα του ") + Keyword(CP("ΠΡΟΓΡΑΜΜΑΤΟΣ")) +
              CP(" και δεν έχει τιμή."),
          {}, CP("Το όνομα του προγράμματος δεν επιτρέπεται να χρησιμοποιηθεί μέσα σε εκφράσεις.")};
}

Message FunctionInConstant(std::string_view name)
{
  return {CP("Η συνάρτηση ") + CodeName(name) +
              CP(" δεν επιτρέπεται στην τιμή μιας σταθεράς ή στο μέγεθος ενός πίνακα."),
          {},
          CP("Οι τιμές των σταθερών και τα μεγέθη των πινάκων πρέπει να είναι γνωστά πριν από την εκτέλεση "
             "του προγράμματος· μπορούν να περιέχουν αριθμούς, σταθερές και ενσωματωμένες συναρτήσεις.")};
}

Message TokenTooLong()
{
  // The detail is the lexer's raw diagnostic string, left untranslated.
  return {CP("Πολύ μεγάλο όνομα, αριθμός ή αλφαριθμητική σταθερά."), "LexLib: yytext overflow",
          CP("Ένα όνομα ή ένας αριθμός μπορεί να έχει έως 254 χαρακτήρες και μια αλφαριθμητική σταθερά έως "
             "253 χαρακτήρες ανάμεσα στις αποστρόφους.")};
}

Message ExpressionTooComplex()
{
  // As with TokenTooLong, the detail is the parser's untranslated string.
  return {CP("Η έκφραση είναι υπερβολικά σύνθετη."), "yyparse stack overflow",
          CP("Μειώστε το βάθος των παρενθέσεων ή χωρίστε την έκφραση σε μικρότερες, με τη βοήθεια "
             "βοηθητικών μεταβλητών.")};
}

}  // namespace kyps
