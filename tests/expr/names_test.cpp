// Names, array elements and calls: what they resolve to, the messages of
// every way they go wrong, and the hand-over of a user function's call to
// the interpreter while a program runs.
#include "report/reporter.h"
#include "expr_fixture.h"

namespace kyps {
namespace {
using test::G;
using test::Plain;
using test::U;

// A main program Κύριο with the constant Ν = 3, the variables ι and Β, the
// arrays Α[3] of reals and Μ[2,3] of integers, the function Φ(χ: real,
// ψ: integer) of reals and the procedure Π.
struct Names : test::ExprFixture {
  Names()
  {
    const auto row = [&](int line, const char* name, const char* type, const char* value, const char* module,
                         const char* info) {
      s.SymTable1.push_back({line, G(name), G(type), G(value), G(module), G(info)});
    };
    row(1, "Κύριο", "", "", "*", "ΠΡΟΓΡΑΜΜΑ");
    row(3, "Ν", "ΑΚΕΡΑΙΕΣ", "3", "Κύριο", "ΣΤΑΘΕΡΑ");
    row(4, "ι", "ΑΚΕΡΑΙΕΣ", "", "Κύριο", "ΜΕΤΑΒΛΗΤΗ");
    row(4, "Β", "ΧΑΡΑΚΤΗΡΕΣ", "", "Κύριο", "ΜΕΤΑΒΛΗΤΗ");
    for (const char* e : {"Α[1]", "Α[2]", "Α[3]"}) row(5, e, "ΠΡΑΓΜΑΤΙΚΕΣ", "", "Κύριο", "1");
    for (const char* e : {"Μ[1,1]", "Μ[1,2]", "Μ[1,3]", "Μ[2,1]", "Μ[2,2]", "Μ[2,3]"})
      row(6, e, "ΑΚΕΡΑΙΕΣ", "", "Κύριο", "2");
    row(9, "Φ", "ΠΡΑΓΜΑΤΙΚΕΣ", "", "*", "ΣΥΝΑΡΤΗΣΗ");
    row(15, "Π", "", "", "*", "ΔΙΑΔΙΚΑΣΙΑ");
    Tmodule f;
    f.FirstRow = 20;
    f.Name = G("Φ");
    f.Kind = G("ΣΥΝΑΡΤΗΣΗ");
    f.ResultType = G("ΠΡΑΓΜΑΤΙΚΕΣ");
    f.ParamCount = 2;
    f.Params = {{}, {G("χ"), {}, G("ΠΡΑΓΜΑΤΙΚΕΣ"), {}, {}}, {G("ψ"), {}, G("ΑΚΕΡΑΙΕΣ"), {}, {}}};
    Tmodule p;
    p.FirstRow = 30;
    p.Name = G("Π");
    p.Kind = G("ΔΙΑΔΙΚΑΣΙΑ");
    p.Params.resize(1);
    s.Modules = {f, p};
    s.currentModule = G("Κύριο");
  }
  std::string typeOf(const char* expression) { return U(eval(expression).typos); }
};

struct Expected {
  const char* expression;
  const char* value;
  const char* type;
};

TEST_F(Names, ResolveToTheirTypesAndValues)
{
  const Expected cases[] = {
      {"αληθής", "ΑΛΗΘΗΣ", "ΛΟΓΙΚΕΣ"},  // accented, lower case
      {"ΟΧΙ αληθής", "ΨΕΥΔΗΣ", "ΛΟΓΙΚΕΣ"},
      {"Ν * 2", "6", "ΑΚΕΡΑΙΕΣ"},
      {"ν", "3", "ΑΚΕΡΑΙΕΣ"},  // names compare without case or accents
      {"ι + 1", "", "ΑΚΕΡΑΙΕΣ"},
      {"Α[ι]", "", "ΠΡΑΓΜΑΤΙΚΕΣ"},  // an index not known yet: some element's type
      {"Α[Ν]", "", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"Α[03]", "", "ΠΡΑΓΜΑΤΙΚΕΣ"},  // the index as elements are named
      {"Μ[2, ι]", "", "ΑΚΕΡΑΙΕΣ"},
      {"Μ[Ν - 1, Ν]", "", "ΑΚΕΡΑΙΕΣ"},
      {"Φ(ι, 2)", "", "ΠΡΑΓΜΑΤΙΚΕΣ"},  // an integer for the real parameter
      {"Φ((ι - 1), (Ν - 2))", "", "ΠΡΑΓΜΑΤΙΚΕΣ"},  // two arguments, each in parentheses
      {"ι.Ν", "", "ΑΚΕΡΑΙΕΣ"},  // the selected name changes nothing
      {"[1, 2]", "", "Μη έγκυρος τύπος"},
  };
  for (const Expected& c : cases) {
    eval(c.expression);
    EXPECT_EQ(Plain(s.parseResult.message), "") << c.expression;
    EXPECT_EQ(U(s.parseResult.value), c.value) << c.expression;
    EXPECT_EQ(U(s.parseResult.typos), c.type) << c.expression;
  }
}

TEST_F(Names, BuiltInFunctions)
{
  const Expected cases[] = {
      {"ΗΜ(0)", "0", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"συν(0)", "1", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"ΕΦ(0)", "0", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"Τ_Ρ(16)", "4", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"Α_Μ(-2.7)", "-2", "ΑΚΕΡΑΙΕΣ"},
      {"Α_Μ(7/2)", "3", "ΑΚΕΡΑΙΕΣ"},
      {"Α_Μ(9223372036854775807)", "9223372036854775807", "ΑΚΕΡΑΙΕΣ"},  // exact, not through a real
      {"Α_Τ(-3)", "3", "ΑΚΕΡΑΙΕΣ"},
      {"Α_Τ(-2.5)", "2.5", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"Ε(0)", "1", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"ΛΟΓ(Ε(1))", "1", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"Τ_Ρ(ι)", "", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"Α_Τ(ι)", "", "ΑΚΕΡΑΙΕΣ"},
  };
  for (const Expected& c : cases) {
    eval(c.expression);
    EXPECT_EQ(Plain(s.parseResult.message), "") << c.expression;
    EXPECT_EQ(U(s.parseResult.value), c.value) << c.expression;
    EXPECT_EQ(U(s.parseResult.typos), c.type) << c.expression;
  }
}

// The hint of a whole array shows an element of the array the pupil used.
TEST_F(Names, WholeArrayHintShowsAnElementOfThatArray)
{
  const std::pair<const char*, const char*> cases[] = {{"Α + 1", "π.χ. \"Α[1]\", και"},
                                                       {"Μ * 2", "π.χ. \"Μ[1, 1]\", και"}};
  for (auto [expression, example] : cases) {
    eval(expression);
    EXPECT_NE(Plain(s.parseResult.hint).find(example), std::string::npos) << Plain(s.parseResult.hint);
  }
}

TEST_F(Names, MessagesOfNamesElementsAndCalls)
{
  const std::pair<const char*, const char*> cases[] = {
      {"ΤΟΤΕ + 1", "Το ΤΟΤΕ είναι δεσμευμένη λέξη της ΓΛΩΣΣΑΣ."},
      {"ζ + 1", "Άγνωστο όνομα \"ζ\"."},
      {"ΗΜ + 1", "To \"ΗΜ\" είναι ενσωματωμένη συνάρτηση."},
      {"Φ + 1", "To Φ είναι συνάρτηση."},
      {"Π", "Το \"Π\" είναι ΔΙΑΔΙΚΑΣΙΑ και δεν επιστρέφει τιμή."},
      {"Π(ι)", "Το \"Π\" είναι ΔΙΑΔΙΚΑΣΙΑ και δεν επιστρέφει τιμή."},
      {"Κύριο + 1", "Το \"Κύριο\" είναι το όνομα του ΠΡΟΓΡΑΜΜΑΤΟΣ και δεν έχει τιμή."},
      {"Α + 1", "Ο πίνακας \"Α\" χρησιμοποιείται χωρίς δείκτες."},
      {"-Α", "Ο πίνακας \"Α\" χρησιμοποιείται χωρίς δείκτες."},
      {"Μ[Α, 1]", "Ο πίνακας \"Α\" χρησιμοποιείται χωρίς δείκτες."},
      {"Β[1]", "Το \"Β\" δεν είναι πίνακας."},
      {"Α[Β]", "Μη-ακέραιος δείκτης πίνακα \"Β\"."},
      {"Α[[1]]", "Μη-ακέραιος δείκτης πίνακα \"[1]\"."},
      {"Α[4]", "Ο δείκτης του πίνακα \"Α\" είναι εκτός ορίων."},
      {"Α[Ν - 3]", "Ο δείκτης του πίνακα \"Α\" είναι εκτός ορίων."},
      {"Μ[3, 1]", "Ο 1ος δείκτης του πίνακα \"Μ\" είναι εκτός ορίων."},
      {"Μ[1, 4]", "Ο 2ος δείκτης του πίνακα \"Μ\" είναι εκτός ορίων."},
      {"Α[1, 2]", "Λάθος πλήθος δεικτών στον πίνακα \"Α\"."},
      {"ΗΜ(1, 2)", "Λάθος πλήθος παραμέτρων."},
      {"ΗΜ('a')", "Λάθος τύπος παραμέτρου στη συνάρτηση ΗΜ."},
      {"Φ(1)", "Λάθος πλήθος παραμέτρων."},
      {"Φ(1, 2.5)", "Λάθος τύπος της 2ης παραμέτρου στην κλήση της συνάρτησης \"Φ\"."},
      {"Ξ(1)", "Άγνωστη συνάρτηση \"Ξ\"."},
      {"Τ_Ρ(0 - 4)", "Η τετραγωνική ρίζα αρνητικού αριθμού δεν ορίζεται."},
      {"ΛΟΓ(0)", "Ο λογάριθμος του μηδενός ή αρνητικού αριθμού δεν ορίζεται."},
      {"ΕΦ(1.5707963267948966)", "Η εφαπτομένη δεν ορίζεται για γωνίες ίσες με π/2, 3π/2, 5π/2, ..."},
      {"Ε(1000)", "Το αποτέλεσμα της συνάρτησης Ε υπερβαίνει τα όρια των πραγματικών αριθμών."},
      {"Α_Μ(10.0^19)", "Το αποτέλεσμα της συνάρτησης Α_Μ υπερβαίνει τα όρια των ακεραίων αριθμών."},
      {"Α_Τ(-9223372036854775807 - 1)", "Το αποτέλεσμα της συνάρτησης Α_Τ υπερβαίνει τα όρια των ακεραίων αριθμών."},
  };
  for (auto [expression, expected] : cases) EXPECT_EQ(message(expression), expected) << expression;
}

TEST_F(Names, DetailsOfElementsAndCalls)
{
  const std::pair<const char*, const char*> cases[] = {
      {"Β[1]", "Β:ΧΑΡΑΚΤΗΡΕΣ ΜΕΤΑΒΛΗΤΗ"},
      {"Α[4]", "Ανώτατη επιτρεπόμενη τιμή:3Τιμή που βρέθηκε:4"},
      {"Α[0]", "Κατώτατη επιτρεπόμενη τιμή:1Τιμή που βρέθηκε:0"},
      {"Α[1, 2]", "Αναμένονταν:1Βρέθηκαν:2"},
      {"ΗΜ(1, 2)", "H συνάρτηση ΗΜ απαιτεί 1 παράμετρο."},
      {"ΗΜ('a')", "'a':ΧΑΡΑΚΤΗΡΕΣ"},
      {"Φ(1)", "Η συνάρτηση \"Φ\" απαιτεί 2 παραμέτρους."},
      {"Φ(1, 2.5)", "Αναμενόταν:ΑΚΕΡΑΙΑ2.5:ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"Α + 1", "Α:Μονοδιάστατος πίνακας 3 ΠΡΑΓΜΑΤΙΚΩΝ"},
  };
  for (auto [expression, expected] : cases) {
    eval(expression);
    EXPECT_EQ(Plain(s.parseResult.detail), expected) << expression;
  }
}

// Inside its own body a function's name is its result and may be read and assigned.
TEST_F(Names, AFunctionsNameInsideItsOwnBody)
{
  s.currentModule = G("Φ");
  EXPECT_EQ(typeOf("Φ + 1"), "ΠΡΑΓΜΑΤΙΚΕΣ");
  EXPECT_EQ(Plain(s.parseResult.message), "");
}

// Constants and array sizes may use constants and built-in functions only.
TEST_F(Names, ConstantsOnly)
{
  EXPECT_EQ(eval("Ν * Α_Τ(-2)", false, true).value, "6");
  eval("ι * 2", false, true);
  EXPECT_EQ(Plain(s.parseResult.message), "Άγνωστο όνομα \"ι\".");
  EXPECT_EQ(Plain(s.parseResult.detail), "Δεν έχει προηγηθεί δήλωση ΣΤΑΘΕΡΑΣ με αυτό το όνομα.");
  eval("Φ(1, 2)", false, true);
  EXPECT_EQ(Plain(s.parseResult.message),
            "Η συνάρτηση \"Φ\" δεν επιτρέπεται στην τιμή μιας σταθεράς ή στο μέγεθος ενός πίνακα.");
}

// While watch expressions are evaluated, every index and every argument is
// checked, and the last error is the one recorded.
TEST_F(Names, WatchEvaluationRecordsTheLastError)
{
  eval("Μ[0, 4]");
  EXPECT_EQ(Plain(s.parseResult.message), "Ο 2ος δείκτης του πίνακα \"Μ\" είναι εκτός ορίων.");
  eval("Φ('a', 2.5)");
  EXPECT_EQ(Plain(s.parseResult.message), "Λάθος τύπος της 2ης παραμέτρου στην κλήση της συνάρτησης \"Φ\".");
}

// While a program runs, a user function's call goes to the interpreter as
// written, and the evaluation ends with no value; watch expressions never
// start one.
TEST_F(Names, CallsOfUserFunctionsAreHandedOverDuringARun)
{
  std::vector<Text> calls;
  s.EvaluateCustomFunction = [&](const Text& call, const KnownArguments*) { calls.push_back(call); };
  const Text text = G("2 * Φ( 3,  4 ) + 1");
  ParseExpr(s, text, -1);  // checked before the run: recorded, and replayed below
  EXPECT_EQ(U(s.parseResult.typos), "ΠΡΑΓΜΑΤΙΚΕΣ");
  s.run.ExecActive = true;
  s.run.WatchEvaluation = false;
  s.SymTable1.clear();  // a run reads the variables store, which holds none of these names
  for (int run = 1; run <= 2; ++run) {  // the replay, then a parse of the text afresh
    ParseExpr(s, text, -1);
    ASSERT_EQ(calls.size(), static_cast<size_t>(run));
    EXPECT_EQ(U(calls.back()), "Φ( 3,  4 )");
    EXPECT_EQ(s.parseResult.value, "");
    EXPECT_EQ(U(s.parseResult.typos), "Μη έγκυρος τύπος");
    s.parseCache.reset();
  }

  s.run.WatchEvaluation = true;
  ParseExpr(s, G("Φ(3, 4)"), -1);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(U(s.parseResult.typos), "Μη έγκυρος τύπος");

  s.run.WatchEvaluation = false;
  s.EvaluateCustomFunction = nullptr;  // no interpreter: nothing but the empty value
  ParseExpr(s, G("Φ(3, 4)"), -1);
  EXPECT_EQ(s.parseResult.value, "");
  EXPECT_TRUE(NoError(s));
}

// The underline falls on the offending part of what the pupil typed.
TEST_F(Names, WhereTheErrorsPoint)
{
  s.run.WatchEvaluation = false;
  struct Case {
    const char* expression;
    int column, length;
  };
  const Case cases[] = {
      {"1 + ζ", 5, 1},             // the unknown name
      {"Α[ 4 ]", 4, 1},            // the index list
      {"Α[1,  2]", 1, 8},          // the whole element
      {"ΗΜ( 1, 2 )", 4, 6},        // inside the parentheses
      {"ΗΜ('a')", 3, 5},           // the argument list
      {"Φ(1,  'a' )", 7, 3},       // the argument
      {"Β [1]", 1, 1},             // the name that is not an array
  };
  for (const Case& c : cases) {
    ui.marks.clear();
    ClearError(s);
    s.code = {G(c.expression)};
    s.parse.currentLine = 1;
    const Text text = G(c.expression);
    EXPECT_FALSE(RunCommand(s, [&] { ParseExpr(s, text, 0); })) << c.expression;
    ASSERT_EQ(ui.marks.size(), 1u) << c.expression;
    EXPECT_EQ(ui.marks[0].column, c.column) << c.expression;
    EXPECT_EQ(ui.marks[0].length, c.length) << c.expression;
  }
}

}  // namespace
}  // namespace kyps
