/*
 * Checks how comma lists are split at their top level, how the parts of a subprogram header are
 * taken out, and how array references are recognised. It also checks how declared array sizes are
 * looked up in the session's symbol table. SplitList is compared with Param and ParamPos so that
 * the one-pass split and the per-item functions agree on every list.
 */
#include "core/lists.h"

#include <gtest/gtest.h>

#include "core/arrays.h"
#include "support/greek.h"

namespace kyps {
namespace {

using test::G;
using test::U;

TEST(Lists, SplitAtTopLevelCommasOnly)
{
  const Text list = G("Α[1,2], f(3,4), 'x,y'");
  EXPECT_EQ(ParamsNum(list), 3);
  EXPECT_EQ(U(Param(list, 1)), "Α[1,2]");
  EXPECT_EQ(U(Param(list, 2)), " f(3,4)");
  EXPECT_EQ(U(Param(list, 3)), " 'x,y'");
  EXPECT_EQ(ParamPos(list, 1), 0);
  EXPECT_EQ(ParamPos(list, 3), 15);
  EXPECT_EQ(ParamsNum(G("a), b")), 1);  // the comma stands at depth -1
  EXPECT_EQ(ParamsNum(G("  ")), 0);
  EXPECT_EQ(U(Param(G("  "), 1)), "");
  // A lone comma gives two empty items, and a trailing comma adds an empty last item.
  EXPECT_EQ(ParamsNum(G(",")), 2);
  EXPECT_EQ(U(Param(G("α,"), 2)), "");
}

TEST(Lists, HeaderParts)
{
  // FunctionParams keeps inner parentheses and gives empty text when there are none or when the
  // closing one comes first. FunctionType gives the trimmed text after the colon, or empty text
  // when there is no colon.
  EXPECT_EQ(U(FunctionParams(G(" Μ(α, Β[2]): ΑΚΕΡΑΙΑ"))), "α, Β[2]");
  EXPECT_EQ(U(FunctionParams(G(" Μ(α, (β))"))), "α, (β)");
  EXPECT_EQ(U(FunctionParams(G(" Μ"))), "");
  EXPECT_EQ(U(FunctionParams(G(" Μ)("))), "");
  EXPECT_EQ(U(FunctionType(G(" Μ(α): ΑΚΕΡΑΙΑ "))), "ΑΚΕΡΑΙΑ");
  EXPECT_EQ(U(FunctionType(G(" Μ(α)"))), "");
}

TEST(Arrays, RecogniseAndTakeApartReferences)
{
  // A bracket inside a quoted index does not end the reference, so Α['[x]'] still counts as one.
  const std::pair<const char*, bool> cases[] = {
      {"Α[1]", true},   {"Α[]", false},      {"[1]", false},      {"(Α[1])", true},
      {"1Α[2]", false}, {"Α[1]+Β[2]", true}, {"Α[1] + 1", false}, {"Α['[x]']", true},
  };
  for (auto [text, array] : cases) EXPECT_EQ(isArray(G(text)), array) << text;
  EXPECT_EQ(U(ArrayParams(G("Α[1,2]"))), "1,2");
  EXPECT_EQ(U(unArrayed(G(" Α [1]"))), "Α");
  EXPECT_EQ(U(unArrayed(G(" Α "))), "Α");
}

TEST(Lists, SplitListGivesWhatParamAndParamPosGive)
{
  // The lists include empty text, empty items and an unclosed quote, so both ways of reading a
  // list must agree on these edge cases too.
  for (const char* list : {"", "  ", "α", "Α[1,2], f(3,4), 'x,y'", "a), b", ",,", " α , β ,", "'a,b"}) {
    const Text text = G(list);
    const std::vector<ListElement> elements = SplitList(text);
    ASSERT_EQ(static_cast<int>(elements.size()), ParamsNum(text)) << list;
    for (int k = 1; k <= ParamsNum(text); ++k) {
      EXPECT_EQ(elements[k - 1].text, Param(text, k)) << list << " " << k;
      EXPECT_EQ(elements[k - 1].pos, ParamPos(text, k)) << list << " " << k;
    }
  }
}

TEST(Arrays, PrettyArrayDescribesTheType)
{
  EXPECT_EQ(U(PrettyArray(G("ΑΚΕΡΑΙΕΣ"), "10")), "Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ");
  EXPECT_EQ(U(PrettyArray(G("ΠΡΑΓΜΑΤΙΚΕΣ"), "3,4")), "Πίνακας ΠΡΑΓΜΑΤΙΚΩΝ 3x4");
  EXPECT_EQ(U(PrettyArray(G("ΛΟΓΙΚΕΣ"), "3, 4")), "Πίνακας ΛΟΓΙΚΩΝ 3x 4");
}

TEST(Arrays, ArrayDimsReadsTheCurrentModulesLastDeclaration)
{
  Session s;
  // The fifth field of each row holds the declaring module, which is matched against
  // currentModule.
  s.SymTable1 = {
      {1, G("Α[5]"), G("ΑΚΕΡΑΙΕΣ"), {}, G("Κύριο"), {}},
      {2, G("α[10,20]"), G("ΑΚΕΡΑΙΕΣ"), {}, G("Π"), {}},
      {3, G("Β"), G("ΑΚΕΡΑΙΕΣ"), {}, G("Π"), {}},
  };
  s.currentModule = G("Π");
  // The lookup ignores case and accents, so ά finds α[10,20] in module Π. A name declared without
  // brackets gives empty text, and switching the module finds Α[5] instead.
  EXPECT_EQ(U(ArrayDims(s, G("ά"))), "10,20");
  EXPECT_EQ(U(ArrayDims(s, G("Β"))), "");
  s.currentModule = G("Κύριο");
  EXPECT_EQ(U(ArrayDims(s, G("Α"))), "5");
}

}  // namespace
}  // namespace kyps
