// The run commands, the tick, breakpoints, the speed and the stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "interp/breakpoints.h"
#include "support/run_fixture.h"

namespace kyps::test {
namespace {

// Line 3 has two items, so line 4 starts after a multi-row line.
constexpr const char* kProgram =
    "ΠΡΟΓΡΑΜΜΑ Τ\n"            // 1
    "ΜΕΤΑΒΛΗΤΕΣ\n"             // 2
    "  ΑΚΕΡΑΙΕΣ: ι, σ\n"       // 3
    "ΑΡΧΗ\n"                   // 4
    "  σ <-- 0\n"              // 5
    "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n"  // 6
    "    σ <-- σ + ι\n"        // 7
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"     // 8
    "  ΓΡΑΨΕ 'σ=', σ\n"        // 9
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";      // 10

using RunControl = RunFixture;

TEST_F(RunControl, ARunGoesToItsEndAndKeepsTheConsole)
{
  EXPECT_FALSE(run(kProgram));
  EXPECT_EQ(console(), "σ= 6 \n");
  EXPECT_EQ(U(s.statusText), "Η εκτέλεση ολοκληρώθηκε με επιτυχία.");
  const RunCommands& c = s.commands;
  EXPECT_TRUE(c.check && c.run && c.runIgnoringBreakpoints && c.flowchart && c.review);
  EXPECT_FALSE(c.pause || c.stop);
  EXPECT_EQ(ui.timer, -1);
}

TEST_F(RunControl, EachTickExecutesOneLine)
{
  load(kProgram);
  Vimatika_Action(s);  // starts the run and executes line 1
  std::vector<int> lines{s.run.CurrentLine};
  for (int i = 0; i < 12 && s.run.ExecActive; ++i) {
    Vimatika_Action(s);
    lines.push_back(ui.activeLines.back());
  }
  // The declarations' line is one tick for its two rows; the loop comes back to line 6.
  EXPECT_EQ(lines, (std::vector<int>{2, 2, 3, 4, 5, 6, 7, 8, 6, 7, 8, 6, 7}));
  EXPECT_TRUE(s.run.StepMode);
  EXPECT_EQ(ui.timer, -1);
  EXPECT_TRUE(s.commands.run && s.commands.stop && !s.commands.pause && !s.commands.check);
}

TEST_F(RunControl, PauseStopsTheTimerAndRunContinues)
{
  load(kProgram);
  Ektelesi_Action(s);
  ExecTimerTimer(s);
  EXPECT_EQ(ui.timer, 1);
  Pafsi_Action(s);
  EXPECT_EQ(ui.timer, -1);
  EXPECT_TRUE(s.run.Paused && s.commands.run && !s.commands.pause);
  EXPECT_EQ(U(s.statusText), "Παύση εκτέλεσης.");
  Ektelesi_Action(s);
  EXPECT_FALSE(s.run.Paused);
  ticks();
  EXPECT_EQ(console(), "σ= 6 \n");
}

TEST_F(RunControl, TheSpeedSetsTheInterval)
{
  load(kProgram);
  Ektelesi_Action(s);
  for (auto [position, interval] : {std::pair{1, 2001}, {2, 1501}, {3, 1001}, {4, 501}, {5, 1}, {9, 1}}) {
    SetSpeed(s, position);
    EXPECT_EQ(ui.timer, interval) << position;
  }
}

TEST_F(RunControl, FastSubprogramsTickAt1MsInsideThem)
{
  load(
      "ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΚΑΛΕΣΕ Π\n  ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΔΙΑΔΙΚΑΣΙΑ Π\nΑΡΧΗ\n  ΓΡΑΨΕ 2\n"
      "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ");
  SetSpeed(s, 1);
  SetFastSubprograms(s, true);
  Ektelesi_Action(s);
  std::vector<int> intervals;
  while (s.run.ExecActive && s.run.TimerOn) {
    ExecTimerTimer(s);
    intervals.push_back(ui.timer);
  }
  // ΠΡΟΓΡΑΜΜΑ, ΑΡΧΗ, ΚΑΛΕΣΕ; inside Π: its header, ΑΡΧΗ, ΓΡΑΨΕ; the return; ΓΡΑΨΕ 1; the end.
  EXPECT_EQ(intervals, (std::vector<int>{2001, 2001, 2001, 1, 1, 1, 2001, 2001, -1}));
}

TEST_F(RunControl, ABreakpointStopsTheRunBeforeItsLineOnce)
{
  load(kProgram);
  ASSERT_TRUE(AddBreakpoint(s, 6));  // line 7, inside the loop
  Ektelesi_Action(s);
  ticks();
  EXPECT_EQ(s.run.CurrentLine, 7);
  EXPECT_EQ(ui.activeLines.back(), 7);
  EXPECT_EQ(ui.timer, -1);
  EXPECT_TRUE(s.commands.run && !s.commands.pause);
  for (int pass = 2; pass <= 3; ++pass) {  // run again: the line runs, and the loop brings the run back
    Ektelesi_Action(s);
    ticks();
    EXPECT_EQ(s.run.CurrentLine, 7);
    EXPECT_EQ(s.symtable2[1].Value, std::to_string(pass));  // ι
  }
  EktXorisPafsis_Action(s);  // passes over it from now on
  ticks();
  EXPECT_FALSE(s.run.ExecActive);
  EXPECT_EQ(console(), "σ= 6 \n");
}

// The return from a function into its statement is no new arrival at the
// line: the breakpoint stops once per pass of the loop, however many calls
// the statement makes.
TEST_F(RunControl, ABreakpointOnALineThatCallsAFunctionStopsOncePerArrival)
{
  for (const char* statement :
       {"    μ <-- Μέγιστο(ι, 2)", "    μ <-- Μέγιστο(ι, 2) + Μέγιστο(1, ι)", "    ΓΡΑΨΕ Μέγιστο(ι, 2)"}) {
    SCOPED_TRACE(statement);
    const std::string program =
        std::string(
            "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, μ\nΑΡΧΗ\n"
            "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n") +
        statement +
        "\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
        "ΣΥΝΑΡΤΗΣΗ Μέγιστο(α, β): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α, β\nΑΡΧΗ\n"
        "  Μέγιστο <-- α\n  ΑΝ β > α ΤΟΤΕ\n    Μέγιστο <-- β\n  ΤΕΛΟΣ_ΑΝ\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ";
    s = Session{};
    s.ui = &ui;
    load(program);
    ASSERT_TRUE(AddBreakpoint(s, 5));
    Ektelesi_Action(s);
    ticks();
    ASSERT_TRUE(s.run.ExecActive) << message();
    std::vector<int> stops;
    for (int n = 0; n < 10 && s.run.ExecActive; ++n) {
      stops.push_back(s.symtable2[1].Value.empty() ? 0 : std::stoi(s.symtable2[1].Value));  // ι at the stop
      ASSERT_EQ(s.run.CurrentLine, 6);
      Ektelesi_Action(s);
      ticks();
    }
    EXPECT_EQ(stops, (std::vector<int>{1, 2, 3}));
  }
}

// A breakpoint set while the run goes on, between ticks, stops it at the
// next arrival at its line: set once the function has returned into the
// line, whether the statement has taken the result yet or not, it stops
// the run on the loop's next pass and not before.
TEST_F(RunControl, ABreakpointSetDuringTheRunStopsAtTheNextArrival)
{
  constexpr const char* program =
      "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, μ\nΑΡΧΗ\n"
      "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\n"
      "    μ <-- Διπλό(ι)\n"  // line 6
      "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"
      "ΣΥΝΑΡΤΗΣΗ Διπλό(α): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n"
      "  Διπλό <-- 2 * α\n"
      "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ";  // line 14
  const struct {
    const char* name;
    std::vector<int> linesBefore;  // the active lines, last first, after which the breakpoint is set
  } timings[] = {
      {"after the return", {14}},
      {"after the statement took the result", {6, 14}},
  };
  for (const auto& timing : timings) {
    SCOPED_TRACE(timing.name);
    s = Session{};
    ui = RecordingFrontEnd{};
    s.ui = &ui;
    load(program);
    Ektelesi_Action(s);
    const auto reached = [&] {
      const std::vector<int>& lines = ui.activeLines;
      const std::vector<int>& wanted = timing.linesBefore;
      return lines.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), lines.rbegin());
    };
    for (int n = 0; n < 100 && s.run.ExecActive && !reached(); ++n) ExecTimerTimer(s);
    ASSERT_TRUE(reached());
    ASSERT_TRUE(AddBreakpoint(s, 5));
    ExecTimerTicks(s, 1000, std::numeric_limits<int>::max());
    EXPECT_TRUE(s.run.ExecActive);
    EXPECT_EQ(s.run.CurrentLine, 6);
    EXPECT_EQ(ui.activeLines.back(), 6);
    EXPECT_EQ(s.symtable2[1].Value, "2");  // ι
    EXPECT_EQ(s.symtable2[2].Value, "2");  // μ, from the first pass
  }
}

