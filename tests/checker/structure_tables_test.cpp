// StrucTable2 rows, the errors found while breaking lists and headers, and
// the module table.
#include "report/reporter.h"
#include "checker/tables/structure_tables.h"
#include "core/preparation.h"
#include "support/check_fixture.h"

namespace kyps::test {
namespace {

// Runs only the steps that build the structure tables, not the whole check, so a test can read
// StrucTable2 before any later stage looks at it; the session `s` belongs to the fixture and the
// tests read it afterwards.
struct StructureTables : CheckFixture {
  // Only the structure tables, as the check builds them before anything else.
  bool tables(std::string_view programUtf8)
  {
    // A fresh session, so rows, modules and errors from an earlier call in the same test never mix
    // with this program's.
    s = Session{};
    s.code = SplitLines(G(programUtf8));
    // The order is fixed: the code is indented and copied into code2 before StrucTable1 is made,
    // and StrucTable2 comes after it; the result is RunCommand's, which the tests assert true.
    return RunCommand(s, [&] {
      IndentCode(s);
      TransferToCode2(s);
      CreateStructureTable1(s);
      CreateStructureTable2(s);
    });
  }
};

// The rows of StrucTable2 for source line `line`, each as "Cmd|p1|p2|p3|p4".
std::vector<std::string> rowsOfLine(const Session& s, int line)
{
  std::vector<std::string> rows;
  for (const StrucRow2& r : s.StrucTable2)
    if (r.Line == line) rows.push_back(U(r.Cmd + "|" + r.p1 + "|" + r.p2 + "|" + r.p3 + "|" + r.p4));
  return rows;
}

TEST_F(StructureTables, ListsGiveOneRowPerElement)
{
  ASSERT_TRUE(check("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: α, β[10], γ\nΑΡΧΗ\nΓΡΑΨΕ 'α, β', γ\nΓΡΑΨΕ\nΓΡΑΨΕ_\n"
                    "ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ 1, 2..3\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
  // In a list each element becomes its own row: p1 keeps the element with its leading blank, p3
  // holds its offset within the text after the colon, and p4 is "..." on every row but the first.
  // For " α, β[10], γ" the offsets are 0, then 3 (after " α,") and 10 (after " β[10],"); Cmd keeps
  // the two blanks of indentation.
  EXPECT_EQ(rowsOfLine(s, 3),
            (std::vector<std::string>{"  ΑΚΕΡΑΙΕΣ| α||0|", "  ΑΚΕΡΑΙΕΣ| β[10]||3|...", "  ΑΚΕΡΑΙΕΣ| γ||10|..."}));
  // The comma inside the quotes splits nothing: " 'α, β'" covers offsets 0 to 6, its closing comma
  // is at 7 and " γ" starts at 8.
  EXPECT_EQ(rowsOfLine(s, 5), (std::vector<std::string>{"  ΓΡΑΨΕ| 'α, β'||0|", "  ΓΡΑΨΕ| γ||8|..."}));
  EXPECT_EQ(rowsOfLine(s, 6), (std::vector<std::string>{"  ΓΡΑΨΕ|||0|"}));
  EXPECT_TRUE(rowsOfLine(s, 7).empty());
  // The range 2..3 stays a single element, and inside ΕΠΙΛΕΞΕ the Cmd carries four blanks.
  EXPECT_EQ(rowsOfLine(s, 9), (std::vector<std::string>{"    ΠΕΡΙΠΤΩΣΗ| 1||0|", "    ΠΕΡΙΠΤΩΣΗ| 2..3||3|..."}));
}

TEST_F(StructureTables, HeadersAndCallsAreFollowedByTheirParameters)
{
  ASSERT_TRUE(tables("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\nΚΑΛΕΣΕ Εμφάνιση(α, Β[2])\nΚΑΛΕΣΕ Εμφάνιση\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
                    "ΣΥΝΑΡΤΗΣΗ Μέγιστο(α, β): ακέραια\nΑΡΧΗ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
                    "ΔΙΑΔΙΚΑΣΙΑ Εμφάνιση(χ)\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"));
  // Each call argument follows the call row as a Π_ΠΑΡΑΜΕΤΡΟΣ row with an empty p3; the first
  // argument has no leading blank because it starts right after "(".
  EXPECT_EQ(rowsOfLine(s, 3), (std::vector<std::string>{"  ΚΑΛΕΣΕ| Εμφάνιση|||", "Π_ΠΑΡΑΜΕΤΡΟΣ|α|||...",
                                                         "Π_ΠΑΡΑΜΕΤΡΟΣ| Β[2]|||..."}));
  // A call without parentheses gives only its own row.
  EXPECT_EQ(rowsOfLine(s, 4), (std::vector<std::string>{"  ΚΑΛΕΣΕ| Εμφάνιση|||"}));
  // The header row keeps its kind without indentation and stores the result type written ακέραια
  // as ΑΚΕΡΑΙΕΣ in p2; the header's parameters follow as Τ_ΠΑΡΑΜΕΤΡΟΣ rows.
  EXPECT_EQ(rowsOfLine(s, 6), (std::vector<std::string>{"ΣΥΝΑΡΤΗΣΗ| Μέγιστο|ΑΚΕΡΑΙΕΣ||",
                                                         "Τ_ΠΑΡΑΜΕΤΡΟΣ|α|||...", "Τ_ΠΑΡΑΜΕΤΡΟΣ| β|||..."}));
  EXPECT_EQ(rowsOfLine(s, 9), (std::vector<std::string>{"ΔΙΑΔΙΚΑΣΙΑ| Εμφάνιση|||", "Τ_ΠΑΡΑΜΕΤΡΟΣ|χ|||..."}));
}

TEST_F(StructureTables, EmptyListsAndBadHeaders)
{
  const char* names = "Τα έγκυρα ονόματα επιτρέπεται να περιέχουν γράμματα, αριθμούς και την κάτω παύλα \"_\", ενώ "
                      "δεν πρέπει να ξεκινούν με αριθμητικό ψηφίο.";
  const auto afterMain = [](std::string rest) { return "ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n" + rest; };
  const std::pair<std::string, Expected> cases[] = {
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ α\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {3, 11, 2, "Αναμενόταν άνω-κάτω τελεία \":\".", "",
        "Μετά την εντολή {K}ΑΚΕΡΑΙΕΣ{T} πρέπει να υπάρχει άνω-κάτω τελεία."}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\nΛΟΓΙΚΕΣ:\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {3, 10, 2, "Αναμενόταν όνομα μεταβλητής.", "",
        "Μετά την εντολή {K}ΛΟΓΙΚΕΣ:{T} πρέπει να υπάρχει λίστα μεταβλητών."}},
      {Main("ΔΙΑΒΑΣΕ"),
       {3, 10, 2, "Αναμενόταν όνομα μεταβλητής.", "",
        "Μετά την εντολή {K}ΔΙΑΒΑΣΕ{T} πρέπει να υπάρχει λίστα μεταβλητών."}},
      {Main("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
       {4, 14, 2, "Αναμενόταν τιμή ή έκφραση.", "",
        "Μετά την εντολή {K}ΠΕΡΙΠΤΩΣΗ{T} πρέπει να υπάρχει λίστα τιμών ή εκφράσεων."}},
      {Main("ΚΑΛΕΣΕ"), {3, 9, 1, "Αναμενόταν όνομα διαδικασίας."}},
      {afterMain("ΔΙΑΔΙΚΑΣΙΑ 1Π(α)"), {4, 12, 1, "Το {C}\"1Π\"{T} δεν είναι έγκυρο όνομα διαδικασίας.", "", names}},
      // An array element is no name for a procedure either.
      {Main("ΚΑΛΕΣΕ Α[1]"), {3, 13, 1, "Το {C}\"Α[1]\"{T} δεν είναι έγκυρο όνομα διαδικασίας."}},
      {afterMain("ΣΥΝΑΡΤΗΣΗ Φ(α):"),
       {4, 16, 2, "Δεν εντοπίστηκε ο τύπος της συνάρτησης.", "",
        "Στο τέλος της επικεφαλίδας κάθε συνάρτησης πρέπει να αναγράφεται ο τύπος του επιστρεφόμενου "
        "αποτελέσματος."}},
      {afterMain("ΣΥΝΑΡΤΗΣΗ Φ(α): ΑΚΕΡΑΙΕΣ"),
       {4, 17, 8, "Λάθος τύπος της συνάρτησης.", "",
        "Ο τύπος μιας συνάρτησης μπορεί να είναι ένας από τους: ΑΚΕΡΑΙΑ, ΠΡΑΓΜΑΤΙΚΗ, ΧΑΡΑΚΤΗΡΑΣ, ΛΟΓΙΚΗ."}},
      {afterMain("ΣΥΝΑΡΤΗΣΗ (α): ΑΚΕΡΑΙΑ"), {4, 10, 1, "Αναμενόταν όνομα συνάρτησης."}},
      // Text after the parameters, or a missing ")", used to be dropped without a word.
      {Main("ΚΑΛΕΣΕ Π(α) + 1"),
       {3, 15, 3, "Το {C}\"+ 1\"{T} δεν μπορεί να βρίσκεται μετά την παρένθεση που κλείνει τις παραμέτρους."}},
      {Main("ΚΑΛΕΣΕ Π(α"), {3, 11, 1, "Δεν βρέθηκε το σύμβολο \"{K}){T}\"."}},
      {afterMain("ΣΥΝΑΡΤΗΣΗ Φ(α) β: ΑΚΕΡΑΙΑ"),
       {4, 16, 1, "Το {C}\"β\"{T} δεν μπορεί να βρίσκεται μετά την παρένθεση που κλείνει τις παραμέτρους."}},
      {afterMain("ΣΥΝΑΡΤΗΣΗ Φ: Α: ΑΚΕΡΑΙΑ"), {4, 13, 1, "Το {C}\"Φ: Α\"{T} δεν είναι έγκυρο όνομα συνάρτησης."}},
      {afterMain("ΣΥΝΑΡΤΗΣΗ Φ-1: ΑΚΕΡΑΙΑ"),
       {4, 12, 1, "Το {C}\"Φ-1\"{T} δεν είναι έγκυρο όνομα συνάρτησης.", "", names}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

TEST_F(StructureTables, ModuleTableGivesEveryParameterItsDeclaredType)
{
  // The module table is built before the names are checked: χ is reported afterwards.
  expectError("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
              "ΣΥΝΑΡΤΗΣΗ Μέγιστο(α, β): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: Α, β\nΑΡΧΗ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
              "ΔΙΑΔΙΚΑΣΙΑ Εμφάνιση(Π, Λ, ν, χ)\nΣΤΑΘΕΡΕΣ\nΜ = 10\nΜΕΤΑΒΛΗΤΕΣ\nΠΡΑΓΜΑΤΙΚΕΣ: Π[3, 4]\nΑΚΕΡΑΙΕΣ: ν, Λ[ Μ ]\n"
              "ΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ",
              {9, 0, 0, "Δεν δηλώθηκε η παράμετρος {C}\"χ\"{T} της ΔΙΑΔΙΚΑΣΙΑΣ {C}\"Εμφάνιση\"{T}."});
  // Only the function and the procedure are modules; the main program has no entry here.
  ASSERT_EQ(s.Modules.size(), 2u);
  const Tmodule& f = s.Modules[0];
  EXPECT_EQ(f.FirstRow, 5);
  EXPECT_EQ(U(f.Name), "Μέγιστο");
  EXPECT_EQ(U(f.Kind), "ΣΥΝΑΡΤΗΣΗ");
  // The header's ΑΚΕΡΑΙΑ is stored in the declaration form ΑΚΕΡΑΙΕΣ.
  EXPECT_EQ(U(f.ResultType), "ΑΚΕΡΑΙΕΣ");
  ASSERT_EQ(f.ParamCount, 2);
  // Params has one slot more than ParamCount: the parameters sit at 1..ParamCount and slot 0 is
  // not one of them.
  ASSERT_EQ(f.Params.size(), 3u);
  EXPECT_EQ(U(f.Params[1].Name + ":" + f.Params[1].Type), "α:ΑΚΕΡΑΙΕΣ");  // declared as «Α»
  EXPECT_EQ(U(f.Params[2].Name + ":" + f.Params[2].Type), "β:ΑΚΕΡΑΙΕΣ");
  const Tmodule& p = s.Modules[1];
  EXPECT_EQ(U(p.Kind), "ΔΙΑΔΙΚΑΣΙΑ");
  EXPECT_EQ(U(p.ResultType), "");
  ASSERT_EQ(p.ParamCount, 4);
  // An array parameter's type becomes text with its sizes: 3x4 here, and 10 for Λ[ Μ ] because the
  // constant Μ = 10 is resolved.
  EXPECT_EQ(U(p.Params[1].Type), "Πίνακας ΠΡΑΓΜΑΤΙΚΩΝ 3x4");
  EXPECT_EQ(U(p.Params[2].Type), "Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ");
  EXPECT_EQ(U(p.Params[3].Type), "ΑΚΕΡΑΙΕΣ");
  EXPECT_EQ(U(p.Params[4].Type), "");  // not declared

  // The lookup ignores the surrounding blanks and the case of the letters, and on success fills
  // s.moduleDetails.
  EXPECT_TRUE(ModuleDetails(s, G(" μέγιστο ")));
  EXPECT_EQ(U(s.moduleDetails.Name), "Μέγιστο");
  EXPECT_EQ(s.moduleDetails.ParamCount, 2);
  // A failed lookup returns false and leaves moduleDetails as the last successful lookup left it,
  // so its contents mean nothing unless the return value was true.
  EXPECT_FALSE(ModuleDetails(s, G("Άλλο")));
  EXPECT_EQ(U(s.moduleDetails.Name), "Μέγιστο");  // kept
}

}  // namespace
}  // namespace kyps::test
