// The eleven example programs, as the program carries them, pass the check
// and run with the console text they should give.
#include <gtest/gtest.h>

#include "checker/check_command.h"
#include "resources.h"
#include "support/run_fixture.h"

namespace kyps::test {
namespace {

// One case: a file under examples/, the values typed in order at each ΔΙΑΒΑΣΕ, and the whole
// console text expected. Each typed value appears on its own line after the prompt.
struct Example {
  const char* file;
  std::vector<const char*> typed;
  const char* console;
};

const std::vector<Example>& examples()
{
  // The list is built once on the first call and is read both by the test and by the instantiation
  // below, so each position is a test's parameter. 05_deyterovathmia.psc appears five times, one
  // set of coefficients for each outcome it prints.
  static const std::vector<Example> list = {
      {"01_rombos.psc", {}, "    * \n   *** \n  ***** \n   *** \n    * \n"},
      {"02_megisto.psc", {"3", "9", "2", "7"},
       "Δώσε τον πρώτο αριθμό: \n3\nΔώσε τον δεύτερο αριθμό: \n9\nΔώσε τον τρίτο αριθμό: \n2\n"
       "Δώσε τον τέταρτο αριθμό: \n7\nΟ μεγαλύτερος αριθμός είναι ο 9 \n"},
      {"03_psifia.psc", {"123", "12345", "2024"},
       "Δώσε έναν τετραψήφιο θετικό ακέραιο: \n123\n"
       "Ο αριθμός πρέπει να έχει ακριβώς τέσσερα ψηφία. Δοκίμασε ξανά. \n"
       "Δώσε έναν τετραψήφιο θετικό ακέραιο: \n12345\n"
       "Ο αριθμός πρέπει να έχει ακριβώς τέσσερα ψηφία. Δοκίμασε ξανά. \n"
       "Δώσε έναν τετραψήφιο θετικό ακέραιο: \n2024\nΧιλιάδες: 2 \nΕκατοντάδες: 0 \nΔεκάδες: 2 \nΜονάδες: 4 \n"},
      {"04_diarkeia.psc", {"3725"},
       "Δώσε τη διάρκεια σε δευτερόλεπτα: \n3725\nΏρες: 1 \nΛεπτά: 2 \nΔευτερόλεπτα: 5 \n"},
      {"05_deyterovathmia.psc", {"0", "0", "0"},
       "Δώσε τον συντελεστή α: \n0\nΔώσε τον συντελεστή β: \n0\nΔώσε τον συντελεστή γ: \n0\n"
       "Η εξίσωση είναι αόριστη: κάθε αριθμός είναι λύση της. \n"},
      {"05_deyterovathmia.psc", {"0", "2", "4"},
       "Δώσε τον συντελεστή α: \n0\nΔώσε τον συντελεστή β: \n2\nΔώσε τον συντελεστή γ: \n4\n"
       "Η εξίσωση είναι πρώτου βαθμού, με λύση x = -2 \n"},
      {"05_deyterovathmia.psc", {"1", "2", "1"},
       "Δώσε τον συντελεστή α: \n1\nΔώσε τον συντελεστή β: \n2\nΔώσε τον συντελεστή γ: \n1\n"
       "Μία διπλή λύση: x = -1 \n"},
      {"05_deyterovathmia.psc", {"1", "-3", "2.5"},
       "Δώσε τον συντελεστή α: \n1\nΔώσε τον συντελεστή β: \n-3\nΔώσε τον συντελεστή γ: \n2.5\n"
       "Η εξίσωση δεν έχει πραγματικές λύσεις. \n"},
      {"05_deyterovathmia.psc", {"2", "-6", "4"},
       "Δώσε τον συντελεστή α: \n2\nΔώσε τον συντελεστή β: \n-6\nΔώσε τον συντελεστή γ: \n4\n"
       "Δύο λύσεις: x1 = 2 και x2 = 1 \n"},
      {"06_athroisma_pinakon.psc", {"1", "2", "3", "4", "5", "10", "20", "30", "40", "50"},
       "Δώσε το στοιχείο 1 του πίνακα Α: \n1\nΔώσε το στοιχείο 2 του πίνακα Α: \n2\n"
       "Δώσε το στοιχείο 3 του πίνακα Α: \n3\nΔώσε το στοιχείο 4 του πίνακα Α: \n4\n"
       "Δώσε το στοιχείο 5 του πίνακα Α: \n5\nΔώσε το στοιχείο 1 του πίνακα Β: \n10\n"
       "Δώσε το στοιχείο 2 του πίνακα Β: \n20\nΔώσε το στοιχείο 3 του πίνακα Β: \n30\n"
       "Δώσε το στοιχείο 4 του πίνακα Β: \n40\nΔώσε το στοιχείο 5 του πίνακα Β: \n50\n"
       "Το άθροισμα των δύο πινάκων: \n1 + 10 = 11 \n2 + 20 = 22 \n3 + 30 = 33 \n4 + 40 = 44 \n5 + 50 = 55 \n"},
      {"07_anazitisi.psc", {"4", "8", "15", "16", "23", "42", "4", "8", "15", "16", "23"},
       "Δώσε το στοιχείο 1 : \n4\nΔώσε το στοιχείο 2 : \n8\nΔώσε το στοιχείο 3 : \n15\nΔώσε το στοιχείο 4 : \n16\n"
       "Δώσε το στοιχείο 5 : \n23\nΔώσε το στοιχείο 6 : \n42\nΔώσε το στοιχείο 7 : \n4\nΔώσε το στοιχείο 8 : \n8\n"
       "Δώσε το στοιχείο 9 : \n15\nΔώσε το στοιχείο 10 : \n16\nΠοια τιμή να αναζητηθεί; \n23\n"
       "Η τιμή 23 βρέθηκε στη θέση 5 \n"},
      {"08_megisto_pinaka.psc", {"5", "-2", "17", "3", "17", "0", "9", "11", "-40", "8"},
       "Δώσε το στοιχείο 1 : \n5\nΔώσε το στοιχείο 2 : \n-2\nΔώσε το στοιχείο 3 : \n17\nΔώσε το στοιχείο 4 : \n3\n"
       "Δώσε το στοιχείο 5 : \n17\nΔώσε το στοιχείο 6 : \n0\nΔώσε το στοιχείο 7 : \n9\nΔώσε το στοιχείο 8 : \n11\n"
       "Δώσε το στοιχείο 9 : \n-40\nΔώσε το στοιχείο 10 : \n8\n"
       "Το μεγαλύτερο στοιχείο του πίνακα είναι το 17 \n"},
      {"09_diadikasies.psc", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       "Δώσε το στοιχείο 1 : \n1\nΔώσε το στοιχείο 2 : \n2\nΔώσε το στοιχείο 3 : \n3\nΔώσε το στοιχείο 4 : \n4\n"
       "Δώσε το στοιχείο 5 : \n5\nΔώσε το στοιχείο 6 : \n6\nΔώσε το στοιχείο 7 : \n7\nΔώσε το στοιχείο 8 : \n8\n"
       "Δώσε το στοιχείο 9 : \n9\nΔώσε το στοιχείο 10 : \n10\nΤα στοιχεία του πίνακα είναι: \n"
       "1 \n2 \n3 \n4 \n5 \n6 \n7 \n8 \n9 \n10 \n"},
      {"10_synartiseis.psc", {"21", "5"},
       "Δώσε έναν ακέραιο από 0 έως 20: \n21\nΔώσε έναν ακέραιο από 0 έως 20: \n5\nΤο παραγοντικό του 5 είναι 120 \n"},
      {"11_taksinomisi.psc", {"42", "7", "19", "-3", "7"},
       "Δώσε τον αριθμό 1 : \n42\nΔώσε τον αριθμό 2 : \n7\nΔώσε τον αριθμό 3 : \n19\nΔώσε τον αριθμό 4 : \n-3\n"
       "Δώσε τον αριθμό 5 : \n7\nΟι αριθμοί σε αύξουσα σειρά: \n-3 \n7 \n7 \n19 \n42 \n"},
  };
  return list;
}

class ExampleProgram : public RunFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(ExampleProgram, ChecksAndRuns)
{
  const Example& e = examples()[GetParam()];
  SCOPED_TRACE(e.file);
  // The text comes from the built-in resources. An empty view ends the case before anything is
  // loaded.
  const std::string_view text = resources::find(std::string("examples/") + e.file);
  ASSERT_FALSE(text.empty());
  load(text);
  // The checker must accept the program before it runs, and its message is streamed if it does
  // not.
  ASSERT_TRUE(Elegxos_Action(s)) << Plain(s.error.message);
  run(text);
  // Each value must be accepted as typed input while the run waits for it.
  for (const char* value : e.typed) EXPECT_TRUE(type(value)) << value;
  EXPECT_EQ(console(), e.console);
  EXPECT_TRUE(s.error.errorFree) << Plain(s.error.message);
  // After the last input the run must have finished rather than still be waiting.
  EXPECT_FALSE(s.run.ExecActive);
}

// One test per list position. The name joins the file's stem and the position, such as
// "05_deyterovathmia_4", so the repeated file still gives distinct test names.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleProgram, ::testing::Range<size_t>(0, examples().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           std::string name = examples()[info.param].file;
                           // The stem ends at the first '.', which drops the ".psc".
                           name = name.substr(0, name.find('.')) + "_" + std::to_string(info.param);
                           return name;
                         });

}  // namespace
}  // namespace kyps::test
