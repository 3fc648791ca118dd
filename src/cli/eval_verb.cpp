#include "eval_verb.h"

#include <iostream>

#include "report/reporter.h"
#include "core/vocabulary.h"
#include "exit_codes.h"
#include "expr/parse_expr.h"
#include "page_text.h"

namespace kyps::cli {
namespace {

// Trace lines on standard error, as UTF-8.
class TraceToStderr : public FrontEnd {
 public:
  void traceLine(const Text& line) override { std::cerr << toUtf8(line) << '\n'; }
};

int usage()
{
  std::cerr << "Χρήση: kypselida eval [--trace] ΕΚΦΡΑΣΗ\n";
  return kUnusable;
}

}  // namespace

// Evaluates the expression as a watch expression is evaluated while no
// program runs, and prints «value<TAB>type» (the type in the singular), or
// the error as the check prints it.
int EvalVerb(std::span<const std::string> args)
{
  bool trace = false;
  const std::string* expression = nullptr;
  for (const std::string& a : args) {
    if (a == "--trace" && !trace) trace = true;
    else if (!expression) expression = &a;
    else return usage();
  }
  if (!expression) return usage();
  const DecodeResult decoded = fromUtf8(*expression);
  if (!decoded.validUtf8) {
    std::cerr << "kypselida eval: η έκφραση δεν είναι έγκυρο κείμενο UTF-8\n";
    return kUnusable;
  }
  for (const Unrepresentable& p : decoded.problems) {
    std::cerr << "kypselida eval: ο χαρακτήρας U+" << std::hex << std::uppercase << static_cast<unsigned>(p.codePoint)
              << std::dec << " (θέση " << p.column << ") δεν υπάρχει στην κωδικοσελίδα Windows-1253\n";
  }
  if (!decoded.problems.empty()) return kUnusable;

  TraceToStderr ui;
  Session s;
  s.ui = &ui;
  s.parse.traceFilter = trace ? 0 : -1;
  s.run.WatchEvaluation = true;
  RunCommand(s, [&] { ParseExpr(s, decoded.text, -1); });
  const ParseResult& r = s.parseResult;
  if (!r.message.empty()) {
    std::cout << PageToText(ErrorPage(0, r.message, r.detail, r.hint));
    return kProgramError;
  }
  std::cout << toUtf8(r.value) << '\t' << toUtf8(singular(r.typos)) << '\n';
  return kOk;
}

}  // namespace kyps::cli
