// `kypselida` hands over to the desktop program beside it when no verb is
// given, and keeps its verbs to itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A copy of the tool in a folder of its own, beside a stand-in desktop
// program that writes down the arguments it was given.
class DesktopLaunch : public ::testing::Test {
 protected:
  void SetUp() override
  {
    dir = fs::temp_directory_path() /
          ("kyps_launch_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(KYPS_CLI, dir / "kypselida");
    std::ofstream ide(dir / "kypselida-ide");
    ide << "#!/bin/sh\nprintf 'started:%s\\n' \"$@\" > '" << (dir / "started").string() << "'\n";
    ide.close();
    fs::permissions(dir / "kypselida-ide", fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir); }

  int run(const std::string& args)
  {
    const std::string command = "cd '" + dir.string() + "' && ./kypselida " + args + " >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
  }
  std::string started() const
  {
    std::ifstream in(dir / "started");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir;
};

TEST_F(DesktopLaunch, NoArgumentsStartTheDesktopProgram)
{
  EXPECT_EQ(run(""), 0);
  EXPECT_EQ(started(), "started:\n");
}

TEST_F(DesktopLaunch, AProgramFileIsHandedOver)
{
  EXPECT_EQ(run("'μέσος όρος.psc'"), 0);
  EXPECT_EQ(started(), "started:μέσος όρος.psc\n");
}

TEST_F(DesktopLaunch, VerbsAndUnknownWordsStayWithTheTool)
{
  EXPECT_EQ(run("check missing.psc"), 2);
  EXPECT_EQ(run("--version"), 0);
  EXPECT_EQ(run("chek"), 2);
  EXPECT_EQ(started(), "");
}

TEST_F(DesktopLaunch, AMissingDesktopProgramIsReported)
{
  fs::remove(dir / "kypselida-ide");
  EXPECT_EQ(run(""), 2);
}

}  // namespace
