#include "html_verb.h"

#include <fstream>
#include <iostream>

#include "exit_codes.h"
#include "export/web_page.h"
#include "load_program.h"

namespace kyps::cli {
namespace {

int usage()
{
  std::cerr << "Χρήση: kypselida html ΑΡΧΕΙΟ [-o ΣΕΛΙΔΑ.html] [--line-numbers]\n";
  return kUnusable;
}

// A file starts with the byte-order mark, so that browsers read its UTF-8 as such.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The program's web page as the desktop program exports it, in UTF-8.
int HtmlVerb(std::span<const std::string> args)
{
  std::string path, output;
  bool numbered = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && output.empty() && i + 1 < args.size())
      output = args[++i];
    else if (args[i] == "--line-numbers")
      numbered = true;
    else if (path.empty() && !args[i].starts_with("-"))
      path = args[i];
    else
      return usage();
  }
  if (path.empty()) return usage();
  Session s;
  if (!LoadProgram(s, path)) return kUnusable;
  const Text page = BuildWebPage(s.code);
  const std::string html = toUtf8(numbered ? NumberPageLines(page) : page);
  if (output.empty()) {
    std::cout << html;
    return kOk;
  }
  std::ofstream file(output, std::ios::binary);
  if (!(file << kByteOrderMark << html) || !file.flush()) {
    std::cerr << "kypselida: " << output << ": δεν ήταν δυνατή η εγγραφή του αρχείου\n";
    return kUnusable;
  }
  return kOk;
}

}  // namespace kyps::cli
