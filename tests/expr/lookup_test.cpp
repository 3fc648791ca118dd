// Resolving names: the check-time symbol table by score, the run-time store
// through the sorted quick index, and the uninitialised-variable message.
#include "core/text/charclass.h"
#include "expr/lookup.h"
#include "expr/quick_search.h"
#include "expr_fixture.h"

namespace kyps {
namespace {
using test::G;
using test::Plain;

// Κύριο is the program and Μέσος a function, both in module "*", so every module sees them. Χ is
// declared twice, once in Κύριο and once as a parameter of Μέσος with another type. The 2x2 array
// Α is kept as one row per element.
struct CheckTimeLookup : test::ExprFixture {
  CheckTimeLookup()
  {
    s.SymTable1 = {
        {1, G("Κύριο"), "", "", "*", G("ΠΡΟΓΡΑΜΜΑ")},
        {3, G("Χ"), G("ΑΚΕΡΑΙΕΣ"), "", G("Κύριο"), G("ΜΕΤΑΒΛΗΤΗ")},
        {4, G("Ν"), G("ΑΚΕΡΑΙΕΣ"), "10", G("Κύριο"), G("ΣΤΑΘΕΡΑ")},
        {5, G("Α[1,1]"), G("ΠΡΑΓΜΑΤΙΚΕΣ"), "", G("Κύριο"), G("ΜΕΤΑΒΛΗΤΗ")},
        {5, G("Α[1,2]"), G("ΠΡΑΓΜΑΤΙΚΕΣ"), "", G("Κύριο"), G("ΜΕΤΑΒΛΗΤΗ")},
        {5, G("Α[2,1]"), G("ΠΡΑΓΜΑΤΙΚΕΣ"), "", G("Κύριο"), G("ΜΕΤΑΒΛΗΤΗ")},
        {5, G("Α[2,2]"), G("ΠΡΑΓΜΑΤΙΚΕΣ"), "", G("Κύριο"), G("ΜΕΤΑΒΛΗΤΗ")},
        {9, G("Μέσος"), G("ΠΡΑΓΜΑΤΙΚΕΣ"), "", "*", G("ΣΥΝΑΡΤΗΣΗ")},
        {10, G("Χ"), G("ΧΑΡΑΚΤΗΡΕΣ"), "", G("Μέσος"), "1"},  // a parameter: its kind is a number
        {11, G("Ψ"), G("ΛΟΓΙΚΕΣ"), "", G("Μέσος"), G("ΜΕΤΑΒΛΗΤΗ")},
    };
  }
  // Looks a name up as seen from the given module. When kind is not empty, it must match Info;
  // symbol receives the row that was found.
  bool find(const char* module, const char* name, const char* kind = "")
  {
    s.currentModule = G(module);
    symbol = {};
    symbol.Name = G(name);
    symbol.Info = G(kind);
    return LookUpSymbol(s, symbol, 1, 1);
  }
  Tsymrec symbol;
};

TEST_F(CheckTimeLookup, EachModuleSeesItsOwnNamesAndTheWholeProgramsOnes)
{
  // The function's own parameter Χ wins over Κύριο's Χ, and its numeric kind comes back as
  // ΜΕΤΑΒΛΗΤΗ.
  ASSERT_TRUE(find("Μέσος", "Χ"));
  EXPECT_EQ(symbol.Line, 10);
  EXPECT_EQ(symbol.Type, G("ΧΑΡΑΚΤΗΡΕΣ"));
  EXPECT_EQ(symbol.Info, G("ΜΕΤΑΒΛΗΤΗ"));
  ASSERT_TRUE(find("Κύριο", "χ"));  // names compare without case or accent
  EXPECT_EQ(symbol.Line, 3);
  EXPECT_EQ(symbol.Name, G("Χ"));
  EXPECT_EQ(symbol.Module, G("Κύριο"));
  EXPECT_FALSE(find("Κύριο", "Ψ"));  // another module's variable
  ASSERT_TRUE(find("Κύριο", "ΜΕΣΟΣ"));  // a subprogram's name is seen from everywhere
  EXPECT_EQ(symbol.Module, "*");
  // A name in parentheses still resolves, here to the constant together with its value.
  EXPECT_TRUE(find("Κύριο", "(Ν)"));
  EXPECT_EQ(symbol.Value, "10");
}

TEST_F(CheckTimeLookup, KindFilter)
{
  EXPECT_TRUE(find("Κύριο", "Ν", "ΣΤΑΘΕΡΑ"));
  EXPECT_FALSE(find("Κύριο", "Χ", "ΣΤΑΘΕΡΑ"));
  // The third argument allows constants only: Ν = 10 gives 20, while the variable Χ draws a
  // message.
  EXPECT_EQ(eval("Ν * 2", false, true).value, "20");
  EXPECT_NE(eval("Χ * 2", false, true).message, "");  // a variable is not a constant
}

TEST_F(CheckTimeLookup, ArraysAndElements)
{
  ASSERT_TRUE(find("Κύριο", "Α[°,2]"));  // an index not known yet: some element's type
  // The first matching element, Α[1,2], lends its name and type.
  EXPECT_EQ(symbol.Name, G("Α[1,2]"));
  EXPECT_EQ(symbol.Type, G("ΠΡΑΓΜΑΤΙΚΕΣ"));
  ASSERT_TRUE(find("Κύριο", "α"));  // the array as a whole
  // The whole array gets a type text built from its elements (2x2 here) and no value.
  EXPECT_EQ(symbol.Type, G("Πίνακας ΠΡΑΓΜΑΤΙΚΩΝ 2x2"));
  EXPECT_EQ(symbol.Value, "");
  EXPECT_TRUE(find("Κύριο", "ΗΜ"));  // a built-in function counts as found
  EXPECT_EQ(symbol.Type, "");
}

// The run-time store of a running activation, as the interpreter keeps it.
struct RunTimeLookup : test::ExprFixture {
  // quickIndex gets one frame for this activation. Slot 0 of each list is a header that holds the
  // module and, in row, the last used slot. Every other slot pairs a Normalised name with its row
  // in symtable2. The arrays list names Τ by its last element, Τ[3], at store row 4. Only slots 1
  // to 6 of names are sorted, so the header stays in place.
  RunTimeLookup()
  {
    s.run.ExecActive = true;
    s.run.WatchEvaluation = false;
    s.currentModule = G("Κύριο");
    TQuickSymArr& index = s.quickIndex.push();
    index.names[0] = {s.currentModule, 0};
    index.arrays[0] = {s.currentModule, 0};
    const std::pair<const char*, const char*> rows[] = {
        {"ι", "3"}, {"Σύνολο", "12.5"}, {"Τ[1]", "7"}, {"Τ[2]", "8"}, {"Τ[3]", ""}, {"Κενή", ""}};
    for (auto [name, value] : rows) {
      s.symtable2.push_back({G(name), G(value), G("ΑΚΕΡΑΙΑ"), s.currentModule});
      index.names.push_back({Normalised(G(name)), static_cast<int>(s.symtable2.size()) - 1});
    }
    s.symtable2[1].Type = G("ΠΡΑΓΜΑΤΙΚΗ");
    index.names[0].row = static_cast<int>(index.names.size()) - 1;
    index.arrays.push_back({Normalised(G("Τ[3]")), 4});
    index.arrays[0].row = 1;
    QuickSort(index.names, 1, index.names[0].row);
    s.currentActivation = 1;
  }
  const ParseResult& run(const char* expression)
  {
    text = G(expression);
    // RunCommand runs the evaluation as a command of the running program, so with WatchEvaluation
    // off, an error goes to s.error.
    RunCommand(s, [&] { ParseExpr(s, text, 0); });
    return s.parseResult;
  }
};

TEST_F(RunTimeLookup, NamesReadTheStore)
{
  // 3 * 2 + 12.5 = 18.5; one real operand makes the whole result real.
  EXPECT_EQ(run("ι * 2 + Σύνολο").value, "18.5");
  EXPECT_EQ(s.parseResult.typos, G("ΠΡΑΓΜΑΤΙΚΕΣ"));
  Tsymrec symbol;
  symbol.Name = G("τ");
  ASSERT_TRUE(LookUpSymbol(s, symbol, 1, 1));  // the array as a whole, from the array list
  // Lower-case τ is found through the arrays list, and the type counts the 3 elements of its
  // single dimension.
  EXPECT_EQ(symbol.Type, G("Μονοδιάστατος πίνακας 3 ΑΚΕΡΑΙΩΝ"));
  symbol = {};
  symbol.Name = G("Τ[2]");
  ASSERT_TRUE(LookUpSymbol(s, symbol, 1, 4));
  EXPECT_EQ(symbol.Value, "8");
  symbol = {};
  symbol.Name = G("Άγνωστο");
  // An unknown name returns false without raising an error, as the NoError check confirms.
  EXPECT_FALSE(LookUpSymbol(s, symbol, 1, 7));
  EXPECT_TRUE(NoError(s));
}

TEST_F(RunTimeLookup, UsingAVariableThatHasNoValue)
{
  s.code = {G("  ΓΡΑΨΕ ι + Κενή")};
  s.parse.currentLine = 1;
  RunCommand(s, [&] { ParseExpr(s, G("ι + Κενή"), 8); });
  EXPECT_EQ(Plain(s.error.message), "Μη-αρχικοποιημένη μεταβλητή \"Κενή\".");
  EXPECT_EQ(Plain(s.error.hint), "Σε μια μεταβλητή μπορεί να αποθηκευτεί κάποια τιμή είτε με τον τελεστή "
                                 "εκχώρησης (<--), είτε με την εντολή ΔΙΑΒΑΣΕ.");
  ASSERT_EQ(ui.marks.size(), 1u);
  // The expression starts after an offset of 8 in the code line, and Κενή is its 5th character, so
  // the mark lands at 8 + 5 = 13 and is four characters long.
  EXPECT_EQ(ui.marks[0].column, 13);
  EXPECT_EQ(ui.marks[0].length, 4);

  ClearError(s);
  Tsymrec symbol;
  symbol.Name = G("Κενή");
  s.parse.noUninitialisedCheck = true;  // an assignment's target
  EXPECT_TRUE(RunCommand(s, [&] { LookUpSymbol(s, symbol, 1, 4); }));
  s.parse.noUninitialisedCheck = false;
  s.parse.expression = "x(1)";  // a name followed by "(" is not read
  symbol.Name = G("Κενή");
  EXPECT_TRUE(RunCommand(s, [&] { LookUpSymbol(s, symbol, 1, 1); }));
  s.parse.expression = {};

  s.run.WatchEvaluation = true;  // a watch expression only fails
  ParseExpr(s, G("Κενή"), -1);
  EXPECT_EQ(Plain(s.parseResult.message), "Μη-αρχικοποιημένη μεταβλητή \"Κενή\".");
}

TEST(QuickIndex, SortedNamesAreFoundByHalving)
{
  TQuickSymArr index;
  index.names.push_back({"M", 0});
  // 7 and 501 = 3 x 167 share no factor, so i*7 % 501 for i = 1 to 500 hits each of 1 to 500
  // exactly once; for example, i = 72 gives 504 % 501, which is N3. The names are added unsorted
  // with row i, and N0 never appears.
  for (int i = 500; i > 0; --i) index.names.push_back({"N" + std::to_string(i * 7 % 501), i});
  index.names[0].row = 500;
  // Sorts slots 1 to 500 only, leaving slot 0 as the header whose row holds the last slot.
  QuickSort(index.names, 1, 500);
  for (int i = 2; i <= 500; ++i) EXPECT_LT(index.names[i - 1].name, index.names[i].name);
  for (int i = 1; i <= 500; ++i) {
    // A hit on a name gives its slot in names, whose row leads back to i.
    const QuickHit hit = BinSearch(index, "N" + std::to_string(i * 7 % 501));
    ASSERT_GE(hit.index, 1);
    EXPECT_EQ(index.names[hit.index].row, i);
    EXPECT_FALSE(hit.inArrayList);
  }
  EXPECT_EQ(BinSearch(index, "N0").index, -1);
  index.arrays = {{"M", 1}, {"P[4,5]", 77}};
  // The bare name P is found through its element entry P[4,5]. For the arrays list, the hit
  // carries that entry's row, 77, instead of a slot.
  const QuickHit array = BinSearch(index, "P");
  EXPECT_EQ(array.index, 77);
  EXPECT_TRUE(array.inArrayList);
}

}  // namespace
}  // namespace kyps
