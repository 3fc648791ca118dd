#include "inspect/array_viewer.h"

#include "inspect_fixture.h"

namespace kyps::test {
namespace {

const char* const kGrid = R"(ΠΡΟΓΡΑΜΜΑ Πλέγμα
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: Α[3,2], Β[5], ι, j
ΑΡΧΗ
  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3
    ΓΙΑ j ΑΠΟ 1 ΜΕΧΡΙ 2
      Α[ι,j] <-- ι * 10 + j
    ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ
  ΚΑΛΕΣΕ Δ
ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ

ΔΙΑΔΙΚΑΣΙΑ Δ
ΜΕΤΑΒΛΗΤΕΣ
  ΑΚΕΡΑΙΕΣ: κ
ΑΡΧΗ
  κ <-- 1
ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ
)";

class ArrayViewerTest : public InspectFixture {
 protected:
  std::string cells() const
  {
    std::string out;
    for (int r = 1; r <= v.rows(); ++r) {
      for (int c = 1; c <= v.columns(); ++c) out += U(v.cell(r, c)) + (c < v.columns() ? " " : "");
      out += "/";
    }
    return out;
  }
  // Runs until line `line` is about to execute.
  void runTo(int line)
  {
    load(kGrid);
    Vimatika_Action(s);
    while (s.run.ExecActive && s.run.CurrentLine < line) Vimatika_Action(s);
  }

  ArrayViewerModel v;
};

TEST_F(ArrayViewerTest, PromptCaptionAndNotFound)
{
  EXPECT_EQ(U(v.caption()), "Πίνακας");
  EXPECT_EQ(v.status(), ArrayViewerModel::Prompt());
  runTo(10);
  v.setName(s, G("Α"));
  EXPECT_EQ(U(v.caption()), "Πίνακας:  Α [ 2 , 2 ]");
  EXPECT_EQ(v.status(), ArrayViewerModel::NotFound());
  // Rows and columns swapped are not the declared dimensions either.
  v.setRows(s, "2");
  v.setColumns(s, "3");
  EXPECT_FALSE(v.found());
  EXPECT_EQ(cells(), "  /  /");
  // A field without an integer: nothing is shown.
  v.setRows(s, "");
  EXPECT_FALSE(v.found());
  EXPECT_EQ(v.rows(), 2);
}

TEST_F(ArrayViewerTest, GridOfTheExecutingModuleRefreshedAtOnceAndEveryTick)
{
  runTo(6);  // the first element is about to be assigned
  v.setName(s, G("α"));
  v.setColumns(s, "3");
  v.setRows(s, "3");
  EXPECT_EQ(cells(), "  /  /  /");  // 3 by 3: not the declared array
  v.setColumns(s, "2");
  ASSERT_TRUE(v.found());
  EXPECT_EQ(U(v.status()), "Πίνακας του (υπο)προγράμματος \"Πλέγμα\".");
  EXPECT_EQ(cells(), " / / /");  // no value yet, no error
  while (s.run.ExecActive && s.run.CurrentLine < 10) {
    Vimatika_Action(s);
    v.refresh(s);
  }
  EXPECT_EQ(cells(), "11 12/21 22/31 32/");
  EXPECT_FALSE(v.refresh(s));  // nothing changed
  // Inside the procedure the main program's array is not the executing module's.
  Vimatika_Action(s);
  Vimatika_Action(s);
  ASSERT_EQ(U(s.currentModule), "Δ");
  EXPECT_TRUE(v.refresh(s));
  EXPECT_FALSE(v.found());
  EXPECT_EQ(v.status(), ArrayViewerModel::NotFound());
}

TEST_F(ArrayViewerTest, OneDimensionalArrayIsNeverShown)
{
  runTo(10);
  v.setName(s, G("Β"));
  v.setRows(s, "5");
  v.setColumns(s, "1");
  EXPECT_FALSE(v.found());
  v.setColumns(s, "2");
  EXPECT_FALSE(v.found());
}

}  // namespace
}  // namespace kyps::test
