/*
 * Turns a message page written in HTML into terminal text. stripMarkup walks the page once: tags
 * become a line break, a blank or nothing through tagText, and known entities are decoded through
 * entityText. PageToText then trims each resulting line, drops blank lines and converts the rest
 * to UTF-8.
 */
#include "page_text.h"

#include <cctype>
#include <sstream>

#include "core/text/charclass.h"

namespace kyps {
namespace {

Text lowerAscii(std::string_view s)
{
  Text out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// What a tag stands for in plain text: a line break, a cell gap or nothing.
const char* tagText(std::string_view tag)
{
  // The name runs from the character after "<" up to a blank, tab, "/" or ">". Starting at 1 keeps
  // the leading slash of closing tags, so "/tr" stays "/tr", "br/" gives "br" and "td class=x"
  // gives "td".
  const Text name = lowerAscii(tag.substr(0, tag.find_first_of(" \t/>", 1)));
  // Both opening and closing p tags give a line break; the blank lines this can leave are dropped
  // later by PageToText.
  if (name == "br" || name == "hr" || name == "/tr" || name == "/p" || name == "p") return "\n";
  if (name == "/td") return " ";
  return "";
}

const char* entityText(std::string_view entity)
{
  if (entity == "lt") return "<";
  if (entity == "gt") return ">";
  if (entity == "amp") return "&";
  if (entity == "quot") return "\"";
  if (entity == "apos") return "'";
  if (entity == "nbsp") return " ";
  return nullptr;
}

Text stripMarkup(const Text& html)
{
  Text out;
  for (size_t i = 0; i < html.size();) {
    // As a browser reads it, "<" begins a tag only before a letter, "/" or "!":
    // the hint "(<--)" stays text.
    const char next = i + 1 < html.size() ? html[i + 1] : '\0';
    const bool tag = std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!';
    if (html[i] == '<' && tag) {
      const size_t end = html.find('>', i);
      // A tag with no closing ">" ends the text; nothing after it is kept.
      if (end == Text::npos) break;
      out += tagText(std::string_view(html).substr(i + 1, end - i - 1));
      i = end + 1;
    } else if (html[i] == '&') {
      const size_t end = html.find(';', i);
      // Without a ";", or for a name not listed (numeric forms included), only the "&" is copied
      // and the scan goes on after it. "&copy;" therefore comes out unchanged.
      const char* text = end == Text::npos ? nullptr : entityText(std::string_view(html).substr(i + 1, end - i - 1));
      out += text ? text : "&";
      i = text ? end + 1 : i + 1;
    } else {
      out += html[i++];
    }
  }
  return out;
}

}  // namespace

std::string PageToText(const Text& html)
{
  std::istringstream lines(stripMarkup(html));
  std::string result, line;
  // Trimming every line and skipping empty ones merges the runs of breaks that tags produce into
  // single line ends.
  while (std::getline(lines, line)) {
    const Text trimmed = Trim(line);
    if (!trimmed.empty()) result += toUtf8(trimmed) + "\n";
  }
  return result;
}

}  // namespace kyps