TEST_F(RunControl, BreakpointsOnTheFirstLineOrAfterAMultiRowLine)
{
  load(kProgram);
  AddBreakpoint(s, 0);
  AddBreakpoint(s, 3);  // ΑΡΧΗ, after the declarations' two rows
  run(kProgram);
  EXPECT_TRUE(s.run.ExecActive);
  EXPECT_EQ(s.run.CurrentLine, 4);
}

TEST_F(RunControl, OnlyStatementLinesCarryBreakpoints)
{
  load("ΠΡΟΓΡΑΜΜΑ Τ\n\n! σχόλιο\n   \nΑΡΧΗ");
  EXPECT_TRUE(AddBreakpoint(s, 0));
  for (int line : {1, 2, 3, 7}) EXPECT_FALSE(AddBreakpoint(s, line)) << line;
  EXPECT_EQ(BreakpointMenuFor(s, 0).remove, true);
  EXPECT_EQ(BreakpointMenuFor(s, 4).add, true);
  EXPECT_EQ(BreakpointMenuFor(s, 2).add, false);
  CodeGutterClick(s, 0);
  CodeGutterClick(s, 4);
  EXPECT_EQ(s.breakpoints, (std::set<int>{4}));
  RemoveAllBreakpoints(s);
  EXPECT_FALSE(BreakpointMenuFor(s, 4).removeAll);
}

