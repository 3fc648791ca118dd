/*
 * Implements the flowchart command by parsing the arguments, loading the program into a fresh
 * Session and running the same check as `check`. A PageCapture front end holds the message page
 * the check writes. A failing check prints that page as plain text on standard output and gives
 * kProgramError. A passing program has its chart built from the checked session and written as
 * SVG.
 */
#include "flowchart_verb.h"

#include <fstream>
#include <iostream>

#include "checker/check_command.h"
#include "exit_codes.h"
#include "flowchart/flowchart.h"
#include "flowchart/svg_writer.h"
#include "load_program.h"
#include "page_text.h"

namespace kyps::cli {
namespace {

// Front end that keeps only the latest message page; each new page replaces the one before.
class PageCapture : public FrontEnd {
 public:
  void messagePageWritten(const Text& html) override { page = html; }
  Text page;
};

int usage()
{
  std::cerr << "Χρήση: kypselida flowchart ΑΡΧΕΙΟ [-o ΕΙΚΟΝΑ.svg]\n";
  return kUnusable;
}

}  // namespace

// Checks the program as `check` does; a program that passes gets its chart
// written as SVG to the output file, or to standard output without -o.
int FlowchartVerb(std::span<const std::string> args)
{
  std::string path, output;
  // Each kind of argument is taken once. A second -o, a second path, a "-o" with nothing after it,
  // or any other "-" word ends with usage.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && output.empty() && i + 1 < args.size())
      output = args[++i];
    else if (path.empty() && !args[i].starts_with("-"))
      path = args[i];
    else
      return usage();
  }
  if (path.empty()) return usage();
  PageCapture capture;
  Session s;
  // The front end is attached before the check so that the check's message page reaches capture.
  s.ui = &capture;
  if (!LoadProgram(s, path)) return kUnusable;
  if (!Elegxos_Action(s)) {
    std::cout << PageToText(capture.page);
    return kProgramError;
  }
  // BuildFlowchart reads the session as the check left it, so it runs only after Elegxos_Action
  // has succeeded.
  const std::string svg = flowchart::WriteSvg(flowchart::BuildFlowchart(s).diagram);
  if (output.empty()) {
    std::cout << svg;
    return kOk;
  }
  std::ofstream file(output, std::ios::binary);
  // Both the write and the flush are tested, so a full disk that shows up only at flush time still
  // gives kUnusable.
  if (!(file << svg) || !file.flush()) {
    std::cerr << "kypselida: " << output << ": δεν ήταν δυνατή η εγγραφή του αρχείου\n";
    return kUnusable;
  }
  return kOk;
}

}  // namespace kyps::cli
