#pragma once
// kypselida run: a program run at full speed, its console on standard
// output, ΔΙΑΒΑΣΕ reading standard input or a data file.
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

#include "core/session.h"

namespace kyps::cli {

struct RunOptions {
  std::string program;
  std::string dataFile;     // --data: ΔΙΑΒΑΣΕ reads this data text
  int decimals = -1;        // --decimals: decimals of reals, -1 for the default
  bool separator = true;    // --no-separator turns it off
  std::int64_t maxTicks = -1;  // --max-ticks: the run is stopped after so many ticks
  bool stats = false;       // --stats: ticks, rows and time on standard error at the end
};

// The front end of a run in a terminal: the console's text on `out` as it
// grows, balloons and the message page on `err`.
class ConsoleWriter : public FrontEnd {
 public:
  ConsoleWriter(const Session& s, std::ostream& out, std::ostream& err) : s_(s), out_(out), err_(err) {}

  void messagePageWritten(const Text& html) override { page = html; }
  void consoleChanged() override;
  void inputAwaited(bool waiting) override;
  void balloonShown(BalloonPlace place, const Text& title, const Text& text, int icon) override;

  std::ostream& out() { return out_; }
  std::ostream& err() { return err_; }

  // While typed input is confirmed from a terminal, the terminal has shown
  // it already, with its line end: the console's copy is not written again.
  bool typedOnTerminal = false;
  Text page;  // the last message page

 private:
  const Session& s_;
  std::ostream& out_;
  std::ostream& err_;
  size_t written_ = 0;  // bytes of the console's text already written
  size_t dropped_ = 0;  // the console's droppedBytes when written_ was counted
  bool skipLineEnd_ = false;
};

// Runs the loaded program (s.code) to its end; the exit code.
// `inputIsTerminal`: the values read from `in` are typed by a person.
int RunProgram(Session& s, ConsoleWriter& ui, const RunOptions& options, std::istream& in, bool inputIsTerminal);

// Loads the program and the data file of the options; false, after saying
// why on standard error, when one cannot be used.
bool PrepareRun(Session& s, const RunOptions& options);

// kypselida run FILE [--data FILE] [--decimals N] [--no-separator] [--max-ticks N] [--stats]
int RunVerb(std::span<const std::string> args);

}  // namespace kyps::cli
