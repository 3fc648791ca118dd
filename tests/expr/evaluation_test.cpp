// Values, types and canonical texts of evaluated expressions.
#include "expr_fixture.h"

namespace kyps {
namespace {
using test::G;
using test::U;

using Evaluation = test::ExprFixture;

// A table row: the text to evaluate, then the value and type texts expected, compared with U() of
// the result; an empty value means none was produced.
struct Expected {
  const char* expression;
  const char* value;
  const char* type;
};

TEST_F(Evaluation, ValuesAndTypes)
{
  // DIV truncates toward zero (-7 DIV 2 is -3) and MOD keeps the left operand's sign (7 mod -2 is
  // 1). ^ groups from the right, so 2^3^2 = 2^9 = 512, and it binds tighter than unary minus, so
  // -2^2 = -4. Integers stay exact: 3^39 keeps all its digits, and 2^53 + 1 compares unequal to
  // 2^53. Reals show 15 significant digits with trailing zeros dropped, so 1.41421356237310 prints
  // as 1.4142135623731.
  const Expected cases[] = {
      {"7/2", "3.5", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"6/3", "2", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"7 DIV 2", "3", "ΑΚΕΡΑΙΕΣ"},
      {"-7 DIV 2", "-3", "ΑΚΕΡΑΙΕΣ"},
      {"-7 MOD 2", "-1", "ΑΚΕΡΑΙΕΣ"},
      {"7 mod -2", "1", "ΑΚΕΡΑΙΕΣ"},
      {"0.1 + 0.2", "0.3", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"1/3", "0.333333333333333", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"2^3^2", "512", "ΑΚΕΡΑΙΕΣ"},
      {"-2^2", "-4", "ΑΚΕΡΑΙΕΣ"},
      {"2^(0-1)", "0.5", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"2 -> 10", "1024", "ΑΚΕΡΑΙΕΣ"},
      {"3^39", "4052555153018976267", "ΑΚΕΡΑΙΕΣ"},
      {"2.0^0.5", "1.4142135623731", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"10.0^20", "1E20", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"2 = 2.0", "ΑΛΗΘΗΣ", "ΛΟΓΙΚΕΣ"},
      {"9007199254740993 = 9007199254740992", "ΨΕΥΔΗΣ", "ΛΟΓΙΚΕΣ"},
      {"'a' < 'b'", "ΑΛΗΘΗΣ", "ΛΟΓΙΚΕΣ"},
      {"'Α' < 'α'", "ΑΛΗΘΗΣ", "ΛΟΓΙΚΕΣ"},
      {"'ω' < 'ώ'", "ΑΛΗΘΗΣ", "ΛΟΓΙΚΕΣ"},
      {"'ab' + 'cd'", "'abcd'", "ΧΑΡΑΚΤΗΡΕΣ"},
      {"'' + ''", "''", "ΧΑΡΑΚΤΗΡΕΣ"},
      {"ΑΛΗΘΗΣ <> ΨΕΥΔΗΣ", "ΑΛΗΘΗΣ", "ΛΟΓΙΚΕΣ"},
      {"ΟΧΙ ΨΕΥΔΗΣ = ΨΕΥΔΗΣ", "ΨΕΥΔΗΣ", "ΛΟΓΙΚΕΣ"},  // ΟΧΙ (Α = Β)
      {"ΟΧΙ αληθής", "ΨΕΥΔΗΣ", "ΛΟΓΙΚΕΣ"},
      {"ψευδήσ", "ΨΕΥΔΗΣ", "ΛΟΓΙΚΕΣ"},
      {"3 - -2", "5", "ΑΚΕΡΑΙΕΣ"},
      {"3 * -2", "-6", "ΑΚΕΡΑΙΕΣ"},
      {"--3", "3", "ΑΚΕΡΑΙΕΣ"},
      {"+007", "007", "ΑΚΕΡΑΙΕΣ"},
      {"007 + 1", "8", "ΑΚΕΡΑΙΕΣ"},
      {"-1.50", "-1.5", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"1.50", "1.50", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"-0.0", "0", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"(1 + 2) * 3", "9", "ΑΚΕΡΑΙΕΣ"},
      {"1 < 2 = ΑΛΗΘΗΣ", "ΑΛΗΘΗΣ", "ΛΟΓΙΚΕΣ"},
      {"(-9223372036854775807 - 1) MOD (0 - 1)", "0", "ΑΚΕΡΑΙΕΣ"},
      {"[1, 2..3]", "", "Μη έγκυρος τύπος"},
      {"", "", ""},
      {"   ", "", ""},
      {"(*", "", ""},
  };
  // A literal keeps its written text (+007, 1.50), but unary minus rewrites it (-1.50 gives -1.5).
  // Empty text, blanks and an unclosed (* give no value, no type and no message.
  for (const Expected& c : cases) {
    const ParseResult& r = eval(c.expression);
    EXPECT_EQ(U(r.value), c.value) << c.expression;
    EXPECT_EQ(U(r.typos), c.type) << c.expression;
    EXPECT_EQ(r.message, "") << c.expression << ": " << test::Plain(r.message);
  }
}

// Comparisons bind before ΟΧΙ, ΟΧΙ before ΚΑΙ, ΚΑΙ before Η.
TEST_F(Evaluation, LogicalOperatorsBindInTheTextbookOrder)
{
  // In the first row ΚΑΙ goes first, so ΨΕΥΔΗΣ ΚΑΙ ΨΕΥΔΗΣ = ΨΕΥΔΗΣ, and then ΑΛΗΘΗΣ Η ΨΕΥΔΗΣ =
  // ΑΛΗΘΗΣ. Parentheses reverse that order and so the result. In ΟΧΙ 5 > 9 ΚΑΙ 5 < 9 the ΟΧΙ takes
  // only 5 > 9.
  const std::pair<const char*, const char*> cases[] = {
      {"ΑΛΗΘΗΣ Η ΨΕΥΔΗΣ ΚΑΙ ΨΕΥΔΗΣ", "ΑΛΗΘΗΣ"},
      {"(ΑΛΗΘΗΣ Η ΨΕΥΔΗΣ) ΚΑΙ ΨΕΥΔΗΣ", "ΨΕΥΔΗΣ"},
      {"ΨΕΥΔΗΣ ΚΑΙ ΨΕΥΔΗΣ Η ΑΛΗΘΗΣ", "ΑΛΗΘΗΣ"},
      {"ΑΛΗΘΗΣ Η ΨΕΥΔΗΣ ΚΑΙ ΨΕΥΔΗΣ Η ΨΕΥΔΗΣ", "ΑΛΗΘΗΣ"},
      {"3 > 1 Η 3 > 5 ΚΑΙ 3 > 10", "ΑΛΗΘΗΣ"},
      {"2000 MOD 400 = 0 Η 2000 MOD 4 = 0 ΚΑΙ 2000 MOD 100 <> 0", "ΑΛΗΘΗΣ"},
      {"ΟΧΙ 3 > 2", "ΨΕΥΔΗΣ"},
      {"ΟΧΙ (3 > 2)", "ΨΕΥΔΗΣ"},
      {"ΟΧΙ 5 > 9 ΚΑΙ 5 < 9", "ΑΛΗΘΗΣ"},
      {"ΟΧΙ ΟΧΙ ΑΛΗΘΗΣ", "ΑΛΗΘΗΣ"},
      {"ΟΧΙ ΟΧΙ 3 > 2", "ΑΛΗΘΗΣ"},
      {"ΟΧΙ ΑΛΗΘΗΣ Η ΑΛΗΘΗΣ", "ΑΛΗΘΗΣ"},
      {"ΟΧΙ ΑΛΗΘΗΣ ΚΑΙ ΨΕΥΔΗΣ", "ΨΕΥΔΗΣ"},
      {"ΟΧΙ (ΑΛΗΘΗΣ ΚΑΙ ΨΕΥΔΗΣ)", "ΑΛΗΘΗΣ"},
      {"ΨΕΥΔΗΣ ΚΑΙ ΟΧΙ ΨΕΥΔΗΣ Η ΑΛΗΘΗΣ", "ΑΛΗΘΗΣ"},
      {"ΑΛΗΘΗΣ = (ΟΧΙ ΨΕΥΔΗΣ)", "ΑΛΗΘΗΣ"},
  };
  for (auto [expression, value] : cases) {
    const ParseResult& r = eval(expression);
    EXPECT_EQ(U(r.value), value) << expression;
    EXPECT_EQ(U(r.typos), "ΛΟΓΙΚΕΣ") << expression;
    EXPECT_EQ(r.message, "") << expression << ": " << test::Plain(r.message);
  }
}

// ΟΧΙ stands before a comparison, not inside an operand of one.
TEST_F(Evaluation, NegationInsideAnOperandNeedsParentheses)
{
  // ΟΧΙ cannot start an operand of + or =, so the first two rows are syntax errors. In ΟΧΙ 2 + 3
  // it takes the whole sum, and in the last row the 5 after Η is the operand that fails.
  const std::pair<const char*, const char*> cases[] = {
      {"2 + ΟΧΙ ΑΛΗΘΗΣ", "Συντακτικό σφάλμα στην έκφραση."},
      {"ΑΛΗΘΗΣ = ΟΧΙ ΨΕΥΔΗΣ", "Συντακτικό σφάλμα στην έκφραση."},
      {"ΟΧΙ 2 + 3", "Ο όρος που ακολουθεί το ΟΧΙ δεν είναι λογικού τύπου"},
      {"ΟΧΙ 3 > 2 Η 5", "Ο δεξιός παράγοντας του Ή δεν είναι λογικού τύπου."},
  };
  for (auto [expression, expected] : cases) EXPECT_EQ(message(expression), expected) << expression;
}

TEST_F(Evaluation, CanonicalTextStartAndSpaces)
{
  // Each row gives the typed text, its canonical text, the one-based column of the first
  // non-blank, and the blanks counted between the first and last token outside quotes. For
  // example, "  1 +  2 " starts at 3 and counts 1 + 2 = 3 blanks. The canonical text drops blanks
  // around symbols, keeps one around ΚΑΙ and div, keeps none after ΟΧΙ, and writes -> as ^.
  const std::tuple<const char*, const char*, int, int> cases[] = {
      {"  1 +  2 ", "1+2", 3, 3},
      {"ΑΛΗΘΗΣ  ΚΑΙ ΨΕΥΔΗΣ", "ΑΛΗΘΗΣ ΚΑΙ ΨΕΥΔΗΣ", 1, 3},
      {"7 div 2", "7 div 2", 1, 2},
      {"ΟΧΙ ΑΛΗΘΗΣ", "ΟΧΙΑΛΗΘΗΣ", 1, 1},
      {"2 -> 3", "2^3", 1, 2},
      {"( 1 )  =  1", "(1)=1", 1, 6},
      {"'a b' + 'c'", "'a b'+'c'", 1, 2},
  };
  for (auto [expression, alpha, start, spaces] : cases) {
    const ParseResult& r = eval(expression);
    EXPECT_EQ(U(r.alpha), alpha) << expression;
    EXPECT_EQ(r.start, start) << expression;
    EXPECT_EQ(r.spaces, spaces) << expression;
  }
}

// A text evaluated again is replayed from its first parse: the values are
// those of the second evaluation.
TEST_F(Evaluation, RepeatedTextsGiveFreshResults)
{
  // Κ is a constant of module Π with value 4. Editing Value between calls shows that the replayed
  // parse reads the table afresh.
  s.SymTable1 = {{1, G("Κ"), G("ΑΚΕΡΑΙΕΣ"), "4", G("Π"), G("ΣΤΑΘΕΡΑ")}};
  s.currentModule = G("Π");
  EXPECT_EQ(eval("Κ * 2").value, "8");
  s.SymTable1[0].Value = "0";
  EXPECT_EQ(eval("Κ * 2").value, "0");
  EXPECT_EQ(test::Plain(eval("12 / Κ").message), "Ο παρονομαστής της διαίρεσης είναι ίσος με μηδέν.");
  s.SymTable1[0].Value = "3";
  EXPECT_EQ(eval("12 / Κ").value, "4");
  // The earlier zero-division message must not carry over into this replay.
  EXPECT_EQ(eval("12 / Κ").message, "");
}

// While no program runs, names have the types of their declarations and the
// values of constants only; an operation with an unknown operand has its
// type and no value.
TEST_F(Evaluation, CheckTimeTypesWithoutValues)
{
  s.currentModule = G("Π");
  // These are declared variables with empty values, as before a run; lower-case χ below still
  // finds Χ.
  s.SymTable1 = {{2, G("Χ"), G("ΑΚΕΡΑΙΕΣ"), "", G("Π"), G("ΜΕΤΑΒΛΗΤΗ")},
                 {3, G("Σ"), G("ΧΑΡΑΚΤΗΡΕΣ"), "", G("Π"), G("ΜΕΤΑΒΛΗΤΗ")}};
  const Expected cases[] = {
      {"Χ + 1", "", "ΑΚΕΡΑΙΕΣ"},
      {"Χ DIV 0", "", "ΑΚΕΡΑΙΕΣ"},  // both values are needed to see the zero
      {"-Σ", "", "ΧΑΡΑΚΤΗΡΕΣ"},      // no value, so no sign error
      {"Χ / 2", "", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"χ < 2 ΚΑΙ ΑΛΗΘΗΣ", "", "ΛΟΓΙΚΕΣ"},
  };
  for (const Expected& c : cases) {
    const ParseResult& r = eval(c.expression);
    EXPECT_EQ(U(r.value), c.value) << c.expression;
    EXPECT_EQ(U(r.typos), c.type) << c.expression;
    EXPECT_EQ(r.message, "") << c.expression;
  }
  // A literal zero after / is reported while Χ is still unknown, unlike Χ DIV 0 above.
  EXPECT_EQ(message("Χ / 0"), "Ο παρονομαστής της διαίρεσης είναι ίσος με μηδέν.");
}

TEST_F(Evaluation, ArrayIndexMustBeAPositiveInteger)
{
  // The second argument evaluates the text as an array index.
  EXPECT_EQ(eval("3", true).message, "");
  // The detail shows the canonical text with a singular type name, the computed value, or, for a
  // lone literal, the value alone.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"2.5", "2.5 : ΠΡΑΓΜΑΤΙΚΗ", "Ο δείκτης ενός πίνακα πρέπει να είναι ακέραιου τύπου."},
      {"'a'", "'a' : ΧΑΡΑΚΤΗΡΕΣ", "Ο δείκτης ενός πίνακα πρέπει να είναι ακέραιου τύπου."},
      {"1 - 1", "1-1 = 0", "Ο δείκτης ενός πίνακα πρέπει να έχει τιμή μεγαλύτερη του μηδενός."},
      {"0", "Τιμή δείκτη : 0", "Ο δείκτης ενός πίνακα πρέπει να έχει τιμή μεγαλύτερη του μηδενός."},
  };
  for (auto [index, detail, hint] : cases) {
    const ParseResult& r = eval(index, true);
    EXPECT_EQ(test::Plain(r.message), "Μη-έγκυρος δείκτης πίνακα.") << index;
    EXPECT_EQ(test::Plain(r.detail), detail) << index;
    EXPECT_EQ(test::Plain(r.hint), hint) << index;
  }
}

}  // namespace
}  // namespace kyps

