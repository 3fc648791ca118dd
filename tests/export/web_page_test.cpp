/*
 * Checks the HTML page that BuildWebPage makes from program lines and NumberPageLines, which adds
 * line numbers to it. Pages are compared byte for byte: CRLF line ends, a font-family wrapper, one
 * FONT run per token class with program text escaped, and addresses turned into links. splitPage
 * cuts a page at each CRLF so that numbering can be checked line by line: the view size needed
 * before numbers appear, numbers right-aligned in three places, and how an address line is closed.
 */
#include "export/web_page.h"

#include <gtest/gtest.h>

#include "support/greek.h"

namespace kyps {
namespace {

using test::G;

// These are the opening tags of runs for keywords, other text, comments, web addresses and line
// numbers; each run ends with </FONT>.
const std::string K = R"(<FONT style="background-color: #FFFFFF;color:#000080;font:bold;">)";
const std::string O = R"(<FONT style="background-color: #FFFFFF;color:#000000;">)";
const std::string C = R"(<FONT style="background-color: #FFFFFF;color:#008080;font:bold;">)";
const std::string W =
    R"(<FONT style="background-color: #FFFFFF;color:#0000FF;text-decoration:'underline';">)";
const std::string N = R"(<FONT style="background-color: #FFFFFF;color:#000000;font:bold;">)";

std::string page(const std::vector<std::string>& utf8Lines, const Text& family = "Liberation Mono")
{
  Lines program;
  for (const std::string& l : utf8Lines) program.push_back(G(l));
  return test::U(BuildWebPage(program, {.fontFamily = family}));
}

TEST(WebPage, SmallProgramByteForByte)
{
  // The font family is followed by ", monospace"; the Other run stays open across the empty line
  // until the keyword starts, and '<' and '&' become entities both in the text and in the link.
  const std::string expected =
      "<HTML>\r\n"
      "<BODY bgColor=#FFFFFF LINK=#0000FF VLINK=#0000FF ALINK=#0000FF>\r\n"
      "<PRE>\r\n"
      "<FONT style=\"font-family:DejaVu Sans Mono, monospace;\">\r\n" +
      K + "ΠΡΟΓΡΑΜΜΑ</FONT>" + O + " Α\r\n" + "\r\n" + "</FONT>" + K + "ΓΡΑΨΕ</FONT>" + O +
      " 'a&lt;b &amp; c', x &lt;-- 1 </FONT>" + C + "! δες </FONT>" + W +
      "<a href=\"http://example.org/?a&amp;b\">http://example.org/?a&amp;b</a>\r\n" + "</FONT>" + K +
      "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n" + "</FONT>\r\n</FONT>\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(page({"ΠΡΟΓΡΑΜΜΑ Α", "", "ΓΡΑΨΕ 'a<b & c', x <-- 1 ! δες http://example.org/?a&b",
                  "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"},
                 "DejaVu Sans Mono"),
            expected);
}

TEST(WebPage, EmptyProgramOpensNoRun)
{
  // An empty program gives only the frame around one empty line, with no FONT run.
  EXPECT_EQ(page({""}),
            "<HTML>\r\n<BODY bgColor=#FFFFFF LINK=#0000FF VLINK=#0000FF ALINK=#0000FF>\r\n<PRE>\r\n"
            "<FONT style=\"font-family:Liberation Mono, monospace;\">\r\n\r\n"
            "</FONT>\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n");
}

std::vector<std::string> lines(int count, const std::string& text)
{
  return std::vector<std::string>(static_cast<size_t>(count), text);
}

std::vector<std::string> splitPage(const std::string& page)
{
  std::vector<std::string> out;
  size_t from = 0;
  // Text after the last CRLF is not returned, and every line of these pages ends with CRLF.
  for (size_t end; (end = page.find("\r\n", from)) != std::string::npos; from = end + 2)
    out.push_back(page.substr(from, end - from));
  return out;
}

TEST(WebPage, NumberingNeedsAViewOfMoreThanTenLines)
{
  // One empty line: a page of 9 lines, a view of 10; nothing is numbered.
  const std::string empty = page({""});
  EXPECT_EQ(test::U(NumberPageLines(G(empty))), empty);
  // One line of text: a page of 10 lines, a view of 11; the line is number 1.
  const std::vector<std::string> numbered = splitPage(test::U(NumberPageLines(G(page({"α"})))));
  // The nine frame lines plus one program line make ten.
  ASSERT_EQ(numbered.size(), 10u);
  // The number sits in its own bold run, right-aligned in three places and followed by a dot and
  // two spaces, before the line's own run.
  EXPECT_EQ(numbered[4], N + "  1.  </FONT>" + O + "α");
  EXPECT_EQ(numbered[3], "<FONT style=\"font-family:Liberation Mono, monospace;\">");
  EXPECT_EQ(numbered[5], "</FONT>");
}

TEST(WebPage, NumbersTakeThreePlaces)
{
  // 120 program lines plus 9 frame lines make 129, and program line k sits at index k + 3.
  const std::vector<std::string> numbered = splitPage(test::U(NumberPageLines(G(page(lines(120, "x"))))));
  ASSERT_EQ(numbered.size(), 129u);
  EXPECT_EQ(numbered[4], N + "  1.  </FONT>" + O + "x");
  // From the second line on, no new Other run opens, because the first line's run is still open;
  // only the number is inserted.
  EXPECT_EQ(numbered[12], N + "  9.  </FONT>x");
  EXPECT_EQ(numbered[13], N + " 10.  </FONT>x");
  EXPECT_EQ(numbered[103], N + "100.  </FONT>x");
  EXPECT_EQ(numbered[123], N + "120.  </FONT>x");
  EXPECT_EQ(numbered[124], "</FONT>");
}

TEST(WebPage, NumberedAddressLineClosesItsElement)
{
  std::vector<std::string> program = lines(3, "x");
  program[1] = "! www.example.org";
  const std::vector<std::string> numbered = splitPage(test::U(NumberPageLines(G(page(program)))));
  // The number goes ahead of the </FONT> that begins the line, and the address line ends with its
  // link's run closed.
  EXPECT_EQ(numbered[5], N + "  2.  </FONT></FONT>" + C + "! </FONT>" + W +
                             "<a href=\"www.example.org\">www.example.org</a></FONT>");
  EXPECT_EQ(numbered[6], N + "  3.  </FONT></FONT>" + O + "x");
}

}  // namespace
}  // namespace kyps
