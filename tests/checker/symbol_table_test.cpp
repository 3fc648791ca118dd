// The symbol table and the checks of the program's names.
#include "checker/symbols/symbol_table.h"
#include "support/check_fixture.h"

namespace kyps::test {
namespace {

using SymbolTable = CheckFixture;

// Every SymTable1 row becomes "line|name|type|value|module|info" in table order, so a single
// comparison checks the order as well.
std::vector<std::string> rowsOf(const Session& s)
{
  std::vector<std::string> rows;
  for (const Tsymrec& r : s.SymTable1)
    rows.push_back(std::to_string(r.Line) + "|" + U(r.Name + "|" + r.Type + "|" + r.Value + "|" + r.Module + "|" + r.Info));
  return rows;
}

TEST_F(SymbolTable, OneRowPerUnitConstantVariableAndArrayElement)
{
  ASSERT_TRUE(check("ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\nΝ = 2 * 5\nΚ = 'α'\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: Π[2, Ν - 7]\nΛΟΓΙΚΕΣ: λ\n"
                    "ΑΡΧΗ\nλ <-- Φ(Ν) > 0\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
                    "ΣΥΝΑΡΤΗΣΗ Φ(χ): ΠΡΑΓΜΑΤΙΚΗ\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: χ\nΛΟΓΙΚΕΣ: Λ[1]\nΑΡΧΗ\nΦ <-- χ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"))
      << U(ui.lastPage());
  EXPECT_EQ(rowsOf(s), (std::vector<std::string>{
                           "1|Τ|||*|ΠΡΟΓΡΑΜΜΑ",
                           "3|Ν|ΑΚΕΡΑΙΕΣ|10|Τ|ΣΤΑΘΕΡΑ",
                           "4|Κ|ΧΑΡΑΚΤΗΡΕΣ|'α'|Τ|ΣΤΑΘΕΡΑ",
                           "6|Π[1,1]|ΑΚΕΡΑΙΕΣ||Τ|1",
                           "6|Π[1,2]|ΑΚΕΡΑΙΕΣ||Τ|1",
                           "6|Π[1,3]|ΑΚΕΡΑΙΕΣ||Τ|1",
                           "6|Π[2,1]|ΑΚΕΡΑΙΕΣ||Τ|1",
                           "6|Π[2,2]|ΑΚΕΡΑΙΕΣ||Τ|1",
                           "6|Π[2,3]|ΑΚΕΡΑΙΕΣ||Τ|1",
                           "7|λ|ΛΟΓΙΚΕΣ||Τ|ΜΕΤΑΒΛΗΤΗ",
                           "11|Φ|ΠΡΑΓΜΑΤΙΚΕΣ||*|ΣΥΝΑΡΤΗΣΗ",
                           "13|χ|ΑΚΕΡΑΙΕΣ||Φ|ΜΕΤΑΒΛΗΤΗ",
                           "14|Λ[1]|ΛΟΓΙΚΕΣ||Φ|2",
                       }));
}

TEST_F(SymbolTable, DeclarationsThatAreNoNames)
{
  const char* variables = "Οι λέξεις που ανήκουν στο συντακτικό της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν ως "
                          "ονόματα μεταβλητών.";
  const char* constants = "Οι λέξεις που ανήκουν στο συντακτικό της ΓΛΩΣΣΑΣ δεν επιτρέπεται να χρησιμοποιηθούν ως "
                          "ονόματα σταθερών.";
  const auto vars = [](const char* d) { return MainWith(d, ""); };
  const auto consts = [](const char* d) {
    return "ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\n" + std::string(d) + "\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";
  };
  // A name is checked as the part before "[", so ΤΟΤΕ[3] is marked as ΤΟΤΕ at column 13 with
  // length 4. Leading blanks move the mark, as "  Ε = 2" gives column 3. A zero index and an empty
  // size are refused separately, and only the first has the index value as its detail.
  const std::pair<std::string, Expected> cases[] = {
      {vars("ΑΚΕΡΑΙΕΣ: α, ΤΟΤΕ"), {3, 16, 4, "Τo {K}ΤΟΤΕ{T} είναι δεσμευμένη λέξη της ΓΛΩΣΣΑΣ.", "", variables}},
      {vars("ΑΚΕΡΑΙΕΣ: ΤΟΤΕ[3]"), {3, 13, 4, "Τo {K}ΤΟΤΕ{T} είναι δεσμευμένη λέξη της ΓΛΩΣΣΑΣ.", "", variables}},
      {vars("ΠΡΑΓΜΑΤΙΚΕΣ: ημ"), {3, 16, 2, "To {K}ημ{T} είναι ενσωματωμένη συνάρτηση της ΓΛΩΣΣΑΣ.", "", variables}},
      {vars("ΑΚΕΡΑΙΕΣ: α[1]+β[2]"),
       {3, 13, 9, "To {C}\"α[1]+β[2]\"{T} δεν είναι έγκυρο όνομα μεταβλητής.</b></td></tr></table>"}},
      {consts("ΑΛΛΙΩΣ = 1"), {3, 1, 6, "To {K}ΑΛΛΙΩΣ{T} είναι δεσμευμένη λέξη της ΓΛΩΣΣΑΣ.", "", constants}},
      {consts("  Ε = 2"), {3, 3, 1, "To {C}\"Ε\"{T} είναι ενσωματωμένη συνάρτηση της ΓΛΩΣΣΑΣ.", "", constants}},
      {consts("Ν = [1]"), {3, 7, 3, "Μη-έγκυρη τιμή της σταθεράς {C}\"Ν\"{T}."}},
      {consts("Ν = Φ(1)"), {3, 7, 4, "Η συνάρτηση {C}\"Φ\"{T} δεν επιτρέπεται στην τιμή μιας σταθεράς ή στο μέγεθος ενός πίνακα."}},
      {vars("ΑΚΕΡΑΙΕΣ: Α[2, 0]"), {3, 18, 1, "Μη-έγκυρος δείκτης πίνακα.", "Τιμή δείκτη : 0"}},
      {vars("ΑΚΕΡΑΙΕΣ: Α[2, ]"), {3, 17, 1, "Μη-έγκυρο μέγεθος του πίνακα {C}\"Α\"{T}."}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

// A total over the limit is reported at the declaration that passes it,
// however the sizes multiply (here beyond the 64-bit integers).
TEST_F(SymbolTable, ArraysBeyondTheLimit)
{
  // 50000 + 250 × 200 = 100000 elements: a total exactly at the limit is allowed.
  EXPECT_TRUE(check(MainWith("ΑΚΕΡΑΙΕΣ: Α[50000], Β[250, 200]", "")));
  // One more column gives 50000 + 250 × 201 = 100250, over the limit, and the mark falls on Β, the
  // declaration that passes it.
  expectError(MainWith("ΑΚΕΡΑΙΕΣ: Α[50000], Β[250, 201]", ""),
              {3, 23, 11, "Ο πίνακας {C}\"Β\"{T} είναι υπερβολικά μεγάλος.", nullptr});
  EXPECT_EQ(Plain(s.error.detail), "Στοιχεία πινάκων του προγράμματος:100250Ανώτατο επιτρεπόμενο πλήθος:100000");
  // 10^10 × 10^10 = 10^20 is beyond the 64-bit range, so the detail says only that the total is
  // above 100000 instead of giving a number.
  expectError(MainWith("ΑΚΕΡΑΙΕΣ: Α[10000000000, 10000000000]", ""),
              {3, 13, 27, "Ο πίνακας {C}\"Α\"{T} είναι υπερβολικά μεγάλος.", nullptr});
  EXPECT_EQ(Plain(s.error.detail),
            "Στοιχεία πινάκων του προγράμματος:πάνω από 100000Ανώτατο επιτρεπόμενο πλήθος:100000");
}

TEST_F(SymbolTable, NamesDeclaredTwice)
{
  const char* twice = "Το ίδιο όνομα σταθεράς/μεταβλητής δεν επιτρέπεται να δηλωθεί πάνω από μία φορά στο ίδιο "
                      "πρόγραμμα (ή υποπρόγραμμα).";
  const std::pair<std::string, Expected> cases[] = {
      {MainWith("ΑΚΕΡΑΙΕΣ: α, β\nΧΑΡΑΚΤΗΡΕΣ: α", ""),
       {4, 0, 0, "Το όνομα {C}\"α\"{T} έχει ξαναδηλωθεί μέσα στο {K}ΠΡΟΓΡΑΜΜΑ{C} \"Τ\"{T} (γραμμή 3).", "", twice}},
      // A constant Ν and a variable ν are the same name.
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\nΝ = 1\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {5, 0, 0,
        "Το όνομα {C}\"ν\"{T} έχει ξαναδηλωθεί ως {K}ΣΤΑΘΕΡΑ{T} μέσα στο {K}ΠΡΟΓΡΑΜΜΑ{C} \"Τ\"{T} (γραμμή 3)."}},
      {AfterMain("ΔΙΑΔΙΚΑΣΙΑ Π\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: Α[5]\nΠΡΑΓΜΑΤΙΚΕΣ: α\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"),
       {7, 0, 0, "Το όνομα {C}\"α\"{T} έχει ξαναδηλωθεί ως πίνακας μέσα στη {K}ΔΙΑΔΙΚΑΣΙΑ{C} \"Π\"{T} (γραμμή 6)."}},
      {AfterMain("ΔΙΑΔΙΚΑΣΙΑ Π(α, β)\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"),
       {4, 0, 0, "Δεν δηλώθηκε η παράμετρος {C}\"β\"{T} της ΔΙΑΔΙΚΑΣΙΑΣ {C}\"Π\"{T}."}},
      {AfterMain("ΔΙΑΔΙΚΑΣΙΑ Π\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\nΔΙΑΔΙΚΑΣΙΑ π\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"),
       {7, 0, 0, "Το όνομα {C}\"π\"{T} έχει ήδη δοθεί σε ΔΙΑΔΙΚΑΣΙΑ (γραμμή 4).", "",
        "Το όνομα του κύριου προγράμματος αλλά και των υποπρογραμμάτων δεν επιτρέπεται να χρησιμοποιηθούν πάνω "
        "από μία φορά."}},
      {MainWith("ΑΚΕΡΑΙΕΣ: Τ", ""),
       {3, 0, 0, "Το όνομα {C}\"Τ\"{T} έχει δοθεί και στο ΠΡΟΓΡΑΜΜΑ (γραμμή 1).", "",
        "Μια μεταβλητή δεν επιτρέπεται να έχει το ίδιο όνομα με το κύριο πρόγραμμα ή με κάποιο υποπρόγραμμα."}},
      {AfterMain("ΣΥΝΑΡΤΗΣΗ Φ(φ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: φ\nΑΡΧΗ\nΦ <-- φ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"),
       {4, 0, 0, "Το όνομα {C}\"φ\"{T} έχει δοθεί και στη ΣΥΝΑΡΤΗΣΗ.", "",
        "Μια παράμετρος δεν επιτρέπεται να έχει το ίδιο όνομα με το κύριο πρόγραμμα ή με κάποιο υποπρόγραμμα."}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
  // The duplicate-procedure case runs once more on its own, so that the marks it leaves are the
  // ones examined next.
  expectError(AfterMain("ΔΙΑΔΙΚΑΣΙΑ Π\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\nΔΙΑΔΙΚΑΣΙΑ π\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"),
              {7, 0, 0, "Το όνομα {C}\"π\"{T} έχει ήδη δοθεί σε ΔΙΑΔΙΚΑΣΙΑ (γραμμή 4)."});
  expectWholeLineMarked(4);
}

// Parameters, declarations and units compare the way lookups do, without
// accents and case: «Α» declares the parameter «α».
TEST_F(SymbolTable, ParametersAreDeclaredWhateverTheirCase)
{
  // ά with its accent matches the declared Α, and β matches the array Β[2].
  EXPECT_TRUE(check(AfterMain("ΔΙΑΔΙΚΑΣΙΑ Π(ά, β)\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: Α, Β[2]\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ")))
      << U(ui.lastPage());
}

TEST(DuplicateSearch, FirstPairAndFirstUndeclared)
{
  const std::vector<Text> names = {G("α"), G("Β[3]"), G("γ"), G("β"), G("Γ")};
  // Positions count from 1. Β[3] (2) and β (4) form the first pair because brackets and case are
  // ignored; γ and Γ (3 and 5) also match but come later.
  const DuplicatePair d = CheckArrayForDuplicates(names, 5);
  EXPECT_EQ(d.first, 2);
  EXPECT_EQ(d.second, 4);
  // When only the first three names are searched, no pair exists and 0 is returned.
  EXPECT_EQ(CheckArrayForDuplicates(names, 3).first, 0);
  // δ, the third parameter, has no declaration among the names, so its position 3 is returned; β
  // counts as declared.
  EXPECT_EQ(CheckForUndeclaredParameters({G("γ"), G("β"), G("δ")}, 3, names, 5), 3);
  // When every parameter is declared, 0 is returned.
  EXPECT_EQ(CheckForUndeclaredParameters({G("γ"), G("β")}, 2, names, 5), 0);
}

}  // namespace
}  // namespace kyps::test
