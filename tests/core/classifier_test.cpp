/*
 * Checks how a statement line is classified by its leading keyword, and the codes returned when
 * names, variables and expressions are validated. CmdType must give the keyword for a statement,
 * "<--" for an assignment, empty text for a blank line and "## UNKNOWN ##" otherwise.
 */
#include <gtest/gtest.h>

#include "core/classifier.h"
#include "core/names.h"
#include "support/greek.h"

namespace kyps {
namespace {

using test::G;
using test::U;

TEST(CmdType, GivesTheKindOfEveryStatement)
{
  // An unknown kind comes from a closing or ΑΛΛΙΩΣ keyword followed by extra words, an arrow with
  // no blank around it, or a line that is only a quoted string. Only the text before a ';' decides
  // the kind of a ΓΡΑΨΕ_ line.
  const std::pair<const char*, const char*> cases[] = {
      {"ΠΡΟΓΡΑΜΜΑ Α", "ΠΡΟΓΡΑΜΜΑ"},
      {"   ", ""},
      {"ΣΤΑΘΕΡΕΣ", "ΣΤΑΘΕΡΕΣ"},
      {"ΜΕΤΑΒΛΗΤΕΣ", "ΜΕΤΑΒΛΗΤΕΣ"},
      {"  ΑΚΕΡΑΙΕΣ: α", "ΑΚΕΡΑΙΕΣ"},
      {"ΠΡΑΓΜΑΤΙΚΕΣ: α", "ΠΡΑΓΜΑΤΙΚΕΣ"},
      {"ΧΑΡΑΚΤΗΡΕΣ: α", "ΧΑΡΑΚΤΗΡΕΣ"},
      {"ΛΟΓΙΚΕΣ: α", "ΛΟΓΙΚΕΣ"},
      {"ΑΡΧΗ", "ΑΡΧΗ"},
      {"ΓΡΑΨΕ_ α", "ΓΡΑΨΕ_"},
      {"ΓΡΑΨΕ 'a <-- b'", "ΓΡΑΨΕ"},
      {"ΔΙΑΒΑΣΕ α", "ΔΙΑΒΑΣΕ"},
      {"ΑΝ α > 1 ΤΟΤΕ", "ΑΝ"},
      {"ΑΝ", "ΑΝ"},
      {"ΑΛΛΙΩΣ_ΑΝ α ΤΟΤΕ", "ΑΛΛΙΩΣ_ΑΝ"},
      {"ΑΛΛΙΩΣ", "ΑΛΛΙΩΣ"},
      {"ΤΕΛΟΣ_ΑΝ", "ΤΕΛΟΣ_ΑΝ"},
      {"ΕΠΙΛΕΞΕ α", "ΕΠΙΛΕΞΕ"},
      {"ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ", "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"},
      {"ΠΕΡΙΠΤΩΣΗ 1, 2", "ΠΕΡΙΠΤΩΣΗ"},
      {"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"},
      {"ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2 ΜΕ ΒΗΜΑ 1", "ΓΙΑ"},
      {"ΟΣΟ α ΕΠΑΝΑΛΑΒΕ", "ΟΣΟ"},
      {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"},
      {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"},
      {"ΜΕΧΡΙΣ_ΟΤΟΥ α", "ΜΕΧΡΙΣ_ΟΤΟΥ"},
      {"ΚΑΛΕΣΕ Π(α)", "ΚΑΛΕΣΕ"},
      {"ΔΙΑΔΙΚΑΣΙΑ Π(α)", "ΔΙΑΔΙΚΑΣΙΑ"},
      {"ΔΙΑΔΙΚΑΣΙΑ", "ΔΙΑΔΙΚΑΣΙΑ"},
      {"ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ Εμφάνιση", "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"},
      {"ΣΥΝΑΡΤΗΣΗ Φ(α): ΑΚΕΡΑΙΑ", "ΣΥΝΑΡΤΗΣΗ"},
      {"ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ", "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"},
      {"ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ Καλημέρα", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"},
      {"ΑΝΑΛΟΓΙΑ <-- 1", "<--"},
      // A name that merely starts with the keyword is not the keyword.
      {"ΠΡΟΓΡΑΜΜΑΤΙΣΤΗΣ <-- 1", "<--"},
      {"ΓΡΑΨΕ_Χ <-- 1", "<--"},
      {"ΑΛΛΙΩΣ x", "## UNKNOWN ##"},
      {"ΤΕΛΟΣ_ΑΝ x", "## UNKNOWN ##"},
      {"ΔΙΑΔΙΚΑΣΙΑ_Χ", "## UNKNOWN ##"},
      {"α<--1", "## UNKNOWN ##"},
      {"ΓΡΑΨΕ_ 'a' ; x <-- 1", "ΓΡΑΨΕ_"},
      {"'x <-- y'", "## UNKNOWN ##"},
  };
  for (auto [line, kind] : cases) EXPECT_EQ(U(CmdType(G(line))), kind) << line;
}

TEST(CmdType, TakesAnyRunOfBlanksInTheDefaultCase)
{
  // A second blank used to turn the default case into a case with the value ΑΛΛΙΩΣ.
  EXPECT_EQ(U(CmdType(G("ΠΕΡΙΠΤΩΣΗ  ΑΛΛΙΩΣ"))), "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ");
  // Leading and trailing blanks, and any mix of blanks and tabs between the two words, still give
  // the default case. A value list after ΑΛΛΙΩΣ makes it an ordinary case.
  EXPECT_EQ(U(CmdType(G("  ΠΕΡΙΠΤΩΣΗ \t ΑΛΛΙΩΣ  "))), "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ");
  EXPECT_EQ(U(CmdType(G("ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ, 2"))), "ΠΕΡΙΠΤΩΣΗ");
}

TEST(Names, ReservedWordsAndBuiltins)
{
  // A lower-case, accented spelling still counts as a reserved word, while ΤΕΛΟΣ on its own is not
  // one.
  EXPECT_TRUE(isCommand(G("τέλος_αν")));
  EXPECT_TRUE(isCommand(G("Ή")));
  EXPECT_FALSE(isCommand(G("ΤΕΛΟΣ")));
  EXPECT_TRUE(isInternFunc(G("α_μ")));
  EXPECT_TRUE(isInternFunc(G("Τ_Ρ")));
  EXPECT_FALSE(isInternFunc(G("ΗΜ1")));
}

TEST(Names, ValidIdentGivesTheCodeOfTheFault)
{
  // Blanks around a name are ignored, and blank text gives -1 like empty text. An array reference
  // fails as an identifier with code 4.
  const std::pair<const char*, int> cases[] = {
      {"", -1}, {"  ", -1}, {"1α", 1}, {"α-β", 2}, {"α β", 2}, {"αβ_1", 0}, {" Όνομα ", 0}, {"α+β-γ", 4}, {"Α[1]", 4},
  };
  for (auto [text, code] : cases) EXPECT_EQ(ValidIdent(G(text)), code) << text;
  // ValidVar accepts an array reference with an expression index and gives 3 for empty brackets.
  EXPECT_EQ(ValidVar(G(" Α[ι+1] ")), 0);
  EXPECT_EQ(ValidVar(G("Α[]")), 3);
  // ValidExpr gives -1 for blank text and 0 for a plain number.
  EXPECT_EQ(ValidExpr(G(" ")), -1);
  EXPECT_EQ(ValidExpr(G("1")), 0);
}

}  // namespace
}  // namespace kyps
