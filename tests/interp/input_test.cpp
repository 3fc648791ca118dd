// ΔΙΑΒΑΣΕ: typed input with its balloons, values stored in canonical form,
// and the data text with its messages.
#include <gtest/gtest.h>

#include "expr/values.h"
#include "interp/input_values.h"
#include "support/run_fixture.h"

namespace kyps::test {
namespace {

// AcceptedValue returns the canonical text of an input for the given type, or nothing when the
// input is refused. For example, "05" becomes "5", the real "2.50" becomes "2.5", booleans are
// upper-cased, and strings are quoted with any inner apostrophe kept.
TEST(InputValues, StoredInTheFormTheEvaluatorWrites)
{
  struct Case {
    const char* text;
    const Text& type;
    const char* stored;  // nullptr: refused
  };
  // An integer written with a decimal point or an exponent is refused even when its value is
  // whole. Twenty digits overflow the integer and are refused, while "-9223372036854775808", the
  // int64 minimum, is kept. "1E400" is out of range for a real and is refused.
  const Case cases[] = {
      {"05", IntegerType(), "5"},          {" -7 ", IntegerType(), "-7"},
      {"+3", IntegerType(), "3"},          {"-9223372036854775808", IntegerType(), "-9223372036854775808"},
      {"5.0", IntegerType(), nullptr},     {"1e3", IntegerType(), nullptr},
      {"1E3", IntegerType(), nullptr},     {"99999999999999999999", IntegerType(), nullptr},
      {"abc", IntegerType(), nullptr},     {"", IntegerType(), nullptr},
      {"2.50", RealType(), "2.5"},         {"7", RealType(), "7"},
      {"1E3", RealType(), "1000"},         {"0.1", RealType(), "0.1"},
      {"1E400", RealType(), nullptr},      {"inf", RealType(), nullptr},
      {"ψευδής", BooleanType(), "ΨΕΥΔΗΣ"}, {"Αληθής", BooleanType(), "ΑΛΗΘΗΣ"},
      {"ναι", BooleanType(), nullptr},     {" a b ", StringType(), "' a b '"},
      {"", StringType(), nullptr},         {"it's", StringType(), "'it's'"},
  };
  for (const Case& c : cases) {
    const auto stored = AcceptedValue(G(c.text), c.type);
    // A wrong refusal shows as "refused" in the failure output instead of dereferencing an empty
    // result.
    if (c.stored) EXPECT_EQ(stored ? U(*stored) : "refused", c.stored) << c.text;
    else EXPECT_FALSE(stored) << c.text;
  }
}

// A 20-digit number too big for an integer counts as real. "1E400", out of real range, falls
// through to string.
TEST(InputValues, TheTypeATextHasAsInput)
{
  EXPECT_EQ(InputTypeOf("5"), IntegerType());
  EXPECT_EQ(InputTypeOf("5.0"), RealType());
  EXPECT_EQ(InputTypeOf("99999999999999999999"), RealType());
  EXPECT_EQ(InputTypeOf(G("αληθής")), BooleanType());
  EXPECT_EQ(InputTypeOf("1E400"), StringType());
  EXPECT_EQ(InputTypeOf("abc"), StringType());
}

// The line comments are 1-based editor lines, and they are the lines the data-text faults below
// report. ΓΡΑΨΕ_ leaves the cursor on its line, so the first input is echoed after "Δώσε: ".
constexpr const char* kReading =
    "ΠΡΟΓΡΑΜΜΑ Τ\n"
    "ΜΕΤΑΒΛΗΤΕΣ\n"
    "  ΑΚΕΡΑΙΕΣ: α\n"
    "  ΠΡΑΓΜΑΤΙΚΕΣ: χ\n"
    "  ΧΑΡΑΚΤΗΡΕΣ: ό\n"
    "  ΛΟΓΙΚΕΣ: λ\n"
    "ΑΡΧΗ\n"
    "  ΓΡΑΨΕ_ 'Δώσε:'\n"
    "  ΔΙΑΒΑΣΕ α, χ\n"  // line 9
    "  ΔΙΑΒΑΣΕ ό\n"     // line 10
    "  ΔΙΑΒΑΣΕ λ\n"     // line 11
    "  ΑΝ λ ΤΟΤΕ\n"
    "    ΓΡΑΨΕ 'ναι'\n"
    "  ΑΛΛΙΩΣ\n"
    "    ΓΡΑΨΕ 'όχι'\n"
    "  ΤΕΛΟΣ_ΑΝ\n"
    "  ΓΡΑΨΕ α, χ, ό, λ\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";

using Reading = RunFixture;

// Each refused input leaves the wait on and the console unchanged, and adds one balloon. A value
// of the wrong type gets icon 14, and blank input counts as missing data with icon 91.
TEST_F(Reading, TypedValuesOfTheWrongTypeGetABalloonAndTheWaitGoesOn)
{
  run(kReading);
  ASSERT_TRUE(s.console.WaitingForInput);
  EXPECT_TRUE(ui.awaitingInput);
  EXPECT_EQ(U(s.statusText), "Αναμονή για πληκτρολόγηση δεδομένων...");
  EXPECT_FALSE(type("7.5"));
  EXPECT_FALSE(type("abc"));
  EXPECT_FALSE(type("  "));
  EXPECT_TRUE(s.console.WaitingForInput);
  EXPECT_EQ(console(), "Δώσε: ");
  ASSERT_EQ(ui.balloons.size(), 3u);
  EXPECT_EQ(U(ui.balloons[0].title), "Λάθος τύπος δεδομένων");
  EXPECT_EQ(U(ui.balloons[0].text), "για τη μεταβλητή \"α\"\n\nΑναμενόταν : ΑΚΕΡΑΙΑ τιμή\nΔόθηκε : ΠΡΑΓΜΑΤΙΚΗ τιμή");
  EXPECT_EQ(ui.balloons[0].icon, 14);
  EXPECT_EQ(U(ui.balloons[1].text), "για τη μεταβλητή \"α\"\n\nΑναμενόταν : ΑΚΕΡΑΙΑ τιμή\nΔόθηκαν : ΧΑΡΑΚΤΗΡΕΣ");
  EXPECT_EQ(U(ui.balloons[2].title), "Αναμένονται δεδομένα");
  EXPECT_EQ(U(ui.balloons[2].text), "για τη μεταβλητή \"α\"\n\n(ΑΚΕΡΑΙΑ τιμή)");
  EXPECT_EQ(ui.balloons[2].icon, 91);
}

TEST_F(Reading, AcceptedValuesAreStoredCanonicallyAndTheRunGoesOn)
{
  run(kReading);
  EXPECT_TRUE(type("05"));
  EXPECT_TRUE(type("7"));  // an integer for a real variable
  // The balloon names ό, which shows that α and χ were both filled by the two inputs before it.
  EXPECT_FALSE(type(""));  // a string may not be empty
  EXPECT_EQ(U(ui.balloons.back().text), "για τη μεταβλητή \"ό\"\n\n(ΧΑΡΑΚΤΗΡΕΣ)");
  EXPECT_TRUE(type(" Γιάννης "));
  EXPECT_TRUE(type("ψευδής"));  // stored as ΨΕΥΔΗΣ, so ΑΝ λ does not take its branch
  EXPECT_FALSE(s.run.ExecActive);
  // Each input is echoed as typed, and then ΓΡΑΨΕ prints the stored values: 5 rather than 05, the
  // string without quotes, and ΨΕΥΔΗΣ.
  EXPECT_EQ(console(), "Δώσε: 05\n7\n Γιάννης \nψευδής\nόχι \n5 7  Γιάννης  ΨΕΥΔΗΣ \n");
  EXPECT_FALSE(ui.awaitingInput);
}

// With DataOption set, numbers are taken as words separated by spaces. A string takes a whole
// line, trimmed, so "  Μαρία Π.  " becomes "Μαρία Π.".
TEST_F(Reading, TheDataTextGivesWordsAndWholeLinesForStrings)
{
  s.run.DataOption = true;
  s.dataText = G("05  2.50\r\n  Μαρία Π.  \r\nαληθής\r\n");
  EXPECT_FALSE(run(kReading));
  EXPECT_EQ(console(), "Δώσε: 05\n2.50\nΜαρία Π.\nαληθής\nναι \n5 2.50 Μαρία Π. ΑΛΗΘΗΣ \n");
  // Reading has consumed the text up to its last index, size - 1.
  EXPECT_EQ(s.console.DataReadPosition, static_cast<int>(s.dataText.size()) - 1);
}

TEST_F(Reading, TheDataTextsFaultsStopTheRun)
{
  struct Case {
    const char* data;
    int line;
    const char* message;
    const char* detail;
    std::pair<int, int> selected;
  };
  // The selections fit a 1-based start and a length. "x<y" in "5 x<y" starts at the 3rd character,
  // and "ναι" starts at the 8th, after "5 1 σ\r\n". A blank text gives "empty", and "5", which
  // runs out before χ, gives "incomplete".
  const Case cases[] = {
      {" \r\n ", 9, "Κενό αρχείο δεδομένων.", "Αναμενόταν:ΑΚΕΡΑΙΑ τιμή για τη μεταβλητή \"α\".", {0, 0}},
      {"5", 9, "Ελλιπές αρχείο δεδομένων.", "Αναμενόταν:ΠΡΑΓΜΑΤΙΚΗ τιμή για τη μεταβλητή \"χ\".", {0, 0}},
      {"5 x<y", 9, "Σφάλμα στο αρχείο δεδομένων.",
       "Αναμενόταν:ΠΡΑΓΜΑΤΙΚΗ τιμή για τη μεταβλητή \"χ\"Βρέθηκε:x<y (ΧΑΡΑΚΤΗΡΕΣ)", {3, 3}},
      {"5 1 σ\r\nναι", 11, "Σφάλμα στο αρχείο δεδομένων.",
       "Αναμενόταν:ΛΟΓΙΚΗ τιμή για τη μεταβλητή \"λ\"Βρέθηκε:ναι (ΧΑΡΑΚΤΗΡΕΣ)", {8, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    s.run.DataOption = true;
    s.dataText = G(c.data);
    // The selection is reset so that a case which selects nothing shows {0, 0} rather than the
    // previous case's selection.
    ui.dataSelection = {0, 0};
    EXPECT_FALSE(run(kReading));
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(Plain(s.error.detail), c.detail);
    EXPECT_EQ(ui.marks.back().line, c.line);
    EXPECT_EQ(ui.dataSelection, c.selected);
  }
  EXPECT_EQ(Plain(s.error.hint),
            "Διορθώστε το αρχείο εισόδου ή απενεργοποιήστε την \"Άντληση δεδομένων\".");
  EXPECT_EQ(console(), "Δώσε: 5\n1\nσ\nναι");  // what was read stays
}

}  // namespace
}  // namespace kyps::test
