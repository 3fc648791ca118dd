// The programs under tests/programs/run, each run as `kypselida run` runs
// it. A program states in its comment lines what the run is given and what
// it must give back:
//   ! stdin: 5          a line of standard input (the keyboard)
//   ! data: 5 7         a line of the data text (as --data)
//   ! args: --decimals 3 --no-separator --max-ticks 10
//   ! out: α= 5         a line of standard output: the console
//   ! err: Γραμμή 4 • … a line of standard error: the balloons and the message page
//   ! exit: 1           the exit code, 0 when not given
// Output lines are compared without the blanks that end them (every item
// of ΓΡΑΨΕ is followed by one); an empty console line is "! out:" alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "cli/run_verb.h"
#include "core/program_file.h"
#include "core/text/charclass.h"
#include "support/greek.h"

namespace kyps::cli {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> runPrograms()
{
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::path(KYPS_SOURCE_DIR) / "tests" / "programs" / "run"))
    if (entry.path().extension() == ".psc") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

struct Golden {
  Text program;
  std::string stdinText;
  Text data;
  bool hasData = false;
  RunOptions options;
  std::string out, err;
  int exit = 0;
};

// "α= 5 \nβ \n" -> "α= 5\nβ\n"
std::string trimLineEnds(const std::string& text)
{
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

Golden readGolden(const std::string& file)
{
  Golden g;
  g.program = ReadProgramFile(file).text;
  auto field = [](const Text& line, const char* key, Text& rest) {
    const Text marker = Text("! ") + key + ":";
    if (!line.starts_with(marker)) return false;
    rest = line.substr(marker.size());
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    return true;
  };
  for (const Text& line : SplitLines(g.program)) {
    Text rest;
    if (field(line, "stdin", rest)) g.stdinText += toUtf8(rest) + "\n";
    else if (field(line, "data", rest)) g.data += rest + "\r\n", g.hasData = true;
    else if (field(line, "out", rest)) g.out += toUtf8(rest) + "\n";
    else if (field(line, "err", rest)) g.err += toUtf8(rest) + "\n";
    else if (field(line, "exit", rest)) g.exit = std::stoi(rest);
    else if (field(line, "args", rest)) {
      std::istringstream words(rest);
      for (std::string w; words >> w;) {
        if (w == "--no-separator") g.options.separator = false;
        else if (w == "--decimals") words >> g.options.decimals;
        else if (w == "--max-ticks") words >> g.options.maxTicks;
      }
    }
  }
  return g;
}

class RunProgramFile : public ::testing::TestWithParam<std::string> {};

TEST_P(RunProgramFile, GivesWhatItExpects)
{
  const Golden g = readGolden(GetParam());
  Session s;
  s.code = SplitLines(g.program);
  if (g.hasData) {
    s.dataText = g.data;
    s.run.DataOption = true;
  }
  std::istringstream in(g.stdinText);
  std::ostringstream out, err;
  ConsoleWriter ui(s, out, err);
  const int code = RunProgram(s, ui, g.options, in, false);
  EXPECT_EQ(trimLineEnds(out.str()), g.out);
  EXPECT_EQ(trimLineEnds(err.str()), g.err);
  EXPECT_EQ(code, g.exit);
}

INSTANTIATE_TEST_SUITE_P(Programs, RunProgramFile, ::testing::ValuesIn(runPrograms()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// A person at a terminal has seen the value typed and the line end: the
// console's copy of them is not written again.
TEST(RunProgram, TypedOnATerminalIsNotWrittenAgain)
{
  Session s;
  s.code = SplitLines(test::G("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΓΡΑΨΕ_ 'α;'\n  ΔΙΑΒΑΣΕ α\n"
                              "  ΓΡΑΨΕ 2 * α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
  std::istringstream in("x\n21\n");
  std::ostringstream out, err;
  ConsoleWriter ui(s, out, err);
  EXPECT_EQ(RunProgram(s, ui, RunOptions{}, in, true), 0);
  EXPECT_EQ(out.str(), "α; 42 \n");
  EXPECT_EQ(toUtf8(s.console.text), "α; 21\n42 \n");
}

// The console keeps only its latest lines; standard output gets every one.
TEST(RunProgram, WritesEveryLineThatTheConsoleLetGo)
{
  Session s;
  s.code =
      SplitLines(test::G("ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 30000\n"
                         "    ΓΡΑΨΕ ι\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
  std::istringstream in;
  std::ostringstream out, err;
  ConsoleWriter ui(s, out, err);
  EXPECT_EQ(RunProgram(s, ui, RunOptions{}, in, false), 0);
  std::string expected;
  for (int i = 1; i <= 30000; ++i) expected += std::to_string(i) + " \n";
  EXPECT_EQ(out.str(), expected);
  EXPECT_GT(s.console.droppedBytes, 0u);
}

}  // namespace
}  // namespace kyps::cli
