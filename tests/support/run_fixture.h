#pragma once
// Runs programs in the engine as a front end would: the commands, then the
// ticks its timer would call, and typed input.
#include <gtest/gtest.h>

#include "interp/input.h"
#include "interp/run_control.h"
#include "support/greek.h"
#include "support/plain_text.h"
#include "support/recording_front_end.h"

namespace kyps::test {

class RunFixture : public ::testing::Test {
 protected:
  RunFixture() { s.ui = &ui; }

  void load(std::string_view programUtf8) { s.code = SplitLines(G(programUtf8)); }

  // The run command, then the timer's ticks until the run ends or waits
  // for input (or maxTicks have passed); true when it is still active.
  bool run(std::string_view programUtf8, int maxTicks = 1000000)
  {
    load(programUtf8);
    Ektelesi_Action(s);
    return ticks(maxTicks);
  }

  bool ticks(int maxTicks = 1000000)
  {
    for (int n = 0; n < maxTicks && s.run.ExecActive && s.run.TimerOn && !s.console.WaitingForInput; ++n)
      ExecTimerTimer(s);
    return s.run.ExecActive;
  }

  // Types a line at the awaited ΔΙΑΒΑΣΕ and lets the run go on.
  bool type(std::string_view utf8)
  {
    const bool accepted = ConfirmInput(s, G(utf8));
    ticks();
    return accepted;
  }

  std::string console() const { return U(s.console.text); }
  // The reported error's message without its markup.
  std::string message() const { return Plain(s.error.message); }

  Session s;
  RecordingFrontEnd ui;
};

}  // namespace kyps::test