TEST_F(RunControl, TheUsersStopClearsTheConsoleAnErrorKeepsIt)
{
  load("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΓΡΑΨΕ 'πριν'\n  ΓΡΑΨΕ α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  Ektelesi_Action(s);
  for (int i = 0; i < 5; ++i) ExecTimerTimer(s);
  EXPECT_EQ(console(), "πριν \n");
  Termatismos_Action(s);
  EXPECT_EQ(console(), "");
  EXPECT_FALSE(s.run.ExecActive);
  EXPECT_EQ(U(s.statusText), "Η εκτέλεση τερματίστηκε από το χρήστη.");
  EXPECT_TRUE(s.commands.check && s.commands.run && !s.commands.stop);

  EXPECT_FALSE(
      run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΓΡΑΨΕ 'πριν'\n  ΓΡΑΨΕ α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
  EXPECT_EQ(console(), "πριν \n");
  EXPECT_EQ(message(), "Μη-αρχικοποιημένη μεταβλητή \"α\".");
  EXPECT_EQ(ui.marks.back().line, 6);
  EXPECT_TRUE(s.commands.run && !s.commands.stop);
}

TEST_F(RunControl, TheTraceRecordsTestsOutputAndStores)
{
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 1\n    ΑΝ ι = 1 ΤΟΤΕ\n"
      "      ΓΡΑΨΕ 'ι=', ι\n    ΤΕΛΟΣ_ΑΝ\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  std::vector<std::string> records;
  for (size_t i = 1; i < s.trace.size(); ++i)
    records.push_back(std::to_string(s.trace[i].line) + " " + U(s.trace[i].name) + "=" + U(s.trace[i].value));
  EXPECT_EQ(records,
            (std::vector<std::string>{"5 ι=1", "6 ²=ΑΛΗΘΗΣ", "7 ±=ι=", "7 ±=1", "7 ±=<br>", "5 ι=2"}));
}

TEST_F(RunControl, RunAndStepDoNotTickWhileInputIsAwaited)
{
  run("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΔΙΑΒΑΣΕ α\n  ΓΡΑΨΕ α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  ASSERT_TRUE(s.console.WaitingForInput);
  Ektelesi_Action(s);
  EXPECT_EQ(ui.timer, -1);
  Vimatika_Action(s);
  EXPECT_TRUE(s.console.WaitingForInput);
  EXPECT_EQ(console(), "");
  EXPECT_TRUE(type("3"));  // the step mode's input goes on with the next line
  EXPECT_EQ(console(), "3\n3 \n");
}

TEST_F(RunControl, ACheckErrorStopsTheStart)
{
  EXPECT_FALSE(run("ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n  ΑΝ 1 > 2 ΤΟΤΕ\n    ΓΡΑΨΕ 1\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
  EXPECT_FALSE(s.error.errorFree);
  EXPECT_TRUE(s.commands.run && s.commands.check && !s.commands.stop);
  EXPECT_EQ(U(s.statusText), "");
}

}  // namespace
}  // namespace kyps::test
