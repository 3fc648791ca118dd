/*
 * Runs the check on one program file and prints the page that the check writes to the message
 * pane. The page goes out as plain text, or as raw HTML with --html, followed by the checker's
 * tables when --dump is given.
 */
#include "check_verb.h"

#include <iostream>

#include "checker/check_command.h"
#include "dump_tables.h"
#include "exit_codes.h"
#include "load_program.h"
#include "page_text.h"

namespace kyps::cli {
namespace {

// Keeps the last page the engine wrote to the message pane.
class PageCapture : public FrontEnd {
 public:
  void messagePageWritten(const Text& html) override { page = html; }
  Text page;
};

}  // namespace

int CheckVerb(std::span<const std::string> args)
{
  bool html = false, dump = false;
  std::string path;
  for (const std::string& a : args) {
    if (a == "--html") html = true;
    else if (a == "--dump") dump = true;
    else if (path.empty() && !a.starts_with("--")) path = a;
    else {
      std::cerr << "kypselida check: άγνωστη επιλογή «" << a << "»\n";
      return kUnusable;
    }
  }
  if (path.empty()) {
    std::cerr << "Χρήση: kypselida check ΑΡΧΕΙΟ [--html] [--dump]\n";
    return kUnusable;
  }
  PageCapture capture;
  Session s;
  s.ui = &capture;
  if (!LoadProgram(s, path)) return kUnusable;
  const bool passed = Elegxos_Action(s);
  // The captured page is empty when the check writes no page.
  std::cout << (html ? toUtf8(capture.page) + "\n" : PageToText(capture.page));
  if (dump) std::cout << '\n' << DumpTables(s);
  return passed ? kOk : kProgramError;
}

}  // namespace kyps::cli
