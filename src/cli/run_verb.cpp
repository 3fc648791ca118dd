/*
 * Implements the run verb. parseOptions fills RunOptions, and PrepareRun loads the program and an
 * optional data text. RunProgram starts execution and hands control to runLoop, which alternates
 * between feeding standard input lines to a waiting ΔΙΑΒΑΣΕ and executing stretches of ticks.
 * ConsoleWriter is the session's front end: each console change writes the newly grown part of the
 * console text to the output. Lost output is checked between stretches.
 */
#include "run_verb.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>

#include "core/program_file.h"
#include "core/text/charclass.h"
#include "exit_codes.h"
#include "interp/console.h"
#include "interp/exec_state.h"
#include "interp/input.h"
#include "interp/run_control.h"
#include "load_program.h"
#include "output_check.h"
#include "page_text.h"
#include "report/reporter.h"

namespace kyps::cli {

// written_ is a byte position in s.console.text. When the console drops bytes from its front, the
// position moves back by the new drop: written_ 100 with 30 more bytes dropped becomes 70, the
// same place in the shorter text.
void ConsoleWriter::consoleChanged()
{
  const Text& text = s_.console.text;
  // Lines the console let go had been written: positions move back by them.
  if (s_.console.droppedBytes >= dropped_) {
    const size_t gone = s_.console.droppedBytes - dropped_;
    written_ = gone > written_ ? 0 : written_ - gone;
  }
  dropped_ = s_.console.droppedBytes;
  // While a value typed on a terminal is being confirmed and the console waits again, all text so
  // far counts as written without being printed.
  if (typedOnTerminal && s_.console.WaitingForInput) written_ = text.size();
  // The line end right after a terminal-typed value was already shown by the terminal, so only
  // that one "\n" is skipped.
  if (skipLineEnd_ && written_ < text.size() && text[written_] == '\n') {
    ++written_;
    skipLineEnd_ = false;
  }
  // A console text shorter than written_ (cut back) only lowers the position; bytes already sent
  // cannot be taken back.
  if (written_ > text.size()) written_ = text.size();  // cut back: what was written stays
  if (written_ == text.size()) return;
  out_ << toUtf8(std::string_view(text).substr(written_));
  // A failure is only recorded here; runLoop stops the run when it sees it.
  OutputIntact(out_);
  written_ = text.size();
}

void ConsoleWriter::inputAwaited(bool waiting)
{
  // The flush makes a prompt visible before runLoop blocks on reading input.
  if (waiting)
    OutputIntact(out_.flush());
  else if (typedOnTerminal)
    skipLineEnd_ = true;
}

void ConsoleWriter::balloonShown(BalloonPlace, const Text& title, const Text& text, int)
{
  err_ << toUtf8(title) << '\n' << toUtf8(text) << std::endl;
}

namespace {

int usage()
{
  std::cerr << "Χρήση: kypselida run ΑΡΧΕΙΟ [--data ΑΡΧΕΙΟ] [--decimals N] [--no-separator] [--max-ticks N]"
               " [--stats]\n";
  return kUnusable;
}

// Accepts only a whole decimal text with no sign of trouble: "12x", an overflowing value and
// negative numbers are refused.
bool readNumber(const std::string& text, std::int64_t& out)
{
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

bool parseOptions(std::span<const std::string> args, RunOptions& o)
{
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    std::int64_t n = 0;
    // The ++i inside a condition consumes the value even when it is refused. "--decimals 16" or
    // "--max-ticks -1" then falls through to the error branch, which names the option. A repeated
    // --data keeps the last file.
    if (a == "--data" && hasValue)
      o.dataFile = args[++i];
    else if (a == "--decimals" && hasValue && readNumber(args[++i], n) && n <= 15)
      o.decimals = static_cast<int>(n);
    else if (a == "--max-ticks" && hasValue && readNumber(args[++i], n))
      o.maxTicks = n;
    else if (a == "--no-separator")
      o.separator = false;
    else if (a == "--stats")
      o.stats = true;
    else if (o.program.empty() && !a.starts_with("--"))
      o.program = a;
    else {
      std::cerr << "kypselida run: λάθος επιλογή «" << a << "»\n";
      return false;
    }
  }
  // A missing program file name makes RunVerb print usage.
  return !o.program.empty();
}

// A line of standard input as an engine text; nothing (after saying why)
// when it holds a character the code page lacks.
std::optional<Text> inputLine(std::string line, std::ostream& err)
{
  // A CR is removed so that input with Windows line ends does not carry it into the value.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!isValidUtf8(line)) return line;  // taken as Windows-1253 bytes
  const DecodeResult d = fromUtf8(line);
  // Only the first character that cannot be encoded is named. The nullopt makes runLoop read
  // another line while ΔΙΑΒΑΣΕ still waits.
  if (d.problems.empty()) return d.text;
  err << "Ο χαρακτήρας U+" << std::hex << std::uppercase
      << static_cast<unsigned>(d.problems.front().codePoint) << std::dec
      << " δεν υπάρχει στην κωδικοσελίδα Windows-1253· δώστε την τιμή ξανά.\n";
  return std::nullopt;
}

int inputEnded(const Session& s, std::ostream& err)
{
  // CurrentRow indexes StrucTable2 to find the waiting statement. Its Line and its trimmed p1 text
  // are named in the message.
  const StrucRow2& row = s.StrucTable2[s.run.CurrentRow];
  err << toUtf8(CP("Η είσοδος τελείωσε ενώ η ΔΙΑΒΑΣΕ της γραμμής ")) << row.Line
      << toUtf8(CP(" περίμενε τιμή για τη μεταβλητή ")) << toUtf8(Trim(row.p1)) << ".\n";
  return kInputEnded;
}

void printStats(Session& s, std::ostream& err, std::chrono::steady_clock::duration elapsed)
{
  const ExecState& e = Exec(s);
  const double seconds = std::chrono::duration<double>(elapsed).count();
  char line[160];
  // When no time was measured, rows/s is printed as 0 instead of dividing by zero.
  std::snprintf(line, sizeof line, "ticks %lld rows %lld seconds %.3f rows/s %.0f\n",
                static_cast<long long>(e.ticks), static_cast<long long>(e.executedRows), seconds,
                seconds > 0 ? static_cast<double>(e.executedRows) / seconds : 0.0);
  err << line;
}

int runLoop(Session& s, ConsoleWriter& ui, const RunOptions& o, std::istream& in, bool inputIsTerminal)
{
  while (s.run.ExecActive) {
    if (s.console.WaitingForInput) {
      std::string line;
      // The end of standard input while a value is awaited ends the run with kInputEnded.
      if (!std::getline(in, line)) return inputEnded(s, ui.err());
      const auto value = inputLine(std::move(line), ui.err());
      if (!value) continue;
      // The flag is raised only around ConfirmInput, so only console changes caused by the
      // confirmation are treated as already echoed.
      ui.typedOnTerminal = inputIsTerminal;
      ConfirmInput(s, *value);
      ui.typedOnTerminal = false;
      continue;
    }
    // The limit is tested before each stretch, so "--max-ticks 0" stops before any tick runs.
    if (o.maxTicks >= 0 && Exec(s).ticks >= o.maxTicks) {
      Termatismos_Action(s);
      ui.err() << toUtf8(CP("Η εκτέλεση τερματίστηκε από το χρήστη.")) << '\n';
      return kStopped;
    }
    // When the timer is off, the loop ends and NoError decides between kOk and kProgramError.
    if (!s.run.TimerOn) break;
    if (!OutputIntact(ui.out())) {  // nobody sees the rest: the run stops
      Termatismos_Action(s);
      return kUnusable;
    }
    // The output's state is looked at between stretches of ticks.
    constexpr std::int64_t kStretch = 4096;
    // With --max-ticks 10000 and 8192 ticks done, left is 1808 and the last stretch ends exactly
    // at the limit. Without a limit, every stretch is 4096 ticks.
    const std::int64_t left = o.maxTicks >= 0 ? o.maxTicks - Exec(s).ticks : kStretch;
    ExecTimerTicks(s, static_cast<int>(std::min(left, kStretch)), std::numeric_limits<int>::max());
  }
  return NoError(s) ? kOk : kProgramError;
}

}  // namespace

int RunProgram(Session& s, ConsoleWriter& ui, const RunOptions& o, std::istream& in, bool inputIsTerminal)
{
  s.ui = &ui;
  // -1 keeps the session's default number of decimals.
  if (o.decimals >= 0) SetRealDecimals(s, o.decimals);
  s.console.SeparateItems = o.separator;
  const auto started = std::chrono::steady_clock::now();
  Ektelesi_Action(s);
  // When Ektelesi_Action does not leave the run active, the result is kProgramError and the loop
  // is skipped.
  const int code = s.run.ExecActive ? runLoop(s, ui, o, in, inputIsTerminal) : kProgramError;
  ui.out().flush();
  // The message page is printed only for program errors, as plain text on standard error.
  if (code == kProgramError) ui.err() << PageToText(ui.page);
  if (o.stats) printStats(s, ui.err(), std::chrono::steady_clock::now() - started);
  return code;
}

bool PrepareRun(Session& s, const RunOptions& o)
{
  if (!LoadProgram(s, o.program)) return false;
  if (o.dataFile.empty()) return true;
  const ProgramFile data = ReadProgramFile(o.dataFile);
  if (data.problem != FileProblem::None) {
    std::cerr << "kypselida: " << o.dataFile << ": " << toUtf8(data.message) << '\n';
    return false;
  }
  s.dataText = data.text;
  // DataOption is set together with dataText, so ΔΙΑΒΑΣΕ reads the data file's values.
  s.run.DataOption = true;
  return true;
}

int RunVerb(std::span<const std::string> args)
{
  RunOptions o;
  if (!parseOptions(args, o)) return usage();
  Session s;
  if (!PrepareRun(s, o)) return kUnusable;
  ConsoleWriter ui(s, std::cout, std::cerr);
  // Whether standard input is a terminal decides if confirmed values count as already echoed.
  return RunProgram(s, ui, o, std::cin, isatty(STDIN_FILENO) != 0);
}

}  // namespace kyps::cli
