/*
 * Tags the text with its source line and hands it to the UI.
 */
#include "trace.h"

namespace kyps {

void Trace(Session& s, std::string_view text)
{
  Text line = "[" + std::to_string(s.parse.currentLine) + "]";
  line += text;
  s.ui->traceLine(line);
}

}  // namespace kyps
