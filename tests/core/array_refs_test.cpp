// Comma lists at their top level, array references and identifiers.
#include <gtest/gtest.h>

#include "core/array_refs.h"
#include "core/lists.h"
#include "core/vocabulary.h"
#include "support/greek.h"

namespace kyps {
namespace {
using test::G;

// The third item keeps its leading blank and starts at offset 15, right after the second comma.
// Commas inside brackets, parentheses or quotes do not split the list.
TEST(Lists, TopLevelItems)
{
  const Text list = G("Α[1,2], f(3,4), 'x,y'");
  EXPECT_EQ(ParamsNum(list), 3);
  EXPECT_EQ(Param(list, 2), " f(3,4)");
  EXPECT_EQ(Param(list, 3), " 'x,y'");
  EXPECT_EQ(ParamPos(list, 3), 15);
  EXPECT_EQ(ParamPos(list, 1), 0);
  EXPECT_EQ(ParamsNum("a), b"), 1);  // a comma at depth -1 separates nothing
  // A list of blanks has no items, and asking for an item of empty text gives empty text.
  EXPECT_EQ(ParamsNum("  "), 0);
  EXPECT_EQ(Param("", 1), "");
}

// An identifier followed by a non-empty bracket pair passes, and so does a sum of two such
// references. A leading digit, a missing closing bracket, quotes or a trailing operator make it
// fail.
TEST(ArrayRefs, Recognition)
{
  for (const char* yes : {"Α[1]", "(Α[1])", "Α[1]+Β[2]", "πίνακας_2[ι, ι+1]"}) EXPECT_TRUE(isArray(G(yes))) << yes;
  for (const char* no : {"Α[]", "[1]", "1Α[2]", "Α", "Α[1", "'Α[1]'", "Α[1] + 2"}) EXPECT_FALSE(isArray(G(no))) << no;
  EXPECT_EQ(ArrayParams(G("Α[1,2]")), "1,2");
  EXPECT_EQ(unArrayed(G(" Α [2] ")), G("Α"));
  EXPECT_EQ(unArrayed(G("Α")), G("Α"));
}

TEST(ArrayRefs, Identifiers)
{
  // A good name gives 0 and empty text gives -1. A leading digit gives 1, a minus or a blank gives
  // 2, and a plus gives 4 even when a minus follows.
  EXPECT_EQ(ValidIdent(""), -1);
  EXPECT_EQ(ValidIdent(G("1α")), 1);
  EXPECT_EQ(ValidIdent(G("α-β")), 2);
  EXPECT_EQ(ValidIdent(G("α β")), 2);
  EXPECT_EQ(ValidIdent(G("αβ_1")), 0);
  EXPECT_EQ(ValidIdent(G("α+β-γ")), 4);
}

TEST(ArrayRefs, TypeInWords)
{
  EXPECT_EQ(PrettyArray(G("ΑΚΕΡΑΙΕΣ"), "10"), G("Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ"));
  EXPECT_EQ(PrettyArray(G("ΠΡΑΓΜΑΤΙΚΕΣ"), "3,4"), G("Πίνακας ΠΡΑΓΜΑΤΙΚΩΝ 3x4"));
  EXPECT_EQ(PrettyArray(G("ΛΟΓΙΚΕΣ"), "3, 4"), G("Πίνακας ΛΟΓΙΚΩΝ 3x 4"));
}

TEST(Vocabulary, BuiltinFunctions)
{
  // Built-in names match in either letter case but not with an accent or an extra letter.
  for (const char* name : {"ΗΜ", "ημ", "Τ_Ρ", "Α_Τ", "ΛΟΓ", "Ε"}) EXPECT_TRUE(isInternFunc(G(name))) << name;
  for (const char* name : {"ήμ", "ΗΜΙ", "", "Τ_Ρ_", "ΤΥΧΑΙΟΣ"}) EXPECT_FALSE(isInternFunc(G(name))) << name;
}

}  // namespace
}  // namespace kyps
