/*
 * Holds the HTML pieces that message pages are assembled from. Each fixed piece is a
 * function-local static, built on first use and returned by reference. KeywordFont opens bold,
 * while CodeFont and TextFont each begin with "</b>", so switching back to prose or code after a
 * keyword ends the bold. CodeName, KeywordName and KeywordText escape the text they wrap;
 * CompareTable does not.
 */
#include "markup.h"

namespace kyps {

const Text& CodeFont()
{
  static const Text t = R"(<FONT size="2" style="font-family:Courier New;" color="#000000"></b>)";
  return t;
}

const Text& KeywordFont()
{
  static const Text t = R"(<FONT size="2" style="font-family:Courier New;" color="#000080"><b>)";
  return t;
}

const Text& TextFont()
{
  static const Text t = R"(<FONT size="2" style="font-family:Verdana;" color="#000000"></b>)";
  return t;
}

const Text& CompareTableStart()
{
  // The first cell of a compare row, right-aligned, holds the label.
  static const Text t =
      R"(<table border="0"><tr><td><FONT size="2" style="font-family:Courier New;"><p align="right">)";
  return t;
}

const Text& CompareColon()
{
  // Closes the label cell, puts a bold colon in a cell of its own, and opens the bold cell for the
  // text.
  static const Text t =
      R"(</td><td><FONT size="2" style="font-family:Courier New;"><b>:</b></td><td><FONT size="2" style="font-family:Courier New;"><b>)";
  return t;
}

const Text& CompareNextRow()
{
  // Closes the text's bold and its row, then opens the label cell of the next row.
  static const Text t =
      R"(</b></td></tr><tr><td><FONT size="2" style="font-family:Courier New;"><p align="right">)";
  return t;
}

const Text& CompareTableEnd()
{
  static const Text t = R"(</b></td></tr></table>)";
  return t;
}

Text HtmlEscape(std::string_view programText)
{
  Text out;
  // Each character yields at least itself, so the input size is a lower bound. The apostrophe is
  // left as it is. For example, "α<β" becomes "α&lt;β".
  out.reserve(programText.size());
  for (char c : programText) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

Text CodeName(std::string_view name)
{
  return CodeFont() + '"' + HtmlEscape(name) + '"' + TextFont();
}

Text KeywordName(std::string_view word)
{
  return KeywordFont() + '"' + HtmlEscape(word) + '"' + TextFont();
}

Text KeywordText(std::string_view word) { return KeywordFont() + HtmlEscape(word) + TextFont(); }

Text CompareTable(std::string_view label1, std::string_view text1, std::string_view label2,
                  std::string_view text2)
{
  Text t = CompareTableStart();
  // Labels and texts are appended as given, not escaped, so callers must pass them ready for HTML.
  t.append(label1).append(CompareColon()).append(text1).append(CompareNextRow());
  t.append(label2).append(CompareColon()).append(text2).append(CompareTableEnd());
  return t;
}

Text RowPrefix(bool small, std::string_view firstCellWidth)
{
  // The first cell is an empty indent of width firstCellWidth; small picks font size 1 instead of
  // 2.
  Text t = R"(<table border="0"><tr><td width=")";
  t.append(firstCellWidth);
  t += R"("><center></td><td><FONT size=")";
  t += small ? '1' : '2';
  t += R"(" style="font-family:Verdana;">)";
  return t;
}

const Text& RowEnd()
{
  static const Text t = "</td></tr></table>";
  return t;
}

}  // namespace kyps
