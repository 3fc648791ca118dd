// The statement syntax rules, through the check command.
#include "support/check_fixture.h"

namespace kyps::test {
namespace {

// A program whose main program is empty, followed by `rest` from line 4.
std::string AfterMain(std::string_view rest)
{
  return "ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n" + std::string(rest);
}

// This hint is expected after every message about a name that breaks the naming rule.
const char* const kNamesHint =
    "Τα έγκυρα ονόματα επιτρέπεται να περιέχουν γράμματα, αριθμούς και την κάτω παύλα \"_\", ενώ δεν πρέπει "
    "να ξεκινούν με αριθμητικό ψηφίο.";

using SyntaxCheck = CheckFixture;

TEST_F(SyntaxCheck, PatternFailures)
{
  // These statement-pattern failures are expected with 0 and 0 in place of a column and a length.
  // A ΤΟΤΕ inside quotes is text, so the keyword still counts as missing. ΑΠΟ written after ΜΕΧΡΙ
  // is reported as misplaced, not as missing.
  const std::pair<std::string, Expected> cases[] = {
      {Main("ΑΝ α > 1"), {3, 0, 0, "Δεν βρέθηκε η λέξη {K}ΤΟΤΕ{T}."}},
      {Main("ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ ΒΗΜΑ"), {3, 0, 0, "Μετά το {K}ΜΕ ΒΗΜΑ{T} αναμενόταν έκφραση."}},
      {AfterMain("ΣΥΝΑΡΤΗΣΗ Φ(χ) ΑΚΕΡΑΙΑ"), {4, 0, 0, "Δεν βρέθηκε το σύμβολο \"{K}:{T}\"."}},
      {Main("ΓΙΑ ι ΜΕΧΡΙ 10 ΑΠΟ 1"), {3, 0, 0, "H λέξη {K}ΑΠΟ{T} είναι σε λάθος θέση."}},
      {Main("ΓΙΑ ΑΠΟ 1 ΜΕΧΡΙ 10"), {3, 0, 0, "Μετά το {K}ΓΙΑ{T} αναμενόταν μεταβλητή."}},
      {Main("ΓΙΑ 1ι ΑΠΟ 1 ΜΕΧΡΙ 10"),
       {3, 0, 0, "Το {C}\"1ι\"{T} δεν είναι έγκυρο όνομα μεταβλητής.", "", kNamesHint}},
      {Main("α-β <-- 1"), {3, 0, 0, "Το {C}\"α-β\"{T} δεν είναι έγκυρο όνομα μεταβλητής."}},
      {Main("ΑΝ ΤΟΤΕ"), {3, 0, 0, "Μετά το {K}ΑΝ{T} αναμενόταν έκφραση."}},
      {Main("ΟΣΟ ΕΠΑΝΑΛΑΒΕ α < 5"), {3, 0, 0, "Μετά το {K}ΟΣΟ{T} αναμενόταν έκφραση."}},
      {Main("ΑΝ α ΤΟΤΕ\nΑΛΛΙΩΣ_ΑΝ ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ"), {4, 0, 0, "Μετά το {K}ΑΛΛΙΩΣ_ΑΝ{T} αναμενόταν έκφραση."}},
      {Main("ΕΠΙΛΕΞΕ"), {3, 0, 0, "Μετά το {K}ΕΠΙΛΕΞΕ{T} αναμενόταν έκφραση."}},
      {Main("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ\nΜΕΧΡΙΣ_ΟΤΟΥ"), {4, 0, 0, "Μετά το {K}ΜΕΧΡΙΣ_ΟΤΟΥ{T} αναμενόταν έκφραση."}},
      {Main("ΑΝ α = 'ΤΟΤΕ'"), {3, 0, 0, "Δεν βρέθηκε η λέξη {K}ΤΟΤΕ{T}."}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

TEST_F(SyntaxCheck, NamesAndUnknownStatements)
{
  // Program and constant names are marked with a column and a length, unlike the statement
  // failures. A constant form Ν = 10 in the body is an unknown statement. "τέλος αν" gets that
  // same message plus a hint that quotes it, while "ΤΕΛΟΣ  ΑΝ" gets a syntax error whose detail
  // shows the two blanks as one.
  const std::pair<std::string, Expected> cases[] = {
      {"ΠΡΟΓΡΑΜΜΑ 1ο\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {1, 11, 2, "Το {C}\"1ο\"{T} δεν είναι έγκυρο όνομα προγράμματος.", "", kNamesHint}},
      {"ΠΡΟΓΡΑΜΜΑ\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", {1, 10, 2, "Αναμενόταν όνομα προγράμματος.", "", ""}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\nΝ =\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", {3, 0, 0, "Αναμενόταν έκφραση."}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\n1Ν = 5\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {3, 3, 2, "Το {C}\"1Ν\"{T} δεν είναι έγκυρο όνομα σταθεράς.", "", kNamesHint}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\nΑ[2] = 5\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {3, 3, 4, "Το {C}\"Α[2]\"{T} δεν είναι έγκυρο όνομα σταθεράς."}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\n = 5\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", {3, 1, 2, "Αναμενόταν όνομα σταθεράς."}},
      {Main("Ν = 10"), {3, 0, 0, "Άγνωστη εντολή."}},
      {Main("ΕΠΑΝΑΛΑΒΕ ΟΣΟ α"), {3, 0, 0, "Άγνωστη εντολή."}},
      {Main("ΑΝ α ΤΟΤΕ\nτέλος αν"),
       {4, 0, 0, "Άγνωστη εντολή.", "",
        "Εντοπίστηκε {C}\"τέλος αν\"{T}. Μήπως θέλατε να γράψετε {K}\"ΤΕΛΟΣ_ΑΝ\"{T} ; Στην εντολή ΤΕΛΟΣ_ΑΝ "
        "είναι απαραίτητη η κάτω παύλα."}},
      {Main("ΑΝ α ΤΟΤΕ\nΤΕΛΟΣ  ΑΝ"),
       {4, 0, 0, "Συντακτικό σφάλμα.",
        "Εντοπίστηκε {K}\"ΤΕΛΟΣ ΑΝ\"{T}<br>Μήπως θέλατε να γράψετε {K}\"ΤΕΛΟΣ_ΑΝ\"{T} ;",
        "Στην εντολή ΤΕΛΟΣ_ΑΝ είναι απαραίτητη η κάτω παύλα."}},
      {Main("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ\nΜΕΧΡΙΣ-ΟΤΟΥ α > 1"),
       {4, 0, 0, "Συντακτικό σφάλμα.",
        "Εντοπίστηκε {K}\"ΜΕΧΡΙΣ-ΟΤΟΥ\"{T}<br>Μήπως θέλατε να γράψετε {K}\"ΜΕΧΡΙΣ_ΟΤΟΥ\"{T} ;",
        "Στην εντολή ΜΕΧΡΙΣ_ΟΤΟΥ είναι πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."}},
      {Main("ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2\nΤΕΛΟΣ-ΕΠΑΝΑΛΗΨΗΣ"),
       {4, 0, 0, "Συντακτικό σφάλμα.", nullptr,
        "Στην εντολή ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ πρέπει να χρησιμοποιείται η ΚΑΤΩ παύλα."}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
}

TEST_F(SyntaxCheck, AnErrorKeepsTheRowsBeforeIt)
{
  expectError(Main("ΑΝ α > 1"), {3, 0, 0, "Δεν βρέθηκε η λέξη {K}ΤΟΤΕ{T}."});
  EXPECT_EQ(s.StrucTable1.count(), 2);
  // The report page names the failing line with this prefix.
  EXPECT_NE(U(ui.lastPage()).find("Γραμμή 3 • "), std::string::npos);
}

// The placeholders take everything between the keywords, so nothing but
// blanks is ever cut off the condition.
TEST_F(SyntaxCheck, PartsAreTheWholeTextBetweenKeywords)
{
  ASSERT_TRUE(check(MainWith("ΑΚΕΡΑΙΕΣ: α, β", "ΑΝ(α > 1)ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ\nΑΝ α > 1 ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ\nα <-- β+1")));
  // With no blanks around the parentheses, p1 is exactly the text between ΑΝ and ΤΟΤΕ.
  EXPECT_EQ(U(s.StrucTable1[5].p1), "(α > 1)");
  EXPECT_EQ(U(s.StrucTable1[7].p1), " α > 1 ");
  // An assignment has no keyword, so the arrow is its Cmd and p1 is the text before it, including
  // the line's indentation.
  EXPECT_EQ(U(s.StrucTable1[9].Cmd), "<--");
  EXPECT_EQ(U(s.StrucTable1[9].p1), "  α ");
  EXPECT_EQ(U(s.StrucTable1[9].p2), " β+1");
}

TEST_F(SyntaxCheck, StepKeywordTakesAnyRunOfBlanks)
{
  // Two blanks between ΜΕ and ΒΗΜΑ used to give "Δεν βρέθηκε η λέξη ΜΕ ΒΗΜΑ".
  ASSERT_TRUE(check(MainWith("ΑΚΕΡΑΙΕΣ: ι", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ   ΒΗΜΑ 2\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")));
  // The row keeps the indentation in Cmd and the blanks on both sides of every part.
  const StrucRow& gia = s.StrucTable1[5];
  EXPECT_EQ(U(gia.Cmd), "  ΓΙΑ");
  EXPECT_EQ(U(gia.p1), " ι ");
  EXPECT_EQ(U(gia.p2), " 1 ");
  EXPECT_EQ(U(gia.p3), " 10 ");
  // The step is the text after ΒΗΜΑ, whatever run of blanks separated ΜΕ from ΒΗΜΑ.
  EXPECT_EQ(U(gia.p4), " 2");
  ASSERT_TRUE(check(MainWith("ΑΚΕΡΑΙΕΣ: ι", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")));
  // Without ΜΕ ΒΗΜΑ the step part is still filled, with " 1".
  EXPECT_EQ(U(s.StrucTable1[5].p4), " 1");
}

TEST_F(SyntaxCheck, KindsAndPartsOfDeclarationsAndConstants)
{
  ASSERT_TRUE(check("ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\nΝ = 10\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ : α\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
  // A constant definition takes "=" as its kind and the indented name as p1.
  EXPECT_EQ(U(s.StrucTable1[3].Cmd), "=");
  EXPECT_EQ(U(s.StrucTable1[3].p1), "  Ν ");
  EXPECT_EQ(U(s.StrucTable1[3].p2), " 10");
  // Cmd keeps the blank before the colon, because it is all the text up to ":".
  EXPECT_EQ(U(s.StrucTable1[5].Cmd), "  ΑΚΕΡΑΙΕΣ ");
  EXPECT_EQ(U(s.StrucTable1[5].p1), " α");
}

const char* const kNewLine = "Γράψτε την εντολή σε νέα γραμμή.";

// A statement written after a keyword that ends its line would never run.
TEST_F(SyntaxCheck, TextAfterALineEndingKeyword)
{
  // The column and length point at the statement after the keyword, counted from 1 in the indented
  // line. In "  ΑΝ α > 1 ΤΟΤΕ ΓΡΑΨΕ 'μέσα'", ΓΡΑΨΕ starts at column 17, and "ΓΡΑΨΕ 'μέσα'" is 12
  // characters long.
  const std::pair<std::string, Expected> cases[] = {
      {Main("ΑΝ α > 1 ΤΟΤΕ ΓΡΑΨΕ 'μέσα'\nΤΕΛΟΣ_ΑΝ"),
       {3, 17, 12, "Μετά το {K}ΤΟΤΕ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΑΝ α ΤΟΤΕ\nΑΛΛΙΩΣ_ΑΝ β ΤΟΤΕ ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΑΝ"),
       {4, 20, 7, "Μετά το {K}ΤΟΤΕ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΟΣΟ α < 5 ΕΠΑΝΑΛΑΒΕ α <-- α + 1\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"),
       {3, 23, 11, "Μετά το {K}ΕΠΑΝΑΛΑΒΕ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΑΝ α ΤΟΤΕ\nΑΛΛΙΩΣ ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΑΝ"),
       {4, 10, 7, "Μετά το {K}ΑΛΛΙΩΣ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΑΝ α ΤΟΤΕ\nΑΛΛΙΩΣ α <-- 1\nΤΕΛΟΣ_ΑΝ"),
       {4, 10, 7, "Μετά το {K}ΑΛΛΙΩΣ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΑΝ α ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ ΓΡΑΨΕ 1"),
       {4, 12, 7, "Μετά το {K}ΤΕΛΟΣ_ΑΝ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ α <-- 1\nΜΕΧΡΙΣ_ΟΤΟΥ α"),
       {3, 19, 7, "Μετά το {K}ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΟΣΟ α ΕΠΑΝΑΛΑΒΕ\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ ΓΡΑΨΕ 1"),
       {4, 20, 7, "Μετά το {K}ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"),
       {4, 22, 7, "Μετά το {K}ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {Main("ΕΠΙΛΕΞΕ α\nΠΕΡΙΠΤΩΣΗ 1\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ ΓΡΑΨΕ 1"),
       {5, 18, 7, "Μετά το {K}ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {2, 6, 7, "Μετά το {K}ΑΡΧΗ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      {"ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
       {2, 12, 11, "Μετά το {K}ΜΕΤΑΒΛΗΤΕΣ{T} δεν μπορεί να ακολουθεί εντολή στην ίδια γραμμή.", "", kNewLine}},
      // A keyword typed with a blank for its underscore keeps its own diagnosis.
      {Main("ΑΡΧΗ ΕΠΑΝΑΛΗΨΗΣ\nΜΕΧΡΙΣ_ΟΤΟΥ α"), {3, 0, 0, "Συντακτικό σφάλμα.", nullptr}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
  // A comment is no statement, and the closing words of subprograms may name them.
  EXPECT_TRUE(check(MainWith("ΛΟΓΙΚΕΣ: α", "ΑΝ α ΤΟΤΕ ! μόνο σχόλιο\nΑΛΛΙΩΣ !\nΤΕΛΟΣ_ΑΝ ! τέλος")));
  EXPECT_TRUE(check(AfterMain("ΔΙΑΔΙΚΑΣΙΑ Π\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ Π")));
}

// The commonest slips of pupils used to another notation keep their message
// and get a hint that names what they wrote.
TEST_F(SyntaxCheck, HintsForCommonSlips)
{
  const char* const unknown = "Άγνωστη εντολή.";
  // Hints quote what was written, escaped for the page ("&lt;" for "<"); "α <= 5" and ΕΠΑΝΑΛΑΒΕ
  // ΟΣΟ get an empty hint. Because "!" starts a comment, "α != 5" leaves ΑΝ without ΤΟΤΕ, and in
  // ΜΕΧΡΙΣ_ΟΤΟΥ it leaves the integer α as the condition, marked at column 15. For "=>" a single
  // character is marked: column 9 of "  ΑΝ α => 5" is its ">".
  const std::pair<std::string, Expected> cases[] = {
      {Main("α <- 5"),
       {3, 0, 0, unknown, "",
        "Η εκχώρηση τιμής γράφεται με το σύμβολο {C}\"&lt;--\"{T}: αντί για {C}\"α &lt;- 5\"{T} γράψτε "
        "{C}\"α &lt;-- 5\"{T}."}},
      {Main("α := β + 1"),
       {3, 0, 0, unknown, "",
        "Η εκχώρηση τιμής γράφεται με το σύμβολο {C}\"&lt;--\"{T}: αντί για {C}\"α := β + 1\"{T} γράψτε "
        "{C}\"α &lt;-- β + 1\"{T}."}},
      {Main("Α[ι] = 'x=1'"),
       {3, 0, 0, unknown, "",
        "Η εκχώρηση τιμής γράφεται με το σύμβολο {C}\"&lt;--\"{T}: αντί για {C}\"Α[ι] = 'x=1'\"{T} γράψτε "
        "{C}\"Α[ι] &lt;-- 'x=1'\"{T}."}},
      {Main("α <= 5"), {3, 0, 0, unknown, "", ""}},
      {Main("ΕΠΑΝΑΛΑΒΕ ΟΣΟ α"), {3, 0, 0, unknown, "", ""}},
      {Main("ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2\nτέλος  επανάληψης ! σχόλιο"),
       {4, 0, 0, unknown, "",
        "Εντοπίστηκε {C}\"τέλος επανάληψης\"{T}. Μήπως θέλατε να γράψετε {K}\"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\"{T} ; Στην "
        "εντολή ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ είναι απαραίτητη η κάτω παύλα."}},
      {Main("ΑΝ α ΤΟΤΕ\nΤέλος-αν"),
       {4, 0, 0, unknown, "",
        "Εντοπίστηκε {C}\"Τέλος-αν\"{T}. Μήπως θέλατε να γράψετε {K}\"ΤΕΛΟΣ_ΑΝ\"{T} ; Στην εντολή ΤΕΛΟΣ_ΑΝ "
        "είναι απαραίτητη η κάτω παύλα."}},
      {Main("ΑΝ α != 5 ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ"),
       {3, 0, 0, "Δεν βρέθηκε η λέξη {K}ΤΟΤΕ{T}.", "",
        "Εντοπίστηκε {C}\"!=\"{T}. Μήπως θέλατε να γράψετε {C}\"&lt;&gt;\"{T} ; Το σύμβολο \"!\" ξεκινά "
        "σχόλιο: ό,τι ακολουθεί στη γραμμή δεν διαβάζεται."}},
      {MainWith("ΑΚΕΡΑΙΕΣ: α", "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ\nΜΕΧΡΙΣ_ΟΤΟΥ α != 5"),
       {6, 15, 1, "Η συνθήκη της δομής {K}ΜΕΧΡΙΣ_ΟΤΟΥ{T} δεν είναι λογικού τύπου.", nullptr,
        "Εντοπίστηκε {C}\"!=\"{T}. Μήπως θέλατε να γράψετε {C}\"&lt;&gt;\"{T} ; Το σύμβολο \"!\" ξεκινά "
        "σχόλιο: ό,τι ακολουθεί στη γραμμή δεν διαβάζεται."}},
      {MainWith("ΑΚΕΡΑΙΕΣ: α", "ΑΝ α => 5 ΤΟΤΕ\nΤΕΛΟΣ_ΑΝ"),
       {5, 9, 1, "Συντακτικό σφάλμα στην έκφραση.", "",
        "Εντοπίστηκε {C}\"=&gt;\"{T}. Μήπως θέλατε να γράψετε {C}\"&gt;=\"{T} ;"}},
      {MainWith("ΑΚΕΡΑΙΕΣ: α", "ΟΣΟ α =< 5 ΕΠΑΝΑΛΑΒΕ\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"),
       {5, 10, 1, "Συντακτικό σφάλμα στην έκφραση.", "",
        "Εντοπίστηκε {C}\"=&lt;\"{T}. Μήπως θέλατε να γράψετε {C}\"&lt;=\"{T} ;"}},
  };
  for (const auto& [program, expected] : cases) expectError(program, expected);
  // Keywords in small letters are capitalised by the preparation: no error.
  EXPECT_TRUE(check(MainWith("ΛΟΓΙΚΕΣ: α", "αν α τότε\nΤέλος_αν")));
}

// Text between the type and its colon would have made the declaration's kind
// a text that no later stage knows, and the declaration would have vanished.
TEST_F(SyntaxCheck, DeclarationWithTextBeforeItsColon)
{
  // The mark covers " α" (columns 11 and 12 of "  ΑΚΕΡΑΙΕΣ α: β"), and the message is the same one
  // given for a missing colon.
  expectError("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ α: β\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
              {3, 11, 2, "Αναμενόταν άνω-κάτω τελεία \":\".", "",
               "Μετά την εντολή {K}ΑΚΕΡΑΙΕΣ{T} πρέπει να υπάρχει άνω-κάτω τελεία."});
}

}  // namespace
}  // namespace kyps::test
