/*
 * Converts editor text to and from line lists, and writes editor lines, status and progress into
 * the session, telling its front end.
 */
#include "session.h"

namespace kyps {

Lines SplitLines(std::string_view text)
{
  Lines lines;
  Text current;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      // CR LF counts as one line end, while a lone CR or LF each end one: "a\r\rb" gives a, empty,
      // b.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  lines.push_back(std::move(current));  // as an editor, which always has a last line
  return lines;
}

Text JoinLines(const Lines& lines)
{
  Text out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

void ReplaceEditorLine(Session& s, int index, Text text)
{
  // at throws for a bad index before the front end is told anything.
  s.code.at(index) = std::move(text);
  s.ui->editorLineReplaced(index, s.code[index]);
}

void SetStatus(Session& s, const Text& text, int icon)
{
  s.statusText = text;
  s.statusIcon = icon;
  s.ui->statusTextChanged(text);
  s.ui->statusIconChanged(icon);
}

void SetProgress(Session& s, int percent, bool visible)
{
  s.progress = percent;
  s.ui->progressChanged(percent, visible);
}

}  // namespace kyps