namespace kyps {
namespace {

// An evaluation started from inside another (as a function call's arguments
// are evaluated) has a run of its own: the outer one goes on unharmed, also
// when the inner one evaluates the same text while the outer replays it.
class NestingFrontEnd : public FrontEnd {
 public:
  // Starts the inner evaluation from the outer one's trace, on the first line that mentions
  // addop_$1. The nested flag stops the inner run's own trace lines from starting yet another
  // evaluation. The inner value is copied at once, because the outer run goes on to overwrite
  // parseResult.
  void traceLine(const Text& line) override
  {
    if (!s || nested || line.find("addop_$1") == Text::npos) return;
    nested = true;
    ParseExpr(*s, inner, -1);
    innerValue = s->parseResult.value;
  }
  // Set only around the replayed outer call, so the recording call never nests.
  Session* s = nullptr;
  Text inner;
  Text innerValue;
  bool nested = false;
};

TEST(Nesting, AnEvaluationInsideAnother)
{
  NestingFrontEnd ui;
  Session s;
  s.ui = &ui;
  s.parse.traceFilter = 0;
  const Text outer = "(2 + 3) * 4";
  for (const char* inner : {"10 DIV 3", "(2 + 3) * 4"}) {
    // The second call replays this recording. In the second pass, the inner text is the very one
    // being replayed.
    ParseExpr(s, outer, -1);  // recorded, so that the next one replays
    ui.s = &s;
    ui.inner = inner;
    ui.nested = false;
    ParseExpr(s, outer, -1);
    ui.s = nullptr;
    EXPECT_TRUE(ui.nested);
    // 10 DIV 3 truncates to 3, and the repeated text gives (2 + 3) * 4 = 20.
    EXPECT_EQ(ui.innerValue, std::string(inner) == "10 DIV 3" ? "3" : "20");
    // The outer value and canonical text come through unchanged by the inner run.
    EXPECT_EQ(s.parseResult.value, "20") << inner;
    EXPECT_EQ(s.parseResult.alpha, "(2+3)*4") << inner;
  }
}

}  // namespace
}  // namespace kyps
