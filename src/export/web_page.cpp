/*
 * Turns program lines into an HTML page and can number its program lines afterwards. BuildWebPage
 * writes a fixed header and passes each line to PageWriter. PageWriter styles the line with
 * StyleLine and opens a new FONT element only when the look's tag text changes. finish() closes
 * the open elements. NumberPageLines works on the finished text by splitting it at CR LF.
 */
#include "export/web_page.h"

#include <cstdio>

#include "export/glossa_styler.h"

namespace kyps {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

Text hexColor(std::uint32_t rgb)
{
  char buffer[8];
  // The 24-bit mask plus "#" and six hex digits fit the 8-byte buffer with its terminator:
  // 0x0000FF gives "#0000FF".
  std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buffer;
}

Text tagOf(const Look& look)
{
  // Equal looks give equal tag text, and PageWriter compares this text to decide whether a new
  // element is needed.
  Text tag =
      "<FONT style=\"background-color: " + hexColor(look.background) + ";color:" + hexColor(look.color) + ";";
  if (look.bold && look.italic)
    tag += "font:bold,italic;";
  else if (look.bold)
    tag += "font:bold;";
  else if (look.italic)
    tag += "font:italic;";
  if (look.underline) tag += "text-decoration:'underline';";
  return tag + "\">";
}

// Markup characters of the program text shown as themselves; in an attribute
// the double quote too.
Text escaped(std::string_view text, bool attribute)
{
  Text out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        if (attribute) {
          out += "&quot;";
          break;
        }
        [[fallthrough]];
      default:
        out += c;
    }
  }
  return out;
}

class PageWriter {
 public:
  void line(std::string_view text)
  {
    for (const TokenRun& run : StyleLine(text)) this->run(text.substr(run.start, run.length), run.token);
    // The line end goes inside the open FONT element, which stays open for the next line.
    m_page += kLineEnd;
  }

  Text finish(const Text& header)
  {
    Text page = header + m_page;
    // m_lastTag is empty only when no run was ever written. Otherwise the last look's element is
    // still open and is closed before the font-family element, PRE, BODY and HTML.
    if (!m_lastTag.empty()) page += Text("</FONT>") + Text(kLineEnd);
    for (const char* closing : {"</FONT>", "</PRE>", "</BODY>", "</HTML>"})
      page += Text(closing) + Text(kLineEnd);
    return page;
  }

 private:
  void run(std::string_view text, TokenClass token)
  {
    const Text tag = tagOf(LookOf(token));
    // Runs of different classes with the same look share one element: a Number after a Symbol
    // keeps the default tag.
    if (tag != m_lastTag) {
      if (!m_lastTag.empty()) m_page += "</FONT>";
      m_page += tag;
      m_lastTag = tag;
    }
    if (token == TokenClass::WebAddress)
      m_page += "<a href=\"" + escaped(text, true) + "\">" + escaped(text, false) + "</a>";
    else
      m_page += escaped(text, false);
  }

  Text m_page;
  Text m_lastTag;
};

Lines splitAtLineEnds(std::string_view text)
{
  Lines lines;
  size_t from = 0;
  // Text after the last CR LF, possibly empty, is the final entry, so the result always has at
  // least one entry.
  for (size_t end; (end = text.find(kLineEnd, from)) != std::string_view::npos; from = end + kLineEnd.size())
    lines.emplace_back(text.substr(from, end - from));
  lines.emplace_back(text.substr(from));
  return lines;
}

}  // namespace

Text BuildWebPage(const Lines& program, const PageSettings& settings)
{
  const Text header = Text("<HTML>") + Text(kLineEnd) + "<BODY bgColor=" + hexColor(settings.background) +
                      " LINK=" + hexColor(settings.linkColor) + " VLINK=" + hexColor(settings.linkColor) +
                      " ALINK=" + hexColor(settings.linkColor) + ">" + Text(kLineEnd) + "<PRE>" +
                      Text(kLineEnd) + "<FONT style=\"font-family:" + escaped(settings.fontFamily, true) +
                      ", monospace;\">" + Text(kLineEnd);
  PageWriter writer;
  for (const Text& line : program) writer.line(line);
  return writer.finish(header);
}

Text NumberPageLines(std::string_view page)
{
  // The view: the page's lines and the empty line after its last line end.
  Lines view = splitAtLineEnds(page);
  const int n = static_cast<int>(view.size());
  if (n <= 10) return Text(page);
  // Entries 0 to 3 are the header's four lines, so i - 3 numbers program lines from 1. The last
  // six entries stay unnumbered; with a look still open at the end, these are the five closing
  // lines and the final empty entry.
  for (int i = 4; i <= n - 7; ++i) {
    const int number = i - 3;
    // Numbers are right-aligned in three places: 42 gives " 42.  ".
    const char* pad = number < 10 ? "  " : number < 100 ? " " : "";
    Text numbered = "<FONT style=\"background-color: #FFFFFF;color:#000000;font:bold;\">" + Text(pad) +
                    std::to_string(number) + ".  </FONT>" + view[i];
    if (view[i].find("text-decoration:'underline'") != Text::npos) numbered += "</FONT>";
    view[i] = std::move(numbered);
  }
  Text out;
  for (int i = 0; i < n; ++i) {
    out += view[i];
    // CR LF goes only between entries, so the final empty entry restores the page's closing CR LF.
    if (i + 1 < n) out += kLineEnd;
  }
  return out;
}

}  // namespace kyps
