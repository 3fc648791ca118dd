// The block-structure checks, through the check command.
#include "checker/blocks/block_checks.h"

#include "core/preparation.h"
#include "report/reporter.h"
#include "support/check_fixture.h"

namespace kyps::test {
namespace {

using BlockChecks = CheckFixture;

// A missing ΠΡΟΓΡΑΜΜΑ, main ΑΡΧΗ or ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ is expected with line -1, so CreateError
// writes no line label and marks nothing. An ΑΡΧΗ after ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ does not count as the
// main program's ΑΡΧΗ.
TEST_F(BlockChecks, MissingMajorStatementsHaveNoLine)
{
  // The empty program lacks all three parts, and the missing ΠΡΟΓΡΑΜΜΑ is the one expected.
  const std::pair<std::string, Expected> cases[] = {
      {"", {-1, 0, 0, "Δεν εντοπίστηκε η εντολή {K}ΠΡΟΓΡΑΜΜΑ{T}."}},
      {"ΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", {-1, 0, 0, "Δεν εντοπίστηκε η εντολή {K}ΠΡΟΓΡΑΜΜΑ{T}."}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {-1, 0, 0, "Δεν εντοπίστηκε η εντολή {K}ΑΡΧΗ{T} του κύριου προγράμματος."}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΑΡΧΗ",
       {-1, 0, 0, "Δεν εντοπίστηκε η εντολή {K}ΑΡΧΗ{T} του κύριου προγράμματος."}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ", {-1, 0, 0, "Δεν εντοπίστηκε η εντολή {K}ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ{T}."}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

TEST_F(BlockChecks, UnclosedAndMisplacedStructures)
{
  const char* noIf = "Δεν μπορεί να αντιστοιχηθεί σε κάποια δομή {K}ΑΝ{T}.";
  const std::pair<std::string, Expected> cases[] = {
      {Main("ΤΕΛΟΣ_ΑΝ"), {3, 0, 0, noIf}},
      {Main("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"), {3, 0, 0, "Δεν μπορεί να αντιστοιχηθεί σε κάποια δομή {K}ΕΠΙΛΕΞΕ{T}."}},
      {Main("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"), {3, 0, 0, "Δεν μπορεί να αντιστοιχηθεί σε κάποια δομή επανάληψης."}},
      {Main("ΜΕΧΡΙΣ_ΟΤΟΥ α"), {3, 0, 0, "Δεν μπορεί να αντιστοιχηθεί σε κάποια {K}ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ{T}."}},
      {Main("ΑΛΛΙΩΣ_ΑΝ α ΤΟΤΕ"),
       {3, 0, 0, "Η εντολή {K}ΑΛΛΙΩΣ_ΑΝ{T} πρέπει να βρίσκεται μέσα σε μια δομή {K}ΑΝ{T}."}},
      {Main("ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2\nΑΛΛΙΩΣ\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"),
       {4, 0, 0, "Η εντολή {K}ΑΛΛΙΩΣ{T} πρέπει να βρίσκεται μέσα σε μια δομή {K}ΑΝ{T}."}},
      {Main("ΠΕΡΙΠΤΩΣΗ 1"),
       {3, 0, 0, "Η εντολή {K}ΠΕΡΙΠΤΩΣΗ{T} πρέπει να βρίσκεται μέσα σε μια δομή {K}ΕΠΙΛΕΞΕ{T}."}},
      {Main("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"),
       {3, 0, 0, "Η εντολή{K}ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ{T} πρέπει να βρίσκεται μέσα σε μια δομή {K}ΕΠΙΛΕΞΕ{T}."}},
      {Main("ΑΝ α ΤΟΤΕ"), {3, 0, 0, "Η δομή {K}ΑΝ{T} δεν κλείνει σωστά.", "Λείπει η εντολή {K}ΤΕΛΟΣ_ΑΝ{T}."}},
      {Main("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ\nΑΝ α ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ"),
       {3, 0, 0, "Η δομή {K}ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ{T} δεν κλείνει σωστά.", "Λείπει η εντολή {K}ΜΕΧΡΙΣ_ΟΤΟΥ{T}."}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

// These also underline the line where the structure on top opened.
TEST_F(BlockChecks, WrongClosingsNameTheOpenStructure)
{
  expectError(
      Main("ΑΝ α ΤΟΤΕ\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"),
      {4, 0, 0, "Η δομή {K}ΑΝ{T} της γραμμής 3 δεν κλείνει σωστά.", "Λείπει η εντολή {K}ΤΕΛΟΣ_ΑΝ{T}."});
  // The opening line must be underlined whole, which only works if the underline is made before
  // the error is reported.
  expectWholeLineMarked(3);
  expectError(Main("ΑΝ α ΤΟΤΕ\nΟΣΟ β ΕΠΑΝΑΛΑΒΕ\nΑΛΛΙΩΣ\nΤΕΛΟΣ_ΑΝ"),
              {5, 0, 0, "Η δομή {K}ΟΣΟ{T} της γραμμής 4 δεν κλείνει σωστά.", ""});
  expectWholeLineMarked(4);
  // ΜΕΧΡΙΣ_ΟΤΟΥ does not close a ΓΙΑ; the detail asks for ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ instead.
  expectError(Main("ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2\nΜΕΧΡΙΣ_ΟΤΟΥ α"),
              {4, 0, 0, "Η δομή {K}ΓΙΑ{T} της γραμμής 3 δεν κλείνει σωστά.",
               "Λείπει η εντολή {K}ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ{T}."});
}

TEST_F(BlockChecks, EverySelectionStartsWithACase)
{
  // Only msg is reused below; the first call repeats this line and detail.
  const Expected expected{7, 0, 0, "Αναμενόταν η εντολή {K}ΠΕΡΙΠΤΩΣΗ{T}.",
                          "Λόγω της δομής {K}ΕΠΙΛΕΞΕ{T} στη γραμμή 5."};
  // After an earlier selection with several cases, nested in a case, with a blank line between.
  expectError(Main("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ 1\nΕΠΙΛΕΞΕ β\n\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
              {7, 0, 0, expected.msg, "Λόγω της δομής {K}ΕΠΙΛΕΞΕ{T} στη γραμμή 5."});
  expectWholeLineMarked(5);
  expectError(Main("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
              {4, 0, 0, expected.msg, "Λόγω της δομής {K}ΕΠΙΛΕΞΕ{T} στη γραμμή 3."});
}

// A branch after the last one used to pass and make both branches run.
TEST_F(BlockChecks, NoBranchAfterTheLastOne)
{
  expectError(Main("ΑΝ α ΤΟΤΕ\nΑΛΛΙΩΣ\nΑΛΛΙΩΣ_ΑΝ β ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ"),
              {5, 0, 0, "Η {K}ΑΛΛΙΩΣ_ΑΝ{T} δεν μπορεί να ακολουθεί την {K}ΑΛΛΙΩΣ{T} της γραμμής 4.", "",
               "Σε μια δομή \"ΑΝ\" οι \"ΑΛΛΙΩΣ_ΑΝ\" γράφονται πριν από την \"ΑΛΛΙΩΣ\", που είναι πάντα ο "
               "τελευταίος κλάδος."});
  // The ΑΛΛΙΩΣ line is the one underlined whole.
  expectWholeLineMarked(4);
  expectError(
      Main("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ 1\nΓΡΑΨΕ 1\nΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\nΓΡΑΨΕ 2\nΠΕΡΙΠΤΩΣΗ 3, 4\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
      {8, 0, 0, "Η {K}ΠΕΡΙΠΤΩΣΗ{T} δεν μπορεί να ακολουθεί την {K}ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ{T} της γραμμής 6."});
  // The ΑΛΛΙΩΣ of an outer ΑΝ does not concern an inner one.
  EXPECT_TRUE(check(MainWith("ΛΟΓΙΚΕΣ: α, β, γ",
                             "ΑΝ α ΤΟΤΕ\nΑΛΛΙΩΣ\nΑΝ β ΤΟΤΕ\nΑΛΛΙΩΣ_ΑΝ γ ΤΟΤΕ\nΑΛΛΙΩΣ\nΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΑΝ")));
}

TEST_F(BlockChecks, ProceduresAndFunctionsAreClosed)
{
  const std::pair<std::string, Expected> cases[] = {
      {AfterMain("ΔΙΑΔΙΚΑΣΙΑ Α\nΑΡΧΗ\nΔΙΑΔΙΚΑΣΙΑ Β\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"),
       {6, 0, 0, "Η {K}ΔΙΑΔΙΚΑΣΙΑ{C} \" Α\"{T} της γραμμής 4 δεν κλείνει σωστά.",
        "Λείπει η εντολή {K}ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ{T}."}},
      {AfterMain("ΣΥΝΑΡΤΗΣΗ Φ: ΑΚΕΡΑΙΑ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"),
       {5, 0, 0, "Η {K}ΣΥΝΑΡΤΗΣΗ{C} \" Φ\"{T} της γραμμής 4 δεν έχει εντολή {K}ΑΡΧΗ{T}."}},
      {AfterMain("ΔΙΑΔΙΚΑΣΙΑ Εμφάνιση(α)\nΑΡΧΗ"),
       {4, 0, 0, "Η δομή {K}ΔΙΑΔΙΚΑΣΙΑ{C} \" Εμφάνιση\"{T} δεν κλείνει σωστά.",
        "Λείπει η εντολή {K}ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ{T}."}},
      {AfterMain("ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"), {4, 0, 0, "Δεν μπορεί να αντιστοιχηθεί σε κάποια {K}ΔΙΑΔΙΚΑΣΙΑ{T}."}},
      {AfterMain("ΔΙΑΔΙΚΑΣΙΑ Α\nΑΡΧΗ\nΑΝ α ΤΟΤΕ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"),
       {6, 0, 0, "Η δομή {K}ΑΝ{T} δεν κλείνει σωστά.", "Λείπει η εντολή {K}ΤΕΛΟΣ_ΑΝ{T}."}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
  // Repeats the first case so that the marks checked next belong to this program rather than to
  // the loop's last case.
  expectError(AfterMain("ΔΙΑΔΙΚΑΣΙΑ Α\nΑΡΧΗ\nΔΙΑΔΙΚΑΣΙΑ Β\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"),
              {6, 0, 0, "Η {K}ΔΙΑΔΙΚΑΣΙΑ{C} \" Α\"{T} της γραμμής 4 δεν κλείνει σωστά.", nullptr});
  expectWholeLineMarked(4);
}

TEST_F(BlockChecks, StatementsInTheWrongSection)
{
  const auto wrongPlace = [](const char* k) {
    return std::string("Λάθος θέση της εντολής {K}") + k + "{T}.";
  };
  // Each row holds the program, the expected line as text, the message and the hint. Column and
  // length are expected to be 0, and the detail empty. The hint texts must match the checker's
  // letter for letter.
  const std::string cases[][4] = {
      {"ΠΡΟΓΡΑΜΜΑ Α\nΠΡΟΓΡΑΜΜΑ Β\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "2", wrongPlace("ΠΡΟΓΡΑΜΜΑ"),
       "Πριν από την εντολή ΠΡΟΓΡΑΜΜΑ επιτρέπονται μόνο γραμμές σχολίων."},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\nΣΥΝΑΡΤΗΣΗ Φ: ΑΚΕΡΑΙΑ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "3", wrongPlace("ΣΥΝΑΡΤΗΣΗ"),
       "Οι συναρτήσεις πρέπει να τοποθετούνται μετά την ολοκλήρωση του κύριου προγράμματος."},
      {AfterMain("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"), "4", wrongPlace("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"),
       "Η εντολή ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ πρέπει να τοποθετείται αμέσως μετά τις εντολές του κύριου προγράμματος."},
      {AfterMain("ΣΥΝΑΡΤΗΣΗ Φ: ΑΚΕΡΑΙΑ\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"), "6", wrongPlace("ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"),
       "Η εντολή ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΑΣ πρέπει να τοποθετείται αμέσως μετά τις εντολές μιας διαδικασίας."},
      {AfterMain("ΔΙΑΔΙΚΑΣΙΑ Π\nΑΡΧΗ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"), "6", wrongPlace("ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"),
       "Η εντολή ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ πρέπει να τοποθετείται αμέσως μετά τις εντολές μιας συνάρτησης."},
      {Main("ΣΤΑΘΕΡΕΣ"), "3", wrongPlace("ΣΤΑΘΕΡΕΣ"),
       "Η εντολή ΣΤΑΘΕΡΕΣ πρέπει να τοποθετείται αμέσως μετά από κάποια από τις εντολές ΠΡΟΓΡΑΜΜΑ, "
       "ΔΙΑΔΙΚΑΣΙΑ, ΣΥΝΑΡΤΗΣΗ."},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\nα <-- 1\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "3", "Λάθος θέση της εντολής εκχώρησης.",
       "Οι εντολές εκχώρησης πρέπει να τοποθετούνται στο εσωτερικό του κύριου προγράμματος ή κάποιου "
       "υποπρογράμματος, μετά από την εντολή ΑΡΧΗ."},
      {Main("ΜΕΤΑΒΛΗΤΕΣ"), "3", wrongPlace("ΜΕΤΑΒΛΗΤΕΣ"),
       "Η εντολή ΜΕΤΑΒΛΗΤΕΣ πρέπει να τοποθετείται αμέσως μετά από κάποια από τις εντολές ΠΡΟΓΡΑΜΜΑ, "
       "ΔΙΑΔΙΚΑΣΙΑ, ΣΥΝΑΡΤΗΣΗ ή μετά από τις δηλώσεις ΣΤΑΘΕΡΩΝ (αν υπάρχουν)."},
      {Main("ΑΡΧΗ"), "3", wrongPlace("ΑΡΧΗ"),
       "Η εντολή ΑΡΧΗ πρεπει να τοποθετείται μετά από κάποια από τις εντολές ΠΡΟΓΡΑΜΜΑ, ΔΙΑΔΙΚΑΣΙΑ, "
       "ΣΥΝΑΡΤΗΣΗ ή μετά από τις δηλώσεις ΣΤΑΘΕΡΩΝ/ΜΕΤΑΒΛΗΤΩΝ (αν υπάρχουν)"},
      {Main("ΑΚΕΡΑΙΕΣ: α"), "3", wrongPlace("ΑΚΕΡΑΙΕΣ"),
       "Οι δηλώσεις μεταβλητών πρέπει να τοποθετούνται αμέσως μετά από την εντολή ΜΕΤΑΒΛΗΤΕΣ."},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΓΡΑΨΕ 1\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", "2", wrongPlace("ΓΡΑΨΕ"),
       "Η εντολή αυτή πρέπει να τοποθετείται μέσα στο κύριο πρόγραμμα ή μέσα σε κάποιο υποπρόγραμμα, πάντα "
       "μετά από την εντολή ΑΡΧΗ."},
  };
  // The c_str pointers stay valid because cases outlives each call.
  for (const auto& c : cases) expectError(c[0], {std::stoi(c[1]), 0, 0, c[2].c_str(), "", c[3].c_str()});
}

// A module before ΠΡΟΓΡΑΜΜΑ used to pass, and a run then started inside it.
TEST_F(BlockChecks, ModulesFollowTheOneMainProgram)
{
  const char* program =
      "ΔΙΑΔΙΚΑΣΙΑ Π\nΑΡΧΗ\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\nΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\nΚΑΛΕΣΕ Π\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";
  expectError(program,
              {1, 0, 0, "Λάθος θέση της εντολής {K}ΔΙΑΔΙΚΑΣΙΑ{T}.", "",
               "Οι διαδικασίες πρέπει να τοποθετούνται μετά την ολοκλήρωση του κύριου προγράμματος."});
  EXPECT_EQ(s.mainRows.ProgramRow, 5);
  EXPECT_EQ(s.mainRows.MainBeginRow, 6);
  EXPECT_EQ(s.mainRows.MainEndRow, 8);
  // A second ΠΡΟΓΡΑΜΜΑ after the main program is refused on its own line, 4.
  expectError(AfterMain("ΠΡΟΓΡΑΜΜΑ Β\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"),
              {4, 0, 0, "Λάθος θέση της εντολής {K}ΠΡΟΓΡΑΜΜΑ{T}."});
}

// No statement of the check command reaches this message: its section
// is always reported first. The rule is still the block check's own.
TEST_F(BlockChecks, ConstantDefinitionOutsideConstants)
{
  // A passing check builds the structure table, which the test then changes by hand.
  ASSERT_TRUE(check(Main("")));
  StrucRow2 constant;
  constant.Line = 3;
  constant.Cmd = "=";
  constant.p1 = G("Ν ");
  s.StrucTable2[3] = constant;
  // CreateError records texts only while errorFree is set, so clearing first makes s.error hold
  // this check's message.
  ClearError(s);
  // RunCommand catches the ErrorAbort and returns false because an error was recorded.
  EXPECT_FALSE(RunCommand(s, [&] { CheckForUnproperStructure(s); }));
  EXPECT_EQ(Tokens(s.error.message), "Λάθος θέση δήλωσης ΣΤΑΘΕΡΑΣ.");
  EXPECT_EQ(Tokens(s.error.hint),
            "Οι δηλώσεις σταθερών πρέπει να τοποθετούνται αμέσως μετά από την εντολή ΣΤΑΘΕΡΕΣ.");
}

TEST_F(BlockChecks, MissingListElements)
{
  const auto afterVars = [](const char* decl) {
    return "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n" + std::string(decl) + "\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";
  };
  const std::pair<std::string, Expected> cases[] = {
      // The underline takes the comma before the empty element (after it for the first).
      {Main("ΓΡΑΨΕ α,,β"), {3, 10, 1, "Λείπει το 2ο στοιχείο της εντολής {K}ΓΡΑΨΕ{T}."}},
      {Main("ΓΡΑΨΕ_ α,"), {3, 11, 1, "Λείπει το 2ο στοιχείο της εντολής {K}ΓΡΑΨΕ_{T}."}},
      {Main("ΔΙΑΒΑΣΕ α, , β"), {3, 12, 2, "Λείπει η 2η μεταβλητή της λίστας."}},
      // A declaration's missing name is met first by the symbol table, which reads every name.
      {afterVars("ΑΚΕΡΑΙΕΣ: , β"), {3, 11, 3, "Αναμενόταν όνομα μεταβλητής."}},
      {Main("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ 1,\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
       {4, 16, 1, "Λείπει η 2η τιμή της εντολής {K}ΠΕΡΙΠΤΩΣΗ{T}."}},
      {Main("ΚΑΛΕΣΕ Π(α,)"), {3, 13, 1, "Λείπει η 2η παράμετρος της διαδικασίας."}},
      {AfterMain("ΣΥΝΑΡΤΗΣΗ Φ(,α): ΑΚΕΡΑΙΑ\nΑΡΧΗ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"),
       {4, 13, 1, "Λείπει η 1η παράμετρος της συνάρτησης."}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

TEST_F(BlockChecks, AWellFormedProgramPasses)
{
  // A single program with every structure nested, a comment line before ΠΡΟΓΡΑΜΜΑ, and a procedure
  // and a function after the main program. On failure, the last message page is printed.
  EXPECT_TRUE(
      check("! σχόλιο πριν από το πρόγραμμα\n"
            "ΠΡΟΓΡΑΜΜΑ Πλήρες\nΣΤΑΘΕΡΕΣ\nΝ = 3\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: ι, Α[Ν]\nΑΡΧΗ\n"
            "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ Ν\nΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ\nΕΠΙΛΕΞΕ ι\nΠΕΡΙΠΤΩΣΗ 1, 2\nΑΝ ι > 1 ΤΟΤΕ\nΓΡΑΨΕ ι\n"
            "ΑΛΛΙΩΣ_ΑΝ ι = 0 ΤΟΤΕ\nΓΡΑΨΕ_ 0\nΑΛΛΙΩΣ\nΟΣΟ ι < 0 ΕΠΑΝΑΛΑΒΕ\nι <-- ι + 1\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"
            "ΤΕΛΟΣ_ΑΝ\nΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\nΚΑΛΕΣΕ Π(Α)\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ\nΜΕΧΡΙΣ_ΟΤΟΥ Φ(ι)\n"
            "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n\n"
            "ΔΙΑΔΙΚΑΣΙΑ Π(Β)\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: Β[3]\nΑΡΧΗ\nΔΙΑΒΑΣΕ Β[1]\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n"
            "ΣΥΝΑΡΤΗΣΗ Φ(χ): ΛΟΓΙΚΗ\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: χ\nΑΡΧΗ\nΦ <-- χ > 0\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"))
      << U(ui.lastPage());
  // The leading comment line puts ΠΡΟΓΡΑΜΜΑ on row 2.
  EXPECT_EQ(s.mainRows.ProgramRow, 2);
  EXPECT_EQ(s.mainRows.MainBeginRow, 8);
}

}  // namespace
// Structures nested `depth` deep around one statement, in a main program.
std::string Nested(const std::string& opening, const std::string& closing, int depth)
{
  // For depth 2 and ΑΝ, the body is two openings, ΓΡΑΨΕ 1 and two ΤΕΛΟΣ_ΑΝ, one per line. Depth 0
  // leaves ΓΡΑΨΕ 1 alone.
  std::string body;
  for (int d = 0; d < depth; ++d) body += opening + "\n";
  body += "ΓΡΑΨΕ 1";
  for (int d = 0; d < depth; ++d) body += "\n" + closing;
  return Main(body);
}

// The sizes beyond which a program is refused at once, and the sizes just
// within them, which pass.
TEST_F(BlockChecks, ProgramSizeLimits)
{
  const char* tooDeep = "Υπερβολικά πολλές δομές η μία μέσα στην άλλη.";
  const struct {
    std::string opening, closing;
  } structures[] = {{"ΑΝ 1 < 2 ΤΟΤΕ", "ΤΕΛΟΣ_ΑΝ"},
                    {"ΟΣΟ 1 > 2 ΕΠΑΝΑΛΑΒΕ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"},
                    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "ΜΕΧΡΙΣ_ΟΤΟΥ 1 < 2"},
                    {"ΕΠΙΛΕΞΕ 1\nΠΕΡΙΠΤΩΣΗ 1", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"}};
  // Each structure passes at exactly kMaxNestingDepth and fails one level deeper.
  for (const auto& st : structures) {
    EXPECT_TRUE(check(Nested(st.opening, st.closing, kMaxNestingDepth))) << st.opening;
    // The ΕΠΙΛΕΞΕ opening carries a ΠΕΡΙΠΤΩΣΗ line, so each of its levels takes two lines.
    const int linesPerLevel = st.opening.find('\n') == std::string::npos ? 1 : 2;
    expectError(Nested(st.opening, st.closing, kMaxNestingDepth + 1),
                {2 + kMaxNestingDepth * linesPerLevel + 1, 0, 0, tooDeep, nullptr});
  }
  // Nesting that closes again does not add up.
  std::string siblings;
  // Three times the limit of sibling ΑΝ blocks, each closed before the next opens, keeps the depth
  // at 1 and must pass.
  for (int i = 0; i < 3 * kMaxNestingDepth; ++i) siblings += "ΑΝ 1 < 2 ΤΟΤΕ\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΑΝ\n";
  EXPECT_TRUE(check(Main(siblings + "ΓΡΑΨΕ 2")));

  // '!' plus kMaxLineLength - 1 letters is exactly kMaxLineLength characters. As a comment it
  // needs no valid content, yet the limit still applies to it.
  const std::string longest = "!" + std::string(kMaxLineLength - 1, 'x');  // a comment
  EXPECT_TRUE(check(Main(longest)));
  expectError(Main(longest + "x"), {3, 0, 0, "Η γραμμή είναι υπερβολικά μεγάλη.",
                                    "Μια γραμμή μπορεί να έχει έως 10000 χαρακτήρες· αυτή έχει 10001."});
}

}  // namespace kyps::test
