#include "trace_verb.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "exit_codes.h"
#include "inspect/review_file.h"
#include "inspect/review_page.h"
#include "inspect/trace_text.h"
#include "run_verb.h"

namespace kyps::cli {
namespace {

int usage()
{
  std::cerr << "Χρήση: kypselida trace ΑΡΧΕΙΟ [--data ΑΡΧΕΙΟ] [-o ΣΕΛΙΔΑ.html]\n";
  return kUnusable;
}

bool parseOptions(std::span<const std::string> args, RunOptions& o, std::string& output)
{
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--data" && hasValue && o.dataFile.empty())
      o.dataFile = args[++i];
    else if (a == "-o" && hasValue && output.empty())
      output = args[++i];
    else if (o.program.empty() && !a.starts_with("-"))
      o.program = a;
    else {
      std::cerr << "kypselida trace: λάθος επιλογή «" << a << "»\n";
      return false;
    }
  }
  return !o.program.empty();
}

bool writePage(const Session& s, const std::string& output)
{
  const ReviewPage page = CreatePT(s);
  if (page.tooLarge) {
    std::cerr << "kypselida trace: " << toUtf8(ReviewTooLargeText()) << '\n';
    return false;
  }
  std::ofstream file(output, std::ios::binary);
  file << ReviewFileBytes(page.html);
  file.close();
  if (!file) {
    std::cerr << "kypselida trace: " << output << ": το αρχείο δεν γράφτηκε\n";
    return false;
  }
  return true;
}

}  // namespace

// The run's console goes to standard output when the page goes to a file,
// otherwise to standard error, so that standard output holds the tables
// alone. A run that stops with an error still has its trace up to there.
int TraceVerb(std::span<const std::string> args)
{
  RunOptions o;
  std::string output;
  if (!parseOptions(args, o, output)) return usage();
  Session s;
  if (!PrepareRun(s, o)) return kUnusable;
  ConsoleWriter ui(s, output.empty() ? std::cerr : std::cout, std::cerr);
  const int code = RunProgram(s, ui, o, std::cin, isatty(STDIN_FILENO) != 0);
  if (s.trace.empty()) return code;
  if (!output.empty()) return writePage(s, output) ? code : kUnusable;
  std::cout << toUtf8(TraceTablesText(s));
  return code;
}

}  // namespace kyps::cli
