// Ticks run in batches (ExecTimerTicks) as they run one at a time, and the
// passes of ΓΙΑ.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "interp/breakpoints.h"
#include "support/run_fixture.h"

namespace kyps::test {
namespace {

// Everything the engine tells a front end about a run's progress, in order.
class ProgressLog : public FrontEnd {
 public:
  void activeLineChanged(int line) override { events.push_back("line " + std::to_string(line)); }
  void timerWanted(bool on, int ms) override { events.push_back(on ? "timer " + std::to_string(ms) : "no timer"); }
  void tickEnded() override { events.push_back("tick"); }
  void runStateChanged() override { events.push_back("state"); }
  void inputAwaited(bool waiting) override { events.push_back(waiting ? "input" : "no input"); }
  void consoleChanged() override { events.push_back("console"); }

  std::vector<std::string> events;
};

struct Scenario {
  const char* name;
  const char* program;
  const char* data = nullptr;   // the data text ΔΙΑΒΑΣΕ reads from, when given
  bool fastSubprograms = false;
  int breakpoint = -1;          // 0-based editor line
};

enum class Driver { OneTick, Batches, BatchesAt1Ms };

// The run at the slowest speed, driven as the front ends drive it; a
// breakpoint's stop is followed by the run command again.
std::vector<std::string> progress(const Scenario& scenario, Driver driver)
{
  Session s;
  ProgressLog log;
  s.ui = &log;
  s.code = SplitLines(G(scenario.program));
  if (scenario.data) {
    s.dataText = G(scenario.data);
    s.run.DataOption = true;
  }
  SetSpeed(s, 1);
  SetFastSubprograms(s, scenario.fastSubprograms);
  if (scenario.breakpoint >= 0) AddBreakpoint(s, scenario.breakpoint);
  Ektelesi_Action(s);
  for (int guard = 0; s.run.ExecActive && guard < 10000; ++guard) {
    if (!s.run.TimerOn) {
      Ektelesi_Action(s);
      continue;
    }
    switch (driver) {
      case Driver::OneTick:
        ExecTimerTimer(s);
        break;
      case Driver::Batches:
        ExecTimerTicks(s, 5, std::numeric_limits<int>::max());
        break;
      case Driver::BatchesAt1Ms:
        ExecTimerTicks(s, 64, 1);
        break;
    }
  }
  log.events.push_back(U(s.console.text));
  log.events.push_back(U(s.statusText));
  return log.events;
}

constexpr const char* kCalls =
    "ΠΡΟΓΡΑΜΜΑ Πορεία\n"
    "ΜΕΤΑΒΛΗΤΕΣ\n"
    "  ΑΚΕΡΑΙΕΣ: ι, α, β\n"
    "ΑΡΧΗ\n"
    "  α <-- 0\n"
    "  β <-- 1\n"
    "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 6\n"
    "    ΚΑΛΕΣΕ Επόμενο(α, β)\n"
    "    ΑΝ α MOD 3 = 0 ΤΟΤΕ\n"
    "      ΓΡΑΨΕ_ 'τρία'\n"
    "    ΑΛΛΙΩΣ_ΑΝ α MOD 2 = 0 ΤΟΤΕ\n"
    "      ΓΡΑΨΕ_ 'δύο'\n"
    "    ΑΛΛΙΩΣ\n"
    "      ΓΡΑΨΕ_ α\n"
    "    ΤΕΛΟΣ_ΑΝ\n"
    "    ΕΠΙΛΕΞΕ ι\n"
    "      ΠΕΡΙΠΤΩΣΗ 1, 2\n"
    "        ΓΡΑΨΕ_ 'αρχή'\n"
    "      ΠΕΡΙΠΤΩΣΗ 3\n"
    "        ΓΡΑΨΕ_ 'μέση'\n"
    "      ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ\n"
    "        ΓΡΑΨΕ_ Φ(ι)\n"
    "    ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ\n"
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"
    "  ΓΡΑΨΕ α, β\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
    "ΔΙΑΔΙΚΑΣΙΑ Επόμενο(χ, ψ)\n"
    "ΜΕΤΑΒΛΗΤΕΣ\n"
    "  ΑΚΕΡΑΙΕΣ: χ, ψ, τ\n"
    "ΑΡΧΗ\n"
    "  τ <-- χ + ψ\n"
    "  χ <-- ψ\n"
    "  ψ <-- τ\n"
    "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\n"
    "ΣΥΝΑΡΤΗΣΗ Φ(ν): ΑΚΕΡΑΙΑ\n"
    "ΜΕΤΑΒΛΗΤΕΣ\n"
    "  ΑΚΕΡΑΙΕΣ: ν\n"
    "ΑΡΧΗ\n"
    "  ΑΝ ν <= 2 ΤΟΤΕ\n"
    "    Φ <-- 1\n"
    "  ΑΛΛΙΩΣ\n"
    "    Φ <-- Φ(ν - 1) + Φ(ν - 2)\n"
    "  ΤΕΛΟΣ_ΑΝ\n"
    "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n";

const Scenario kRuns[] = {
    {"calls and branches", kCalls},
    {"calls and branches, fast subprograms", kCalls, nullptr, true},
    {"a breakpoint inside a procedure", kCalls, nullptr, true, 30},
    {"a breakpoint on a line that calls a function", kCalls, nullptr, false, 21},
    {"values read from the data text, each tick followed by the next at once",
     "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, α, σ\nΑΡΧΗ\n  σ <-- 0\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n"
     "    ΔΙΑΒΑΣΕ α\n    σ <-- σ + α\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ σ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n",
     "4\n5\n6\n"},
    {"an error inside a function, which stops the run",
     "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 2 ΜΕΧΡΙ 0 ΜΕ ΒΗΜΑ -1\n"
     "    ΓΡΑΨΕ Λ(ι)\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΣΥΝΑΡΤΗΣΗ Λ(ν): ΑΚΕΡΑΙΑ\n"
     "ΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ν\nΑΡΧΗ\n  Λ <-- 10 DIV ν\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n",
     nullptr, true},
};

TEST(TickBatches, TellTheFrontEndWhatSingleTicksTellIt)
{
  for (const Scenario& scenario : kRuns) {
    SCOPED_TRACE(scenario.name);
    const std::vector<std::string> single = progress(scenario, Driver::OneTick);
    EXPECT_EQ(progress(scenario, Driver::Batches), single);
    EXPECT_EQ(progress(scenario, Driver::BatchesAt1Ms), single);
  }
}

// The runs above do what they are there for.
TEST(TickBatches, TheRunsComparedReachTheirEnds)
{
  const auto has = [](const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
  };
  const std::vector<std::string> fast = progress(kRuns[1], Driver::OneTick);
  EXPECT_TRUE(has(fast, "timer 1") && has(fast, "timer 2001"));
  EXPECT_EQ(fast[fast.size() - 2], "1 αρχή 1 αρχή δύο μέση τρία 3 5 5 δύο 8 8 13 \n");
  for (const Scenario& stopping : {kRuns[2], kRuns[3]}) {  // each stop and each run command again
    const std::vector<std::string> stopped = progress(stopping, Driver::OneTick);
    EXPECT_GT(std::count(stopped.begin(), stopped.end(), "state"), std::count(fast.begin(), fast.end(), "state") + 4);
    EXPECT_EQ(stopped[stopped.size() - 2], fast[fast.size() - 2]);
  }
  EXPECT_EQ(progress(kRuns[4], Driver::OneTick).back(), "Η εκτέλεση ολοκληρώθηκε με επιτυχία.");
  const std::vector<std::string> failed = progress(kRuns[5], Driver::OneTick);
  EXPECT_EQ(failed[failed.size() - 2], "5 \n10 \n");
}

using ForLoops = RunFixture;

// The end and the step are taken on every pass, whether they are written
// as numbers or as expressions, and the counter keeps its own type.
TEST_F(ForLoops, PassesAsTheirBoundsAndCountersSay)
{
  const struct {
    const char* declarations;
    const char* loop;
    const char* body;
    const char* console;
  } cases[] = {
      {"ΑΚΕΡΑΙΕΣ: ι, ν", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 4", "", "1 2 3 4 μετά 5 \n"},
      {"ΑΚΕΡΑΙΕΣ: ι, ν", "ΓΙΑ ι ΑΠΟ 10 ΜΕΧΡΙ 4 ΜΕ ΒΗΜΑ -3", "", "10 7 4 μετά 1 \n"},
      {"ΑΚΕΡΑΙΕΣ: ι, ν", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 0", "", "μετά 1 \n"},
      {"ΑΚΕΡΑΙΕΣ: ν\n  ΠΡΑΓΜΑΤΙΚΕΣ: ι", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3", "", "1 2 3 μετά 4 \n"},
      {"ΑΚΕΡΑΙΕΣ: ν\n  ΠΡΑΓΜΑΤΙΚΕΣ: ι", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 2 ΜΕ ΒΗΜΑ 0.5", "", "1 1.50 2 μετά 2.50 \n"},
      // The loop's own statements change its end and its step.
      {"ΑΚΕΡΑΙΕΣ: ι, ν", "ν <-- 6\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ ν", "ν <-- ν - 1", "1 2 3 μετά 4 \n"},
      {"ΑΚΕΡΑΙΕΣ: ι, ν", "ν <-- 1\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 20 ΜΕ ΒΗΜΑ ν", "ν <-- ν * 2", "1 3 7 15 μετά 31 \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loop);
    const std::string program = std::string("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ") + c.declarations + "\nΑΡΧΗ\n  " + c.loop +
                                "\n    ΓΡΑΨΕ_ ι\n    " + c.body + "\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ 'μετά', ι\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n";
    EXPECT_FALSE(run(program));
    EXPECT_EQ(console(), c.console);
    EXPECT_TRUE(s.error.errorFree) << message();
  }
}

// With the evaluator's trace asked for, bounds written as numbers are
// evaluated as any other expression, on every pass.
TEST_F(ForLoops, TracedBoundsAreParsedOnEveryPass)
{
  s.parse.traceFilter = 5;
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 7 ΜΕΧΡΙ 9\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n");
  int starts = 0, ends = 0;
  for (const Text& line : ui.trace) {
    starts += U(line) == "[5] parsing \" 7 \" @ pos 11";
    ends += U(line) == "[5] parsing \" 9 \" @ pos 19";
  }
  // The checks before the run parse each once; the run parses the start
  // once, the end on its three passes and on the one that ends the loop.
  EXPECT_EQ(starts, 1 + 1);
  EXPECT_EQ(ends, 1 + 4);
  EXPECT_EQ(s.symtable2[1].Value, "10");
}

}  // namespace
}  // namespace kyps::test
