// The type check of every statement, with the messages of each kind of
// mistake and where they point.
#include "support/check_fixture.h"

namespace kyps::test {
namespace {

using TypeCheck = CheckFixture;

// A program whose body starts at line 10; the procedure Π(κ integer, Σ[3]
// integers) has its header at line 12 and the real function Φ(μ) at line 17
// when the body is one line long.
std::string Program(std::string_view body)
{
  return "ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\nΝ = 3\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: α, Δ[3]\nΠΡΑΓΜΑΤΙΚΕΣ: ρ\nΧΑΡΑΚΤΗΡΕΣ: χ\n"
         "ΛΟΓΙΚΕΣ: λ\nΑΡΧΗ\n" +
         std::string(body) +
         "\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
         "ΔΙΑΔΙΚΑΣΙΑ Π(κ, Σ)\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: κ, Σ[3]\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n"
         "ΣΥΝΑΡΤΗΣΗ Φ(μ): ΠΡΑΓΜΑΤΙΚΗ\nΜΕΤΑΒΛΗΤΕΣ\nΠΡΑΓΜΑΤΙΚΕΣ: μ\nΑΡΧΗ\nΦ <-- μ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ";
}

TEST_F(TypeCheck, CorrectStatementsPass)
{
  // Each body must pass on its own. Together they cover an integer into a real, a constant in an
  // expression, comparisons joined with ΚΑΙ, a real step, a descending element counter, and a
  // whole array passed for the declared Σ[3].
  const char* bodies[] = {
      "ρ <-- α + 1",  // an integer into a real
      "α <-- Α_Μ(ρ) + Ν",
      "λ <-- χ < 'Ω' ΚΑΙ Φ(α) > 0",
      "ΑΝ λ ΤΟΤΕ\nΑΛΛΙΩΣ_ΑΝ α > 0 ΤΟΤΕ\nΑΛΛΙΩΣ\nΤΕΛΟΣ_ΑΝ",
      "ΕΠΙΛΕΞΕ ρ\nΠΕΡΙΠΤΩΣΗ 1, 2..3\nΓΡΑΨΕ ρ\nΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\nΓΡΑΨΕ 0\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ",
      "ΓΙΑ ρ ΑΠΟ 1 ΜΕΧΡΙ 2 ΜΕ ΒΗΜΑ 0.5\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",
      "ΓΙΑ Δ[α] ΑΠΟ Ν ΜΕΧΡΙ 1 ΜΕ ΒΗΜΑ -1\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",
      "ΔΙΑΒΑΣΕ α, Δ[α], χ",
      "ΓΡΑΨΕ 'α =', α, λ, Φ(Δ[1])",
      "ΚΑΛΕΣΕ Π(Δ[2], Δ)",
  };
  // On a failure, the body and the last report page are printed with it.
  for (const char* body : bodies) EXPECT_TRUE(check(Program(body))) << body << "\n" << U(ui.lastPage());
}

TEST_F(TypeCheck, AssignmentsAndConditions)
{
  // Escaped for HTML, as the report page holds it.
  const char* condition =
      "Σαν συνθήκη επιτρέπεται να χρησιμοποιηθεί μια λογική έκφραση συγκριτικών τελεστών (δηλαδή "
      "=,&lt;&gt;,&lt;,&gt;,&lt;=,&gt;=).";
  const std::pair<std::string, Expected> cases[] = {
      {Program("ΗΜ <-- 1"),
       {10, 3, 2, "To {K}ΗΜ{T} είναι ενσωματωμένη συνάρτηση της ΓΛΩΣΣΑΣ.", "",
        "Οι ενσωματωμένες συναρτήσεις της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν στο αριστερό μέλος ενός "
        "τελεστή εκχώρησης."}},
      {Program("Ν <-- 1"), {10, 0, 0, "Εκχώρηση τιμής σε ΣΤΑΘΕΡΑ."}},
      {Program("α <-- 2.5"), {10, 0, 0, "Ασυμβατότητα τύπων.", nullptr}},
      {Program("ΑΝ α ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ"),
       {10, 6, 1, "Η συνθήκη της εντολής {K}ΑΝ{T} δεν είναι λογικού τύπου.", nullptr, condition}},
      // ΑΛΛΙΩΣ_ΑΝ is checked as ΑΝ is.
      {Program("ΑΝ λ ΤΟΤΕ\nΑΛΛΙΩΣ_ΑΝ ρ ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ"),
       {11, 13, 1, "Η συνθήκη της εντολής {K}ΑΛΛΙΩΣ_ΑΝ{T} δεν είναι λογικού τύπου.", nullptr, condition}},
      {Program("ΟΣΟ χ ΕΠΑΝΑΛΑΒΕ\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"),
       {10, 7, 1, "Η συνθήκη της δομής {K}ΟΣΟ{T} δεν είναι λογικού τύπου.", "χ : ΧΑΡΑΚΤΗΡΕΣ", condition}},
      {Program("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ\nΜΕΧΡΙΣ_ΟΤΟΥ α  + 1"),
       {11, 15, 6, "Η συνθήκη της δομής {K}ΜΕΧΡΙΣ_ΟΤΟΥ{T} δεν είναι λογικού τύπου.", "α+1 : ΑΚΕΡΑΙΑ"}},
      {AfterMain("ΣΥΝΑΡΤΗΣΗ Φ: ΑΚΕΡΑΙΑ\nΑΡΧΗ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"),
       {6, -1, -1, "Η ΣΥΝΑΡΤΗΣΗ \"Φ\" δεν επιστρέφει αποτέλεσμα.", "",
        "Κάθε συνάρτηση πρέπει να περιέχει μια εντολή της μορφής: ΌνομαΣυνάρτησης &lt;-- ΤιμήΑποτελέσματος"}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
  // A real expression into an integer is refused, although the first correct body shows that the
  // reverse is allowed.
  expectError(Program("α <-- ρ * 2"), {10, 0, 0, "Ασυμβατότητα τύπων.", nullptr});
  // The detail lists each side as name:type, with the blanks of the expression removed.
  EXPECT_EQ(Plain(s.error.detail), "α:ΑΚΕΡΑΙΑρ*2:ΠΡΑΓΜΑΤΙΚΗ");
  EXPECT_EQ(Plain(s.error.hint),
            "Η μεταβλητή αριστερά του τελεστή εκχώρησης πρέπει να είναι ίδιου τύπου με την έκφραση στα δεξιά του. "
            "Η μόνη εξαίρεση είναι ότι ακέραιες εκφράσεις επιτρέπεται να εκχωρηθούν σε πραγματικές μεταβλητές.");
  // An assignment anywhere in the function, even in a branch that never runs, is its result.
  EXPECT_TRUE(check(AfterMain("ΣΥΝΑΡΤΗΣΗ Φ: ΑΚΕΡΑΙΑ\nΑΡΧΗ\nΑΝ ΨΕΥΔΗΣ ΤΟΤΕ\nφ <-- 1\nΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ")));
}

TEST_F(TypeCheck, Selection)
{
  expectError(Program("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ 1\nΠΕΡΙΠΤΩΣΗ 2\nΓΡΑΨΕ α\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
              {11, 0, 0, "Η{K} ΠΕΡΙΠΤΩΣΗ {T}δεν έχει εντολές.", "",
               "Στο εσωτερικό κάθε ΠΕΡΙΠΤΩΣΗΣ πρέπει να υπάρχει τουλάχιστο μία εντολή."});
  // In "    ΠΕΡΙΠΤΩΣΗ 1, 2.5" the 2.5 starts at column 18 and is 3 characters long.
  expectError(Program("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ 1, 2.5\nΓΡΑΨΕ α\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
              {11, 18, 3, "Ασυμβατότητα τύπων.", nullptr});
  EXPECT_EQ(Plain(s.error.detail), "α:ΑΚΕΡΑΙΑ2.5:ΠΡΑΓΜΑΤΙΚΗ");
  ASSERT_EQ(ui.marks.size(), 2u);  // the selector is marked too
  EXPECT_EQ(ui.marks[0].line, 10);
  EXPECT_EQ(ui.marks[0].column, 11);
  EXPECT_EQ(ui.marks[0].length, 1);
  // In "    ΠΕΡΙΠΤΩΣΗ 'α'..5" the 5 stands at column 20; 'α' fits the character selector and is
  // not marked.
  expectError(Program("ΕΠΙΛΕΞΕ χ\nΠΕΡΙΠΤΩΣΗ 'α'..5\nΓΡΑΨΕ χ\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
              {11, 20, 1, "Ασυμβατότητα τύπων.", nullptr});  // the side of the range that does not fit
}

TEST_F(TypeCheck, Loops)
{
  const char* counter = "O μετρητής μιας ΓΙΑ πρέπει να είναι μεταβλητή αριθμητικού τύπου ώστε να μπορεί να "
                        "αποθηκεύει τις τιμές που θα του εκχωρεί η δομή.";
  // The loop is closed, so only its header can be at fault.
  const auto loop = [](const char* header) { return Program(std::string(header) + "\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"); };
  // Each case breaks one part of the header: first the counter (undeclared, a constant, not
  // numeric), then the start, end and step (not numeric, or real against the integer α). Three
  // blanks in ΜΕ   ΒΗΜΑ still leave the mark on 0.5, at column 33.
  const std::pair<std::string, Expected> cases[] = {
      {loop("ΓΙΑ β ΑΠΟ 1 ΜΕΧΡΙ 2"),
       {10, 7, 1, "Άγνωστο όνομα {C}\"β\"{T}.", "Δεν έχει δηλωθεί μεταβλητή με αυτό το όνομα."}},
      {loop("ΓΙΑ Ν ΑΠΟ 1 ΜΕΧΡΙ 2"), {10, 7, 1, "Ο μετρητής της δομής {K}ΓΙΑ{T} δεν είναι μεταβλητή.", nullptr, counter}},
      {loop("ΓΙΑ χ ΑΠΟ 1 ΜΕΧΡΙ 2"),
       {10, 7, 1, "Ο μετρητής της δομής {K}ΓΙΑ{T} δεν είναι αριθμητικού τύπου.", nullptr, counter}},
      {loop("ΓΙΑ α ΑΠΟ 'a' ΜΕΧΡΙ 2"),
       {10, 13, 3, "Η αρχική τιμή της δομής {K}ΓΙΑ{T} δεν είναι αριθμητικού τύπου.", nullptr, ""}},
      {loop("ΓΙΑ α ΑΠΟ 1 ΜΕΧΡΙ λ"),
       {10, 21, 1, "Η τελική τιμή της δομής {K}ΓΙΑ{T} δεν είναι αριθμητικού τύπου.", nullptr, ""}},
      {loop("ΓΙΑ α ΑΠΟ 1 ΜΕΧΡΙ 2 ΜΕ ΒΗΜΑ χ"),
       {10, 31, 1, "Το βήμα της δομής {K}ΓΙΑ{T} δεν είναι αριθμητικού τύπου.", nullptr, ""}},
      {loop("ΓΙΑ α ΑΠΟ 1.5 ΜΕΧΡΙ 2"),
       {10, 13, 3, "Η αρχική τιμή της δομής {K}ΓΙΑ{T} δεν είναι συμβατή με τη μεταβλητή-μετρητή.", nullptr,
        "Η αρχική τιμή μιας ΓΙΑ πρέπει να είναι ίδιου τύπου με τη μεταβλητή-μετρητή. Η μόνη εξαίρεση είναι ότι "
        "πραγματικός μετρητής επιτρέπεται να συνδυαστεί με ακέραια αρχική τιμή."}},
      {loop("ΓΙΑ α ΑΠΟ 1 ΜΕΧΡΙ ρ"),
       {10, 21, 1, "Η τελική τιμή της δομής {K}ΓΙΑ{T} δεν είναι συμβατή με τη μεταβλητή-μετρητή.", nullptr,
        "Η τελική τιμή μιας ΓΙΑ πρέπει να είναι ίδιου τύπου με τη μεταβλητή-μετρητή. Η μόνη εξαίρεση είναι ότι "
        "πραγματικός μετρητής επιτρέπεται να συνδυαστεί με ακέραια τελική τιμή."}},
      {loop("ΓΙΑ α ΑΠΟ 1 ΜΕΧΡΙ 2 ΜΕ   ΒΗΜΑ 0.5"),
       {10, 33, 3, "Το βήμα της δομής {K}ΓΙΑ{T} δεν είναι συμβατό με τη μεταβλητή-μετρητή.", nullptr,
        "Το βήμα μιας ΓΙΑ πρέπει να είναι ίδιου τύπου με τη μεταβλητή-μετρητή. Η μόνη εξαίρεση είναι ότι "
        "πραγματικός μετρητής επιτρέπεται να συνδυαστεί με ακέραιο βήμα."}},
      // An element counter with an index out of bounds is diagnosed as any element is.
      {loop("ΓΙΑ Δ[4] ΑΠΟ 1 ΜΕΧΡΙ 2"), {10, 9, 1, "Ο δείκτης του πίνακα {C}\"Δ\"{T} είναι εκτός ορίων.", nullptr}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
  // Repeated on its own so that the detail and marks of this one case can be read.
  expectError(loop("ΓΙΑ α ΑΠΟ 1.5 ΜΕΧΡΙ 2"), {10, 13, 3, "Η αρχική τιμή της δομής {K}ΓΙΑ{T} δεν είναι συμβατή με "
                                                      "τη μεταβλητή-μετρητή.", nullptr});
  EXPECT_EQ(Plain(s.error.detail), "α:ΑΚΕΡΑΙΑ1.5:ΠΡΑΓΜΑΤΙΚΗ");
  ASSERT_EQ(ui.marks.size(), 2u);  // and the counter
  // In "  ΓΙΑ α" the counter stands at column 7.
  EXPECT_EQ(ui.marks[0].column, 7);
}

TEST_F(TypeCheck, Input)
{
  // In "  ΔΙΑΒΑΣΕ Δ[0]" the 0 stands at column 13, outside the bounds of Δ[3].
  const std::pair<std::string, Expected> cases[] = {
      {Program("ΔΙΑΒΑΣΕ α, Ν"), {10, 0, 0, "Χρήση της ΔΙΑΒΑΣΕ σε ΣΤΑΘΕΡΑ."}},
      {Program("ΔΙΑΒΑΣΕ α, Δ[1]+Δ[2]"), {10, 14, 9, "Το {C}\"Δ[1]+Δ[2]\"{T} δεν είναι έγκυρο όνομα μεταβλητής."}},
      {Program("ΔΙΑΒΑΣΕ ΗΜ"),
       {10, 11, 2, "To {K}ΗΜ{T} είναι ενσωματωμένη συνάρτηση της ΓΛΩΣΣΑΣ.", "",
        "Οι λέξεις που ανήκουν στο συντακτικό της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν ως ονόματα "
        "μεταβλητών."}},
      {Program("ΔΙΑΒΑΣΕ Δ[0]"), {10, 13, 1, "Ο δείκτης του πίνακα {C}\"Δ\"{T} είναι εκτός ορίων.", nullptr}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

// Names without a value where one value or a variable is needed.
TEST_F(TypeCheck, NamesThatHoldNoValue)
{
  const char* array = "Ο πίνακας {C}\"Δ\"{T} χρησιμοποιείται χωρίς δείκτες.";
  // A function name with no argument list, a procedure inside an expression and an array without
  // an index are all refused where a value or variable is needed. Each mark points at the first
  // such name: in "  ΑΝ Δ = Δ ΤΟΤΕ" that is the Δ at column 6.
  const std::pair<std::string, Expected> cases[] = {
      {Program("ΓΡΑΨΕ α, Φ"), {10, 12, 1, "To {K}Φ{T} είναι συνάρτηση."}},
      {Program("Φ <-- 1"), {10, 3, 1, "To {K}Φ{T} είναι συνάρτηση."}},
      {Program("α <-- Π + 1"), {10, 9, 1, "Το {C}\"Π\"{T} είναι {K}ΔΙΑΔΙΚΑΣΙΑ{T} και δεν επιστρέφει τιμή."}},
      {Program("ΓΡΑΨΕ Δ"), {10, 9, 1, array, nullptr}},
      {Program("ΔΙΑΒΑΣΕ Δ"), {10, 11, 1, array, nullptr}},
      {Program("Δ <-- Δ"), {10, 3, 1, array, nullptr}},
      {Program("ΑΝ Δ = Δ ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ"), {10, 6, 1, array, nullptr}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

TEST_F(TypeCheck, ProcedureCalls)
{
  const char* invalid = "Μη-έγκυρη παράμετρος στην κλήση της {K}ΔΙΑΔΙΚΑΣΙΑΣ{C} \"Π\"{T}.";
  const std::pair<std::string, Expected> cases[] = {
      {Program("ΚΑΛΕΣΕ Ξ(α)"),
       {10, 10, 1, "Άγνωστη {K}ΔΙΑΔΙΚΑΣΙΑ{C} \"Ξ\"{T}.", "Δεν έχει υλοποιηθεί διαδικασία με αυτό το όνομα."}},
      {Program("ΚΑΛΕΣΕ Φ(ρ)"),
       {10, 10, 1, "Το {C}\"Φ\"{T} είναι {K}ΣΥΝΑΡΤΗΣΗ{T} (γραμμή 17).", "{C}Φ : {K}ΠΡΑΓΜΑΤΙΚΗ ΣΥΝΑΡΤΗΣΗ{T}",
        "Η ΚΑΛΕΣΕ χρησιμοποιείται για την εκτέλεση διαδικασιών. Η εκτέλεση συναρτήσεων γίνεται έμμεσα, με "
        "αναφορά τους σε εκφράσεις ή συνθήκες."}},
      {Program("ΚΑΛΕΣΕ Π( α )"), {10, 13, 1, "Λάθος πλήθος παραμέτρων στη {K}ΔΙΑΔΙΚΑΣΙΑ{C} \"Π\"{T}.", nullptr}},
      {Program("ΚΑΛΕΣΕ Π"), {10, 10, 1, "Λάθος πλήθος παραμέτρων στη {K}ΔΙΑΔΙΚΑΣΙΑ{C} \"Π\"{T}.", nullptr}},
      {Program("ΚΑΛΕΣΕ Π(α + 1, Δ)"),
       {10, 12, 5, invalid, "{T}Το {C}\"α + 1\"{T} δεν είναι μεταβλητή.",
        "Κατά την κλήση μιας διαδικασίας οι παράμετροι πρέπει να είναι μεταβλητές ώστε να μπορούν να "
        "αποθηκεύσουν τα αποτελέσματά της."}},
      // An element inside an expression is no variable either.
      {Program("ΚΑΛΕΣΕ Π(Δ[α] * 2, Δ)"), {10, 12, 8, invalid, nullptr}},
      {Program("ΚΑΛΕΣΕ Π(α, Ν)"), {10, 15, 1, invalid, nullptr}},
      {Program("ΚΑΛΕΣΕ Π(α, ρ)"),
       {10, 15, 1, "Λάθος τύπος της 2ης παραμέτρου στην κλήση της {K}ΔΙΑΔΙΚΑΣΙΑΣ{C} \"Π\"{T}.", nullptr}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);

  expectError(Program("ΚΑΛΕΣΕ Π( α )"), {10, 13, 1, "Λάθος πλήθος παραμέτρων στη {K}ΔΙΑΔΙΚΑΣΙΑ{C} \"Π\"{T}.", nullptr});
  EXPECT_EQ(Plain(s.error.detail), "Αναμένονταν:2 (γραμμή 12)Βρέθηκαν:1");
  expectWholeLineMarked(12);
  expectError(Program("ΚΑΛΕΣΕ Π(α, Ν)"), {10, 15, 1, invalid, nullptr});
  // The detail states that Ν is not a variable and gives its type and kind.
  EXPECT_EQ(Plain(s.error.detail), "Το \"Ν\" δεν είναι μεταβλητή.Ν : ΑΚΕΡΑΙΑ ΣΤΑΘΕΡΑ");
  expectError(Program("ΚΑΛΕΣΕ Π(ρ, Δ)"), {10, 12, 1, nullptr, nullptr});
  EXPECT_EQ(Plain(s.error.detail), "Αναμενόταν:ΑΚΕΡΑΙΑ (γραμμή 12)ρ:ΠΡΑΓΜΑΤΙΚΗ");
  expectWholeLineMarked(12);
  expectError(Program("ΚΑΛΕΣΕ Φ(ρ)"), {10, 10, 1, nullptr, nullptr});
  expectWholeLineMarked(17);

  // The call row keeps the procedure's header row for the run.
  ASSERT_TRUE(check(Program("ΚΑΛΕΣΕ Π(α, Δ)")));
  // The loop keeps the last ΚΑΛΕΣΕ row, and this body has only one.
  const StrucRow2* call = nullptr;
  for (const StrucRow2& r : s.StrucTable2)
    if (r.kind() == G("ΚΑΛΕΣΕ")) call = &r;
  ASSERT_NE(call, nullptr);
  // leap1 holds, as text, the StrucTable2 index of the called procedure's header row.
  EXPECT_EQ(U(s.StrucTable2[std::stoi(call->leap1)].kind()), "ΔΙΑΔΙΚΑΣΙΑ");
}

}  // namespace
}  // namespace kyps::test
