// The check command from the editor text to the final page.
#include <gtest/gtest.h>

#include "checker/check_command.h"
#include "support/greek.h"
#include "support/recording_front_end.h"

namespace kyps {
namespace {
using test::G;

TEST(CheckCommand, CorrectProgramIsReindentedPreparedAndPassed)
{
  test::RecordingFrontEnd ui;
  Session s;
  s.ui = &ui;
  s.code = {G("πρόγραμμα Α"), G("αρχή"), G("γράψε 'x'  ! τέλος"), G("τέλος_προγράμματος")};
  EXPECT_TRUE(Elegxos_Action(s));
  EXPECT_TRUE(s.run.CheckPassed);
  EXPECT_EQ(s.code[2], G("  γράψε 'x'  ! τέλος"));
  EXPECT_EQ(s.code2[2], G("  ΓΡΑΨΕ 'x'  "));
  EXPECT_NE(ui.lastPage().find(G("Δεν εντοπίστηκαν σφάλματα.")), Text::npos);
  EXPECT_EQ(ui.progress.back(), 0);  // back at rest
}

}  // namespace
}  // namespace kyps
