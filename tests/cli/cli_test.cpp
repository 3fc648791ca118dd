// The command-line tool as a teacher's script uses it: output and exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Status stays -1 unless the command exited normally, so a run ended by a signal matches none of
// the exit codes the tests expect.
struct Result {
  std::string out;
  int status = -1;
};

// A shell command's standard output and exit status.
Result runShell(const std::string& command)
{
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  // Appending exactly n bytes per chunk keeps NUL bytes intact, and also UTF-8 characters that are
  // split between two 4096-byte chunks.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
  // pclose returns a wait status, not the exit code, so WEXITSTATUS is read only after WIFEXITED
  // confirms a normal exit.
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

Result runCli(const std::string& args)
{
  // The arguments reach the shell unquoted, so callers quote words with shellWord; the trailing
  // 2>&1 merges the tool's messages into the captured text, so either stream can satisfy a check.
  return runShell(std::string(KYPS_CLI) + " " + args + " 2>&1");
}

// Gives each test its own temporary folder, which SetUp creates and TearDown removes with
// everything written into it.
class CliFiles : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string write(const std::string& name, const std::string& bytes)
  {
    // Binary mode writes CRLF ends and byte-order-mark bytes unchanged; the temporary stream is
    // closed at the end of this statement, before the tool is started on the returned path.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
  // One folder per test: ctest runs tests side by side, and TearDown removes it.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("kyps-cli-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

constexpr const char* kSkeletonUtf8 = "ΠΡΟΓΡΑΜΜΑ Α\r\nΑΡΧΗ\r\n  ΓΡΑΨΕ 'Γειά'\r\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n";

TEST_F(CliFiles, CorrectProgramInEitherEncoding)
{
  const std::string sample = std::string(KYPS_SOURCE_DIR) + "/resources/samples/hello.psc";
  // A shipped sample, the skeleton in plain UTF-8, and the skeleton after the UTF-8 byte-order
  // mark must each pass with status 0 and the same single message.
  for (const std::string& file : {sample, write("utf8.psc", kSkeletonUtf8),
                                  write("bom.psc", std::string("\xEF\xBB\xBF") + kSkeletonUtf8)}) {
    const Result r = runCli("check " + file);
    EXPECT_EQ(r.status, 0) << file;
    EXPECT_EQ(r.out, "Δεν εντοπίστηκαν σφάλματα.\n") << file;
  }
}

TEST_F(CliFiles, UnusableFilesExitWithTwo)
{
  // A missing path, a folder, a file of NUL and control bytes, and a file with a character outside
  // the code page; each must exit 2 with a message that names the path.
  const std::string cases[] = {(dir / "missing.psc").string(), dir.string(),
                               write("binary.psc", std::string("AB\0\x01", 4)),
                               write("emoji.psc", "ΓΡΑΨΕ '☺'\n")};
  for (const std::string& file : cases) {
    const Result r = runCli("check " + file);
    EXPECT_EQ(r.status, 2) << file;
    EXPECT_NE(r.out.find(file), std::string::npos) << r.out;
  }
}

TEST(Cli, HelpVersionAndUsage)
{
  EXPECT_EQ(runCli("--help").status, 0);
  EXPECT_NE(runCli("--help").out.find("check"), std::string::npos);
  EXPECT_EQ(runCli("--version").status, 0);
  EXPECT_EQ(runCli("frobnicate").status, 2);
  EXPECT_EQ(runCli("check").status, 2);
}

// A shell word holding the text as it is.
std::string shellWord(const std::string& text)
{
  // Wraps the text in single quotes and turns each quote inside it into '\'' (close, escaped
  // quote, reopen); for example 'a' + 1 becomes ''\''a'\'' + 1', which the shell passes as one
  // argument.
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

TEST(Cli, EvalPrintsValueAndTypeOrTheError)
{
  // Each pair is an expression and its exact output: the value, a tab, then the type. -7 MOD 2
  // gives -1, so the remainder keeps the sign of the dividend. ΑΛΗΘΗΣ Η ΨΕΥΔΗΣ ΚΑΙ ΨΕΥΔΗΣ gives
  // ΑΛΗΘΗΣ because ΚΑΙ binds tighter than Η; grouped the other way it would be ΨΕΥΔΗΣ. ΟΧΙ 3 > 2
  // gives ΨΕΥΔΗΣ, so ΟΧΙ applies to the whole comparison. An empty expression prints only the tab.
  const std::pair<const char*, const char*> values[] = {
      {"7/2", "3.5\tΠΡΑΓΜΑΤΙΚΗ\n"},
      {"-7 MOD 2", "-1\tΑΚΕΡΑΙΑ\n"},
      {"'ab' + 'c'", "'abc'\tΧΑΡΑΚΤΗΡΕΣ\n"},
      {"ΟΧΙ αληθής", "ΨΕΥΔΗΣ\tΛΟΓΙΚΗ\n"},
      {"ΑΛΗΘΗΣ Η ΨΕΥΔΗΣ ΚΑΙ ΨΕΥΔΗΣ", "ΑΛΗΘΗΣ\tΛΟΓΙΚΗ\n"},
      {"ΟΧΙ 3 > 2", "ΨΕΥΔΗΣ\tΛΟΓΙΚΗ\n"},
      {"", "\t\n"},
  };
  for (auto [expression, out] : values) {
    const Result r = runCli("eval " + shellWord(expression));
    EXPECT_EQ(r.status, 0) << expression;
    EXPECT_EQ(r.out, out) << expression;
  }
  // An expression error exits 1 and prints the message, then the offending operand with its type;
  // rfind from position 0 only tests that the output starts this way, so later lines are free.
  const Result error = runCli("eval " + shellWord("'a' + 1"));
  EXPECT_EQ(error.status, 1);
  EXPECT_EQ(
      error.out.rfind("Δεν είναι δυνατή η πρόσθεση ανάμεσα σε διαφορετικούς τύπους.\n'a' : ΧΑΡΑΚΤΗΡΕΣ", 0),
      0u)
      << error.out;
  // Wrong argument counts and a character outside the code page are usage failures with status 2,
  // not expression errors with status 1.
  EXPECT_EQ(runCli("eval").status, 2);
  EXPECT_EQ(runCli("eval 1 2").status, 2);
  EXPECT_EQ(runCli("eval " + shellWord("1 ☺ 2")).status, 2);  // not in the code page
}

TEST(Cli, EvalTrace)
{
  const Result r = runCli("eval --trace 1+2");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("[0] parsing \"1+2\" @ pos -1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("3\tΑΚΕΡΑΙΑ"), std::string::npos) << r.out;
}

TEST_F(CliFiles, FlowchartWritesTheChartOfAProgramThatPasses)
{
  const std::string program = write("ok.psc", kSkeletonUtf8), picture = (dir / "chart.svg").string();
  const Result r = runCli("flowchart " + program + " -o " + picture);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "");
  std::ifstream in(picture, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("id=\"blockofline_3\""), std::string::npos);
  EXPECT_NE(svg.find(">ΓΡΑΨΕ<"), std::string::npos);
  EXPECT_EQ(runCli("flowchart " + program).out, svg);  // without -o, on standard output
}

TEST_F(CliFiles, FlowchartOfAProgramWithAnErrorPrintsTheError)
{
  const std::string picture = (dir / "chart.svg").string();
  const Result r =
      runCli("flowchart " + write("bad.psc", "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\n  ΑΝ 1 > 0 ΤΟΤΕ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n") +
             " -o " + picture);
  EXPECT_EQ(r.status, 1);
  // A program that fails the check prints exactly what check prints for it, exits 1, and leaves no
  // chart file behind.
  EXPECT_EQ(r.out, runCli("check " + (dir / "bad.psc").string()).out);
  EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST_F(CliFiles, FlowchartUnusableFilesAndArguments)
{
  const std::string program = write("ok.psc", kSkeletonUtf8);
  // Each of these is refused with status 2: a missing program, an output path inside folders that
  // do not exist, no program at all, -o without a name, and an unknown option.
  EXPECT_EQ(runCli("flowchart " + (dir / "missing.psc").string()).status, 2);
  EXPECT_EQ(runCli("flowchart " + program + " -o " + (dir / "no" / "such" / "folder.svg").string()).status,
            2);
  EXPECT_EQ(runCli("flowchart").status, 2);
  EXPECT_EQ(runCli("flowchart " + program + " -o").status, 2);
  EXPECT_EQ(runCli("flowchart " + program + " --frobnicate").status, 2);
}

TEST_F(CliFiles, HtmlOptionPrintsThePage)
{
  const Result r = runCli("check --html " + write("ok.psc", kSkeletonUtf8));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("<body>", 0), 0u) << r.out;
}

// kypselida run: the console on standard output, messages on standard
// error, standard input for ΔΙΑΒΑΣΕ.
struct RunResult {
  std::string out, err;
  int status = -1;
};

class CliRun : public CliFiles {
 protected:
  // Standard input comes from a file written first; it is empty unless input is given, so a
  // ΔΙΑΒΑΣΕ meets end of input. Standard error goes to a file that is read back after pclose, once
  // the tool has exited; each call overwrites both files.
  RunResult run(const std::string& args, const std::string& input = "")
  {
    const std::string in = write("stdin.txt", input), err = (dir / "stderr.txt").string();
    RunResult r;
    FILE* pipe = popen((std::string(KYPS_CLI) + " run " + args + " <" + in + " 2>" + err).c_str(), "r");
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(err, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(errors), {});
    return r;
  }
};

TEST_F(CliRun, TheConsoleGoesToStandardOutput)
{
  const RunResult r =
      run(write("ok.psc", "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\n  ΓΡΑΨΕ 'Γειά', 7 / 2\n  ΓΡΑΨΕ_ 'α'\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"));
  EXPECT_EQ(r.status, 0);
  // ΓΡΑΨΕ separates its items with spaces, ends with a space and a newline, and shows 7 / 2 with
  // two decimals as 3.50; ΓΡΑΨΕ_ keeps the trailing space but adds no newline.
  EXPECT_EQ(r.out, "Γειά 3.50 \nα ");
  EXPECT_EQ(r.err, "");
  const RunResult options =
      run("--decimals 0 --no-separator " +
          write("ok2.psc", "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\n  ΓΡΑΨΕ 'x', 7 / 2\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"));
  // --decimals 0 rounds 3.5 to 4 and --no-separator drops the spaces, which gives x4.
  EXPECT_EQ(options.out, "x4\n");
}

TEST_F(CliRun, ExitCodesSayHowTheRunEnded)
{
  const RunResult error = run(write("error.psc",
                                    "ΠΡΟΓΡΑΜΜΑ Α\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: μ\nΑΡΧΗ\n  μ <-- 0\n"
                                    "  ΓΡΑΨΕ 1\n  ΓΡΑΨΕ 1 / μ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"));
  EXPECT_EQ(error.status, 1);
  EXPECT_EQ(error.out, "1 \n");
  EXPECT_EQ(error.err, "Γραμμή 7 • Ο παρονομαστής της διαίρεσης είναι ίσος με μηδέν.\n");
  const RunResult check = run(write("check.psc", "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\n  ΑΝ 1 > 2 ΤΟΤΕ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"));
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out, "");
  EXPECT_EQ(check.err.rfind("Γραμμή 3", 0), 0u) << check.err;
  const RunResult endless =
      run("--max-ticks 50 " + write("endless.psc",
                                    "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\n  ΟΣΟ ΑΛΗΘΗΣ ΕΠΑΝΑΛΑΒΕ\n"
                                    "    ΓΡΑΨΕ_ 1\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n"));
  // Reaching the tick limit exits 4 with the stop message; each pass of the loop writes 1 and a
  // space, which is two bytes.
  EXPECT_EQ(endless.status, 4);
  EXPECT_EQ(endless.out.size(), 2u * 16);  // 16 passes of three ticks after the first two
  EXPECT_EQ(endless.err, "Η εκτέλεση τερματίστηκε από το χρήστη.\n");
  for (const std::string& args :
       {(dir / "missing.psc").string(),
        "--data " + (dir / "missing.txt").string() + " " + write("ok.psc", kSkeletonUtf8),
        "--decimals 16 " + write("ok.psc", kSkeletonUtf8), std::string("--bogus x.psc")})
    EXPECT_EQ(run(args).status, 2) << args;
}

// Values read from a pipe stand in the console as they were typed, so that
// the output is the console's text.
TEST_F(CliRun, InputReadFromAPipeIsEchoed)
{
  const std::string program =
      write("read.psc",
            "ΠΡΟΓΡΑΜΜΑ Διπλάσιο\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: α\nΑΡΧΗ\n  ΓΡΑΨΕ_ 'α;'\n  ΔΙΑΒΑΣΕ α\n"
            "  ΓΡΑΨΕ 2 * α\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n");
  // The x is rejected with a type message on standard error and the ΔΙΑΒΑΣΕ waits again; then 21
  // is accepted, echoed after the prompt, and doubled to 42.
  const RunResult r = run(program, "x\n21\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "α; 21\n42 \n");
  EXPECT_EQ(
      r.err,
      "Λάθος τύπος δεδομένων\nγια τη μεταβλητή \"α\"\n\nΑναμενόταν : ΑΚΕΡΑΙΑ τιμή\nΔόθηκαν : ΧΑΡΑΚΤΗΡΕΣ\n");
  const RunResult ended = run(program, "");
  EXPECT_EQ(ended.status, 3);
  EXPECT_EQ(ended.err, "Η είσοδος τελείωσε ενώ η ΔΙΑΒΑΣΕ της γραμμής 6 περίμενε τιμή για τη μεταβλητή α.\n");
  // With --data the value comes from the file, with the spaces around 17 trimmed, in place of the
  // empty standard input.
  const RunResult data = run("--data " + write("data.txt", "  17 \n") + " " + program);
  EXPECT_EQ(data.out, "α; 17\n34 \n");
}

// Output that does not reach its place is an error with a reason, not a
// success; a reader that closed its pipe (as `| head` does) gets no message.
TEST_F(CliRun, LostOutputIsReportedWithTwo)
{
  const std::string ok = write("ok.psc", kSkeletonUtf8);
  const std::string endless = write("endless.psc",
                                    "ΠΡΟΓΡΑΜΜΑ Α\nΑΡΧΗ\n  ΟΣΟ ΑΛΗΘΗΣ ΕΠΑΝΑΛΑΒΕ\n"
                                    "    ΓΡΑΨΕ 'γραμμή'\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n");
  const std::string cli = KYPS_CLI;
  // In "2>&1 >/dev/full" the order matters: standard error is first joined to the captured pipe,
  // then standard output alone goes to a device where every write fails for lack of space, so the
  // message is captured; ">&-" closes standard output instead.
  const struct {
    std::string command, message;
  } cases[] = {
      {cli + " run " + ok + " 2>&1 >/dev/full", "δεν υπάρχει χώρος στο δίσκο"},
      {cli + " run --max-ticks 100000000 " + endless + " 2>&1 >/dev/full", "δεν υπάρχει χώρος στο δίσκο"},
      {cli + " check " + ok + " 2>&1 >/dev/full", "δεν υπάρχει χώρος στο δίσκο"},
      {cli + " flowchart " + ok + " 2>&1 >/dev/full", "δεν υπάρχει χώρος στο δίσκο"},
      {cli + " eval 1+2 2>&1 >/dev/full", "δεν υπάρχει χώρος στο δίσκο"},
      {cli + " run " + ok + " 2>&1 >&-", "η έξοδος είναι κλειστή"},
      {cli + " flowchart " + ok + " -o /dev/full 2>&1", "δεν ήταν δυνατή η εγγραφή του αρχείου"},
  };
  for (const auto& c : cases) {
    const Result r = runShell(c.command);
    EXPECT_EQ(r.status, 2) << c.command;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << "\n" << r.out;
  }
  // With SIGPIPE ignored the write fails with EPIPE: quiet, and the endless run stops.
  for (const std::string trap : {"", "trap '' PIPE; "}) {
    // Descriptor 3 is the outer standard output, and it receives the tool's messages and the
    // echoed exit status. The console goes through head, which reads 7 bytes and then closes the
    // pipe. With trap '' PIPE, the tool starts with SIGPIPE ignored.
    const Result head = runShell("{ " + trap + "{ " + cli + " run --max-ticks 100000000 " + endless +
                                 " 2>&3; echo \"status $?\" >&3; } | head -c 7 >/dev/null; } 3>&1");
    // The output must begin with the status line, so in neither case did the tool print a message
    // about the closed pipe.
    EXPECT_EQ(head.out.rfind("status ", 0), 0u) << trap << head.out;  // nothing before it
  }
}

}  // namespace
