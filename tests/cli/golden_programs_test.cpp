// The programs under tests/programs (but tests/programs/run, whose programs
// are run), each checked by the command-line tool.
// A program states what the tool must print in its own comment lines:
//   ! expect: Γραμμή 8 • Συντακτικό σφάλμα.
// one line of output each, in order. The tool must succeed exactly when the
// output is "Δεν εντοπίστηκαν σφάλματα.".
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program_file.h"
#include "core/session.h"
#include "core/text/charclass.h"

namespace {

namespace fs = std::filesystem;

// Collects the .psc files under tests/programs, except those directly inside a folder named run;
// sorting fixes the order of the generated tests, which directory iteration leaves unspecified.
std::vector<std::string> programFiles()
{
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KYPS_SOURCE_DIR) / "tests" / "programs"))
    if (entry.path().extension() == ".psc" && entry.path().parent_path().filename() != "run")
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::string expectedOutput(const std::string& file)
{
  // Reads the file as the tool does and, for each line that starts with the marker at its first
  // column, keeps the trimmed rest plus a newline, in UTF-8 to match the tool's raw output; a
  // marker after leading spaces is not found.
  const kyps::ProgramFile program = kyps::ReadProgramFile(file);
  std::string expected;
  const kyps::Text marker = "! expect:";
  for (const kyps::Text& line : kyps::SplitLines(program.text))
    if (line.starts_with(marker)) expected += kyps::toUtf8(kyps::Trim(line.substr(marker.size()))) + "\n";
  return expected;
}

struct CliRun {
  std::string output;
  int status = -1;
};

// Captures only standard output, and status keeps pclose's raw wait status for the caller to
// decode; if popen fails, the output stays empty and the status stays -1.
CliRun runCli(const std::string& arguments)
{
  CliRun run;
  FILE* pipe = popen((std::string(KYPS_CLI) + " " + arguments).c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  run.status = pclose(pipe);
  return run;
}

class GoldenProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenProgram, PrintsWhatItExpects)
{
  const std::string expected = expectedOutput(GetParam());
  // Stops when a file states no expectation, since an empty expected text would otherwise be
  // compared and could pass.
  ASSERT_FALSE(expected.empty()) << "no «! expect:» lines in " << GetParam();
  // The single quotes keep a path that contains spaces as one shell word.
  const CliRun run = runCli("check '" + GetParam() + "'");
  EXPECT_EQ(run.output, expected);
  const bool passes = expected == "Δεν εντοπίστηκαν σφάλματα.\n";
  // The exit code is 0 exactly when the expected output is the single passing message and 1
  // otherwise; a run ended by a signal gives -1 and fails.
  EXPECT_EQ(WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1, passes ? 0 : 1);
}

