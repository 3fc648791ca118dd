// Procedures and functions: copy-back, recursion, the trace of calls.
#include <gtest/gtest.h>

#include "interp/calls.h"
#include "support/run_fixture.h"

namespace kyps::test {
namespace {

using Calls = RunFixture;

TEST_F(Calls, ProceduresCopyTheirParametersBackHoweverTheyAreSpelled)
{
  // The call names the variable as "ΑΛΦΑ", capitals without the accent, and the copy-back must
  // still reach άλφα. The procedure swaps its two parameters through a temporary.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: άλφα, β\nΑΡΧΗ\n  άλφα <-- 1\n  β <-- 2\n"
      "  ΚΑΛΕΣΕ Αλλαγή(ΑΛΦΑ, β)\n  ΓΡΑΨΕ άλφα, β\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Αλλαγή(χ, ψ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ, ψ, προσ\nΑΡΧΗ\n  προσ <-- χ\n  χ <-- ψ\n  ψ <-- προσ\n"
      "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  // Each ΓΡΑΨΕ item is followed by a space and the statement by a newline, so the swapped values
  // read "2 1 ".
  EXPECT_EQ(console(), "2 1 \n");
  EXPECT_TRUE(s.error.errorFree);
}

TEST_F(Calls, AnOutputParameterMayStartWithoutAValue)
{
  // α has no value before the call. The procedure only writes its parameter, so the run goes on
  // and the copy-back gives α the 42.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΚΑΛΕΣΕ Δώσε(α)\n  ΓΡΑΨΕ α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Δώσε(χ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ\nΑΡΧΗ\n  χ <-- 42\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  EXPECT_EQ(console(), "42 \n");
}

// A recursive procedure whose recursive call is the last statement before
// ΑΛΛΙΩΣ: the branch decision of each activation is its own.
TEST_F(Calls, EachActivationKeepsItsBranchDecisions)
{
  // The calls go from 3 down to 0. When each inner call returns, its caller must not take the
  // ΑΛΛΙΩΣ branch, so "βάση" appears only once, from the activation with ν = 0.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- 3\n  ΚΑΛΕΣΕ Μέτρα(α)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Μέτρα(ν)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν, μ\nΑΡΧΗ\n  ΑΝ ν > 0 ΤΟΤΕ\n    ΓΡΑΨΕ 'πάνω', ν\n"
      "    μ <-- ν - 1\n    ΚΑΛΕΣΕ Μέτρα(μ)\n  ΑΛΛΙΩΣ\n    ΓΡΑΨΕ 'βάση'\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  EXPECT_EQ(console(), "πάνω 3 \nπάνω 2 \nπάνω 1 \nβάση \n");
}

TEST_F(Calls, CaseSelectorsArePerActivationToo)
{
  // Π(2) takes case 2 and calls Π(1), which writes "ένα" and "τέλος 1". Back in Π(2) no other case
  // runs, and only "τέλος 2" follows.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- 2\n  ΚΑΛΕΣΕ Π(α)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Π(ν)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν, μ\nΑΡΧΗ\n  ΕΠΙΛΕΞΕ ν\n    ΠΕΡΙΠΤΩΣΗ 2\n      μ <-- 1\n      ΚΑΛΕΣΕ Π(μ)\n"
      "    ΠΕΡΙΠΤΩΣΗ 1\n      ΓΡΑΨΕ 'ένα'\n    ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\n      ΓΡΑΨΕ 'άλλο'\n  ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ\n"
      "  ΓΡΑΨΕ 'τέλος', ν\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  EXPECT_EQ(console(), "ένα \nτέλος 1 \nτέλος 2 \n");
}

// A statement may keep its calls' results as values while a call runs; when
// the evaluator's trace is asked for the statement's line meanwhile, the
// results go into its text and it goes on from there, whenever that is.
TEST(CallResults, GoIntoTheTextWhenTheTraceIsAskedForTheirLineMidway)
{
  const char* program =
      "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n    ΓΡΑΨΕ Τ2(ι) + Τ2(ι + 1)\n"
      "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΣΥΝΑΡΤΗΣΗ Τ2(χ): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ\n"
      "ΑΡΧΗ\n  Τ2 <-- χ * χ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n";
  // A local fixture built and used inside one TEST. The empty TestBody is required because a gtest
  // fixture class has no body of its own.
  struct TracedMidway : RunFixture {
    void TestBody() override {}
    // The console at the end, the trace asked for after `before` ticks.
    std::string run(const char* text, int before)
    {
      load(text);
      Ektelesi_Action(s);
      ticks(before);
      s.parse.traceFilter = 6;
      // If the later ticks report the run still going, the mismatch shows as the text "still
      // running" instead of the console.
      return ticks() ? "still running" : console();
    }
  };
  // Every stopping point from 1 to 59 ticks must give the same three results.
  for (int before = 1; before < 60; ++before)
    EXPECT_EQ(TracedMidway().run(program, before), "5 \n13 \n25 \n") << before;
}

TEST_F(Calls, RecursionTenThousandDeepUsesNoNativeStack)
{
  // Each activation adds ν to σ and passes σ on, so copy-backs carry the running sum up through
  // 10000 activations: 10000·10001/2 = 50005000.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: σ, ν\nΑΡΧΗ\n  σ <-- 0\n  ν <-- 10000\n  ΚΑΛΕΣΕ Άθροισμα(ν, σ)\n  ΓΡΑΨΕ σ\n"
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΔΙΑΔΙΚΑΣΙΑ Άθροισμα(ν, σ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν, σ, μ\nΑΡΧΗ\n"
      "  ΑΝ ν > 0 ΤΟΤΕ\n    σ <-- σ + ν\n    μ <-- ν - 1\n    ΚΑΛΕΣΕ Άθροισμα(μ, σ)\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  EXPECT_EQ(console(), "50005000 \n");
  EXPECT_TRUE(s.error.errorFree);
}

TEST_F(Calls, RecursionBeyondTheLimitStopsWithAMessage)
{
  // Π calls itself with no base case, so only the depth limit stops it.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΚΑΛΕΣΕ Π\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΔΙΑΔΙΚΑΣΙΑ Π\nΑΡΧΗ\n  ΚΑΛΕΣΕ Π\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  EXPECT_FALSE(s.run.ExecActive);
  EXPECT_EQ(message(), "Πάρα πολλές εμφωλευμένες κλήσεις υποπρογραμμάτων: η κλήση του \"Π\" θα ξεπερνούσε τις " +
                           std::to_string(kMaxCallDepth) + " ενεργές κλήσεις.");
  EXPECT_EQ(ui.marks.back().line, 7);
  // The refused call pushes no frame, so the frame count stays exactly at the limit.
  EXPECT_EQ(static_cast<int>(s.calls.frames.size()), kMaxCallDepth);
}

TEST_F(Calls, TheTraceShowsEntriesReturnsAndBindings)
{
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  α <-- 1\n  ΚΑΛΕΣΕ Π(α)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Π(χ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ\nΑΡΧΗ\n  χ <-- χ + 1\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  std::vector<std::string> records;
  for (size_t i = 0; i < s.trace.size(); ++i) {
    const TptSym r = s.trace[i];
    records.push_back(std::to_string(r.line) + " " + U(r.moduleName) + " " + U(r.name) + "=" + U(r.value) +
                      (r.binding ? " *" : ""));
  }
  // "―" records are entries on each header line, and "°" is the return, recorded on the
  // procedure's end line but under the caller. A binding is recorded on the parameter's
  // declaration line on entry and on the call line for the copy-back.
  EXPECT_EQ(records, (std::vector<std::string>{"1 Τ ―=", "5 Τ α=1", "8 Π ―=", "10 Π χ=1 *", "12 Π χ=2",
                                               "13 Τ °=", "6 Τ α=2 *"}));
  EXPECT_EQ(U(s.trace[3].moduleKind), "ΔΙΑΔΙΚΑΣΙΑ");
}

// The caller's variables take back the texts the procedure left, an
// integer's digits as well as a real in exponent form, in their histories
// and in the trace's records of the copy-back.
TEST_F(Calls, TheCopyBackKeepsTheTextsOfTheValues)
{
  // Each call makes α 10·α−1 and multiplies ρ by 10. So α goes 5, 49, 489 and ρ goes 1E15, 1E16,
  // 1E17.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\n  ΠΡΑΓΜΑΤΙΚΕΣ: ρ\nΑΡΧΗ\n  α <-- 5\n  ρ <-- 1000000000000000.0\n"
      "  ΚΑΛΕΣΕ Π(α, ρ)\n  ΚΑΛΕΣΕ Π(α, ρ)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΔΙΑΔΙΚΑΣΙΑ Π(χ, ψ)\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: χ\n  ΠΡΑΓΜΑΤΙΚΕΣ: ψ\nΑΡΧΗ\n  χ <-- χ * 10 - 1\n"
      "  ψ <-- ψ * 10\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  ASSERT_TRUE(s.error.errorFree);
  ASSERT_EQ(s.symtable2.size(), 3u);
  EXPECT_EQ(U(s.symtable2[1].History.text()), "5,49,489");
  // The first history entry keeps the literal as written, and the copied-back values keep the
  // exponent form the procedure produced.
  EXPECT_EQ(U(s.symtable2[2].History.text()), "1000000000000000.0,1E16,1E17");
  std::vector<std::string> copied;
  // Binding records under the caller Τ are the copy-backs, one per parameter per call.
  for (size_t i = 0; i < s.trace.size(); ++i)
    if (s.trace[i].binding && s.trace[i].moduleName == G("Τ"))
      copied.push_back(U(s.trace[i].name) + "=" + U(s.trace[i].value));
  EXPECT_EQ(copied, (std::vector<std::string>{"α=49", "ρ=1E16", "α=489", "ρ=1E17"}));
}

TEST_F(Calls, NaiveRecursiveFibonacci)
{
  // Φ(1) and Φ(2) are 1, which gives Φ(5) = 5, Φ(10) = 55 and Φ(15) = 610.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ Φ(5), Φ(10), Φ(15)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Φ(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  ΑΝ ν <= 2 ΤΟΤΕ\n    Φ <-- 1\n  ΑΛΛΙΩΣ\n"
      "    Φ <-- Φ(ν - 1) + Φ(ν - 2)\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ");
  EXPECT_EQ(console(), "5 55 610 \n");
}

TEST_F(Calls, AFunctionUsedTwiceRunsOnceForEqualCalls)
{
  // Δ(2)+Δ(2) is 4+4 = 8, and Δ(1)·Δ(3) is 2·6 = 12.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: κ\nΑΡΧΗ\n  κ <-- 0\n  ΓΡΑΨΕ Δ(2) + Δ(2), Δ(1) * Δ(3)\n"
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΣΥΝΑΡΤΗΣΗ Δ(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  Δ <-- 2 * ν\n"
      "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ");
  EXPECT_EQ(console(), "8 12 \n");
  int entries = 0;
  // Entry records are the "―" names: one for the program, and three for Δ(2), Δ(1) and Δ(3). The
  // repeated Δ(2) adds no entry.
  for (size_t i = 0; i < s.trace.size(); ++i) entries += s.trace[i].name == G("―") ? 1 : 0;
  EXPECT_EQ(entries, 1 + 3);
}

// A negative result under "^", a result in exponent form, an integral real
// result, a string result with a comma.
TEST_F(Calls, ResultsReadBackAsTheSameValue)
{
  // Δ(1,4) = −3 squared gives 9, and 2^Δ(1,2) = 2^−1 gives 0.5, shown with two decimals. Μ(1) =
  // 1E-5 times 1000000 gives an integral 10. Ρ(3) = 3.0 times 3E18 gives 9E18, and Λ keeps its
  // comma.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ Δ(1, 4) ^ 2, 2 ^ Δ(1, 2), Μ(1) * 1000000, Ρ(3) * 3000000000000000000, Λ(5)\n"
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Δ(α, β): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β\nΑΡΧΗ\n  Δ <-- α - β\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Μ(α): ΠΡΑΓΜΑΤΙΚΗ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  Μ <-- α / 100000\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Ρ(α): ΠΡΑΓΜΑΤΙΚΗ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  Ρ <-- α * 1.0\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Λ(α): ΧΑΡΑΚΤΗΡΑΣ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  Λ <-- 'α,β'\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ");
  EXPECT_EQ(console(), "9 0.50 10 9E18 α,β \n");
}

TEST_F(Calls, AFunctionWithoutAResultStopsTheRun)
{
  // Φ(1) fails ν > 5, so the function body never assigns Φ.
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΓΡΑΨΕ Φ(1)\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΣΥΝΑΡΤΗΣΗ Φ(ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n"
      "  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  ΑΝ ν > 5 ΤΟΤΕ\n    Φ <-- 1\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ");
  EXPECT_EQ(message(), "Η συνάρτηση \"Φ\" τελείωσε χωρίς να της δοθεί τιμή.");
  EXPECT_EQ(ui.marks.back().line, 12);
}

}  // namespace
}  // namespace kyps::test
