// Reading program files: the encodings and every kind of unusable file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/program_file.h"
#include "support/greek.h"

namespace kyps {
namespace {
using test::G;

// The bytes in cp pass through unchanged, and the same line given as a plain source literal is
// read as UTF-8 and must decode to those very bytes.
TEST(DecodeProgramBytes, ChoosesTheEncoding)
{
  const Text cp = G("ΓΡΑΨΕ 'Γειά'");
  EXPECT_EQ(DecodeProgramBytes(cp).text, cp);
  EXPECT_EQ(DecodeProgramBytes("ΓΡΑΨΕ 'Γειά'").text, cp);
  EXPECT_TRUE(DecodeProgramBytes("ΓΡΑΨΕ").wasUtf8);
  EXPECT_EQ(DecodeProgramBytes("\xEF\xBB\xBFx <-- 1").text, "x <-- 1");
  // Plain ASCII keeps its carriage return, so decoding leaves line endings as they are.
  EXPECT_EQ(DecodeProgramBytes("plain ascii\r\n").text, "plain ascii\r\n");
}

TEST(DecodeProgramBytes, RefusesBinaryAndUnrepresentableText)
{
  // The explicit length keeps the NUL inside the string, and that single byte is enough to refuse
  // the input as binary.
  EXPECT_EQ(DecodeProgramBytes(std::string("ab\0cd", 5)).problem, FileProblem::Binary);
  const ProgramFile f = DecodeProgramBytes("α <-- 1\nγράψε '☺'");
  EXPECT_EQ(f.problem, FileProblem::Unrepresentable);
  EXPECT_NE(f.message.find(G("Γραμμή 2, στήλη 8")), Text::npos);
}

TEST(ReadProgramFile, ReportsMissingFoldersAndLargeFiles)
{
  const auto dir = std::filesystem::temp_directory_path() / "kyps-program-file-test";
  std::filesystem::create_directories(dir);
  EXPECT_EQ(ReadProgramFile(dir / "none.psc").problem, FileProblem::Missing);
  EXPECT_EQ(ReadProgramFile(dir).problem, FileProblem::Directory);
  {
    std::ofstream big(dir / "big.psc", std::ios::binary);
    // Seeking to the limit and writing one byte makes a file exactly one byte too large; the inner
    // block closes the stream so the file is complete before it is read.
    big.seekp(static_cast<std::streamoff>(kMaxProgramFileBytes));
    big.put('x');
  }
  EXPECT_EQ(ReadProgramFile(dir / "big.psc").problem, FileProblem::TooLarge);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kyps