// Test names may hold only letters, digits and underscores, so each byte of the stem that isalnum
// rejects becomes '_'; for example, the stem a-b gives a_b.
INSTANTIATE_TEST_SUITE_P(Programs, GoldenProgram, ::testing::ValuesIn(programFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(CheckDump, PrintsTheTablesAfterTheMessage)
{
  const fs::path file = fs::temp_directory_path() / "kyps_dump_test.psc";
  {
    FILE* out = fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    // Holds a tab inside a string, a constant used as an array size, and a whole array passed to a
    // procedure, and each of these shows up in the tables below.
    fputs("ΠΡΟΓΡΑΜΜΑ Τ\nΣΤΑΘΕΡΕΣ\nΝ = 2\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: Α[Ν]\nΑΡΧΗ\nΓΡΑΨΕ 'α\tβ', Ν\nΚΑΛΕΣΕ Π(Α)\n"
          "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\nΔΙΑΔΙΚΑΣΙΑ Π(Β)\nΜΕΤΑΒΛΗΤΕΣ\nΑΚΕΡΑΙΕΣ: Β[2]\nΑΡΧΗ\nΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ",
          out);
    fclose(out);
  }
  // The file is removed before the comparison, so a failed expectation leaves nothing behind in
  // the temporary folder.
  const CliRun run = runCli("check --dump '" + file.string() + "'");
  fs::remove(file);
  EXPECT_EQ(run.output,
            "Δεν εντοπίστηκαν σφάλματα.\n"
            "\n# StrucTable1\nLine\tCmd\tp1\tp2\tp3\tp4\n"
            "1\tΠΡΟΓΡΑΜΜΑ\t Τ\t\t\t\n"
            "2\tΣΤΑΘΕΡΕΣ\t\t\t\t\n"
            "3\t=\t  Ν \t 2\t\t\n"
            "4\tΜΕΤΑΒΛΗΤΕΣ\t\t\t\t\n"
            "5\t  ΑΚΕΡΑΙΕΣ\t Α[Ν]\t\t\t\n"
            "6\tΑΡΧΗ\t\t\t\t\n"
            "7\t  ΓΡΑΨΕ\t 'α\\tβ', Ν\t\t\t\n"
            "8\t  ΚΑΛΕΣΕ\t Π(Α)\t\t\t\n"
            "9\tΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\t\t\t\t\n"
            "10\tΔΙΑΔΙΚΑΣΙΑ\t Π(Β)\t\t\t\n"
            "11\tΜΕΤΑΒΛΗΤΕΣ\t\t\t\t\n"
            "12\t  ΑΚΕΡΑΙΕΣ\t Β[2]\t\t\t\n"
            "13\tΑΡΧΗ\t\t\t\t\n"
            "14\tΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\t\t\t\t\n"
            "\n# StrucTable2\nRow\tLine\tCmd\tp1\tp2\tp3\tp4\tleap1\tleap2\tleap3\t(p3)\t(p4)\t(p1)\n"
            "1\t1\tΠΡΟΓΡΑΜΜΑ\t Τ\t\t\t\t\t\t\t\t\t\n"
            "2\t2\tΣΤΑΘΕΡΕΣ\t\t\t\t\t\t\t\t\t\t\n"
            "3\t3\t=\t  Ν \t 2\t\t\t\t\t\t\t\t\n"
            "4\t4\tΜΕΤΑΒΛΗΤΕΣ\t\t\t\t\t\t\t\t\t\t\n"
            "5\t5\t  ΑΚΕΡΑΙΕΣ\t Α[Ν]\t\t0\t\t\t\t\t\t\t\n"
            "6\t6\tΑΡΧΗ\t\t\t\t\t\t\t\t\t\t\n"
            "7\t7\t  ΓΡΑΨΕ\t 'α\\tβ'\t\t0\t\t\t\t\t\t\t\n"
            "8\t7\t  ΓΡΑΨΕ\t Ν\t\t7\t...\t\t\t\t\t\t\n"
            "9\t8\t  ΚΑΛΕΣΕ\t Π\t\t\t\t12\t\t\t\t\t\n"
            "10\t8\tΠ_ΠΑΡΑΜΕΤΡΟΣ\tΑ\t\t\t...\t\t\t\t\t\t\n"
            "11\t9\tΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\t\t\t\t\t\t\t\t\t\t\n"
            "12\t10\tΔΙΑΔΙΚΑΣΙΑ\t Π\t\t\t\t\t\t\t\t\t\n"
            "13\t10\tΤ_ΠΑΡΑΜΕΤΡΟΣ\tΒ\t\t\t...\t\t\t\t\t\t\n"
            "14\t11\tΜΕΤΑΒΛΗΤΕΣ\t\t\t\t\t\t\t\t\t\t\n"
            "15\t12\t  ΑΚΕΡΑΙΕΣ\t Β[2]\t\t0\t\t\t\t\t\t\t\n"
            "16\t13\tΑΡΧΗ\t\t\t\t\t\t\t\t\t\t\n"
            "17\t14\tΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ\t\t\t\t\t\t\t\t\t\t\n"
            "\n# SymTable1\nLine\tName\tType\tValue\tModule\tInfo\n"
            "1\tΤ\t\t\t*\tΠΡΟΓΡΑΜΜΑ\n"
            "3\tΝ\tΑΚΕΡΑΙΕΣ\t2\tΤ\tΣΤΑΘΕΡΑ\n"
            "5\tΑ[1]\tΑΚΕΡΑΙΕΣ\t\tΤ\t1\n"
            "5\tΑ[2]\tΑΚΕΡΑΙΕΣ\t\tΤ\t1\n"
            "10\tΠ\t\t\t*\tΔΙΑΔΙΚΑΣΙΑ\n"
            "12\tΒ[1]\tΑΚΕΡΑΙΕΣ\t\tΠ\t2\n"
            "12\tΒ[2]\tΑΚΕΡΑΙΕΣ\t\tΠ\t2\n"
            "\n# Modules\nFirstRow\tKind\tName\tResultType\tParamCount\tParams\n"
            "13\tΔΙΑΔΙΚΑΣΙΑ\tΠ\t\t1\tΒ: Μονοδιάστατος πίνακας 2 ΑΚΕΡΑΙΩΝ\n");
}

}  // namespace
