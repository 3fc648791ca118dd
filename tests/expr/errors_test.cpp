// The evaluator's messages and where they point in the program's line.
#include "report/reporter.h"
#include "expr_fixture.h"

namespace kyps {
namespace {
using test::G;
using test::Plain;

using Messages = test::ExprFixture;

TEST_F(Messages, OperatorsThatDoNotTakeTheirOperands)
{
  // Each expression is paired with the exact message it must produce; "1 < 2 < 3" compares the
  // logical result of 1 < 2 with 3, and division by zero is checked for both a real and an integer
  // divisor.
  const std::pair<const char*, const char*> cases[] = {
      {"ΑΛΗΘΗΣ < ΨΕΥΔΗΣ", "Ο τελεστής \"<\" δεν εφαρμόζεται σε λογικούς τύπους."},
      {"1 < 2 < 3", "Δεν είναι δυνατή η σύγκριση ανάμεσα σε διαφορετικούς τύπους."},
      {"'a' + 1", "Δεν είναι δυνατή η πρόσθεση ανάμεσα σε διαφορετικούς τύπους."},
      {"ΑΛΗΘΗΣ + ΨΕΥΔΗΣ", "Ο αριστερός παράγοντας της πρόσθεσης δεν είναι αριθμητικού ή αλφαριθμητικού τύπου."},
      {"'a' - 'b'", "Ο αριστερός παράγοντας της αφαίρεσης δεν είναι αριθμητικού τύπου."},
      {"1 - 'b'", "Ο δεξιός παράγοντας της αφαίρεσης δεν είναι αριθμητικού τύπου."},
      {"'a' * 2", "Ο αριστερός παράγοντας του γινομένου δεν είναι αριθμητικού τύπου."},
      {"2 * 'a'", "Ο δεξιός παράγοντας του γινομένου δεν είναι αριθμητικού τύπου."},
      {"'a' / 2", "Ο αριθμητής της διαίρεσης δεν είναι αριθμητικού τύπου."},
      {"2 / 'a'", "Ο παρονομαστής της διαίρεσης δεν είναι αριθμητικού τύπου."},
      {"2.5 DIV 2", "Ο αριστερός παράγοντας του DIV δεν είναι ακέραιου τύπου."},
      {"2 mod 2.5", "Ο δεξιός παράγοντας του mod δεν είναι ακέραιου τύπου."},
      {"5 ΚΑΙ ΑΛΗΘΗΣ", "Ο αριστερός παράγοντας του ΚΑΙ δεν είναι λογικού τύπου"},
      {"ΑΛΗΘΗΣ ΚΑΙ 5", "Ο δεξιός παράγοντας του ΚΑΙ δεν είναι λογικού τύπου"},
      {"5 Η ΑΛΗΘΗΣ", "Ο αριστερός παράγοντας του Ή δεν είναι λογικού τύπου."},
      {"ΑΛΗΘΗΣ Η 5", "Ο δεξιός παράγοντας του Ή δεν είναι λογικού τύπου."},
      {"ΟΧΙ 5", "Ο όρος που ακολουθεί το ΟΧΙ δεν είναι λογικού τύπου"},
      {"-'a'", "Δεν είναι δυνατή η εφαρμογή προσήμου σε μη-αριθμητικό τύπο."},
      {"5 / 0.0", "Ο παρονομαστής της διαίρεσης είναι ίσος με μηδέν."},
      {"5 DIV 0", "Ο διαιρέτης της DIV είναι ίσος με μηδέν."},
  };
  for (auto [expression, expected] : cases) EXPECT_EQ(message(expression), expected) << expression;
}

TEST_F(Messages, DetailsNameTheOperandsAndTheirTypes)
{
  eval("'a' + 1");
  // The detail names each operand followed by its type, and the hint points to a rule about string
  // types.
  EXPECT_EQ(Plain(s.parseResult.detail), "'a':ΧΑΡΑΚΤΗΡΕΣ1:ΑΚΕΡΑΙΑ");
  EXPECT_NE(Plain(s.parseResult.hint).find("Μεταξύ αλφαριθμητικών τύπων"), std::string::npos);
  eval("2.5 DIV 2");
  EXPECT_EQ(Plain(s.parseResult.detail), "2.5:ΠΡΑΓΜΑΤΙΚΗ");
  eval("'<b>' * 2");  // program text is escaped where it enters the page
  EXPECT_NE(s.parseResult.detail.find("'&lt;b&gt;'"), Text::npos);
}

// A comparison written as other languages write it: the syntax error names it.
TEST_F(Messages, ComparisonsOfOtherLanguagesGetAHint)
{
  const std::pair<const char*, const char*> cases[] = {
      {"1 != 2", "Εντοπίστηκε \"!=\". Μήπως θέλατε να γράψετε \"<>\" ;"},
      {"1 => 2", "Εντοπίστηκε \"=>\". Μήπως θέλατε να γράψετε \">=\" ;"},
      {"1 =< 2", "Εντοπίστηκε \"=<\". Μήπως θέλατε να γράψετε \"<=\" ;"},
      {"'=>' == 'a'", "Εντοπίστηκε \"==\". Μήπως θέλατε να γράψετε \"=\" ;"},
  };
  for (auto [expression, hint] : cases) {
    EXPECT_EQ(message(expression), "Συντακτικό σφάλμα στην έκφραση.") << expression;
    // The hint only has to start with the suggestion; in the last case the "=>" inside quotes is
    // passed over and the "==" outside is the one named.
    EXPECT_TRUE(Plain(s.parseResult.hint).starts_with(hint)) << expression << ": " << Plain(s.parseResult.hint);
  }
  // Two adjacent numbers are a syntax error that gets no hint at all.
  EXPECT_EQ(message("1 2"), "Συντακτικό σφάλμα στην έκφραση.");
  EXPECT_EQ(s.parseResult.hint, "");
}

// Arithmetic has a result or a message, never a wrapped, trapped or endless one.
TEST_F(Messages, ArithmeticWithoutAResult)
{
  // 3037000500 squared is 9223372037000250000, just past INT64_MAX; the smallest integer has to be
  // written as -9223372036854775807 - 1 because its literal is itself out of range, and both
  // negating it and dividing it by -1 overflow.
  const std::pair<const char*, const char*> cases[] = {
      {"10^20", "Το αποτέλεσμα της δύναμης υπερβαίνει τα όρια των ακεραίων αριθμών."},
      {"9223372036854775807 + 1", "Το αποτέλεσμα της πρόσθεσης υπερβαίνει τα όρια των ακεραίων αριθμών."},
      {"-9223372036854775807 - 2", "Το αποτέλεσμα της αφαίρεσης υπερβαίνει τα όρια των ακεραίων αριθμών."},
      {"3037000500 * 3037000500", "Το αποτέλεσμα του γινομένου υπερβαίνει τα όρια των ακεραίων αριθμών."},
      {"-(-9223372036854775807 - 1)", "Το αποτέλεσμα της αλλαγής προσήμου υπερβαίνει τα όρια των ακεραίων αριθμών."},
      {"(-9223372036854775807 - 1) DIV (0 - 1)", "Το αποτέλεσμα της DIV υπερβαίνει τα όρια των ακεραίων αριθμών."},
      {"5 MOD 0", "Ο διαιρέτης της MOD είναι ίσος με μηδέν."},
      {"9223372036854775808", "Ο ακέραιος αριθμός \"9223372036854775808\" υπερβαίνει τα όρια των ακεραίων αριθμών."},
      {"0^(0 - 1)", "Η δύναμη του μηδενός με αρνητικό εκθέτη δεν ορίζεται."},
      {"0.0^(0 - 0.5)", "Η δύναμη του μηδενός με αρνητικό εκθέτη δεν ορίζεται."},
      {"(0 - 8)^(1/3)", "Η δύναμη αρνητικού αριθμού με μη-ακέραιο εκθέτη δεν ορίζεται."},
      {"10.0^400", "Το αποτέλεσμα της δύναμης υπερβαίνει τα όρια των πραγματικών αριθμών."},
      {"10.0^300 * 10.0^300", "Το αποτέλεσμα του γινομένου υπερβαίνει τα όρια των πραγματικών αριθμών."},
      {"10.0^300 / 0.1^100", "Το αποτέλεσμα της διαίρεσης υπερβαίνει τα όρια των πραγματικών αριθμών."},
      {"10.0^308 + 10.0^308", "Το αποτέλεσμα της πρόσθεσης υπερβαίνει τα όρια των πραγματικών αριθμών."},
  };
  for (auto [expression, expected] : cases) EXPECT_EQ(message(expression), expected) << expression;
}

// Strings compare by their characters, not by the texts with their quotes:
// the closing quote of 'ab' no longer sorts it after 'ab c'.
TEST_F(Messages, StringsCompareByTheirContents)
{
  // A prefix sorts before its longer string, and the empty string sorts before any character.
  EXPECT_EQ(eval("'ab' < 'ab c'").value, G("ΑΛΗΘΗΣ"));
  EXPECT_EQ(eval("'ab c' > 'ab'").value, G("ΑΛΗΘΗΣ"));
  EXPECT_EQ(eval("'' < '!'").value, G("ΑΛΗΘΗΣ"));
  EXPECT_EQ(eval("'ab' = 'ab'").value, G("ΑΛΗΘΗΣ"));
}

TEST_F(Messages, SyntaxErrors)
{
  // A lower-case exponent, double quotes, a range, the assignment arrow, a sign right after ^, ΗΜ
  // with no argument and two adjacent strings are all syntax errors in an expression.
  for (const char* expression : {"1 +", "(1 + 2", "1 2", "1.5.3", "1e5", "12abc", "1..5", "1 <-- 1", "2 ^ -1", "3**",
                                 "\"a\"", "'abc", "div", "ΗΜ()", "(*1 + 2)", "1 ; 2", "'a' 'b'"})
    EXPECT_EQ(message(expression), "Συντακτικό σφάλμα στην έκφραση.") << expression;
}

// The lexer's and the parser's limits are reported like any other error.
TEST_F(Messages, LimitsAreReported)
{
  // 255 characters overflow the lexer's token buffer, which is reported with the LexLib detail,
  // while 254 are read whole and then fail as an unknown name.
  const Text name(255, 'a');
  ParseExpr(s, name + " ", -1);
  EXPECT_EQ(Plain(s.parseResult.message), "Πολύ μεγάλο όνομα, αριθμός ή αλφαριθμητική σταθερά.");
  EXPECT_EQ(s.parseResult.detail, "LexLib: yytext overflow");
  ParseExpr(s, Text(254, 'a') + " ", -1);  // read whole, and then not found
  EXPECT_EQ(Plain(s.parseResult.message), "Άγνωστο όνομα \"" + std::string(254, 'a') + "\".");

  // 1100 nested parentheses overflow the parser stack while 1000 still evaluate to 1, so the depth
  // limit lies between the two.
  const Text deep = Text(1100, '(') + "1" + Text(1100, ')');
  ParseExpr(s, deep, -1);
  EXPECT_EQ(Plain(s.parseResult.message), "Η έκφραση είναι υπερβολικά σύνθετη.");
  EXPECT_EQ(s.parseResult.detail, "yyparse stack overflow");
  ParseExpr(s, Text(1000, '(') + "1" + Text(1000, ')'), -1);
  EXPECT_EQ(s.parseResult.value, "1");
}

// Outside watch evaluation an error goes to the message page and abandons
// the command; its underline falls on what the user typed.
struct Placement : ::testing::Test {
  // Marks go to the recording front end, where place reads them.
  Placement() { s.ui = &ui; }
  ErrorMark place(const char* line, const char* expression)
  {
    s.code = {G(line)};
    s.parse.currentLine = 1;
    const Text text = G(expression);
    const int offset = static_cast<int>(s.code[0].find(text));
    const bool passed = RunCommand(s, [&] { ParseExpr(s, text, offset); });
    EXPECT_FALSE(passed) << line;
    EXPECT_EQ(ui.marks.size(), 1u) << line;
    const ErrorMark mark = ui.marks.empty() ? ErrorMark{} : ui.marks.back();
    ui.marks.clear();
    ClearError(s);
    return mark;
  }
  test::RecordingFrontEnd ui;
  Session s;
};

TEST_F(Placement, TheOffendingPhraseIsUnderlined)
{
  struct Case {
    const char *line, *expression;
    int column, length;
  };
  // Columns are 1-based in the program line: in "ΓΡΑΨΕ 5 / 0" the divisor is character 11; the
  // sum's 24 keeps the double space; and with blanks around "1 +" only the 3 characters starting
  // at column 9 are underlined.
  const Case cases[] = {
      {"ΓΡΑΨΕ 5 / 0", "5 / 0", 11, 1},                    // the divisor
      {"ΓΡΑΨΕ 'a' - 1", "'a' - 1", 7, 3},                  // the left operand
      {"ΓΡΑΨΕ (ΑΛΗΘΗΣ  ΚΑΙ ΨΕΥΔΗΣ) + 1", "(ΑΛΗΘΗΣ  ΚΑΙ ΨΕΥΔΗΣ) + 1", 7, 24},  // the whole sum, as typed
      {"ΓΡΑΨΕ 1 + * 2", "1 + * 2", 11, 1},                 // the token where the parser stopped
      {"ΓΡΑΨΕ   1 +  ", "  1 +  ", 9, 3},                  // met at the end: the whole text
      {"ΓΡΑΨΕ 9223372036854775808 + 1", "9223372036854775808 + 1", 7, 19},
  };
  for (const Case& c : cases) {
    const ErrorMark mark = place(c.line, c.expression);
    EXPECT_EQ(mark.column, c.column) << c.line;
    EXPECT_EQ(mark.length, c.length) << c.line;
    EXPECT_TRUE(mark.underline) << c.line;
  }
}

TEST_F(Placement, SyntaxErrorsLookForAMorePreciseCause)
{
  // A double-quoted string and an unclosed parenthesis each get a more specific message instead of
  // the generic syntax error.
  place("ΓΡΑΨΕ \"Α\"", "\"Α\"");
  EXPECT_EQ(s.error.message, G("Μη-έγκυρο σύμβολο."));
  place("ΓΡΑΨΕ (1 + 2", "(1 + 2");
  EXPECT_EQ(s.error.message, G("Σφάλμα στις παρενθέσεις."));

  s.run.WatchEvaluation = true;  // a watch expression: the generic message replaces the finding
  s.code = {G("ΓΡΑΨΕ \"Α\"")};
  ParseExpr(s, G("1 +"), -1);
  EXPECT_EQ(Plain(s.parseResult.message), "Συντακτικό σφάλμα στην έκφραση.");
}

// The actions left of a syntax error have run when it is met: their errors come first.
TEST_F(Placement, ActionsBeforeASyntaxErrorRunFirst)
{
  // 1/0 is reduced before the missing ')' is noticed, so its division-by-zero error is the one
  // reported.
  place("ΓΡΑΨΕ (1 + 1/0", "(1 + 1/0");
  EXPECT_EQ(s.error.message, G("Ο παρονομαστής της διαίρεσης είναι ίσος με μηδέν."));
}

TEST_F(Placement, LimitsAbandonTheCommandThroughTheReporter)
{
  s.code = {""};
  s.parse.currentLine = 1;
  // Both limits, 300 characters for the lexer and 2000 unary minus signs for the parser, fail the
  // command with their details kept in the session's error.
  EXPECT_FALSE(RunCommand(s, [&] { ParseExpr(s, Text(300, 'x'), 0); }));
  EXPECT_EQ(s.error.detail, "LexLib: yytext overflow");
  ClearError(s);
  EXPECT_FALSE(RunCommand(s, [&] { ParseExpr(s, Text(2000, '-') + "1", 0); }));
  EXPECT_EQ(s.error.detail, "yyparse stack overflow");
}

}  // namespace
}  // namespace kyps
