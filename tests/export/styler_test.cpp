/*
 * Checks StyleLine, which splits a code-page line into runs of token classes, and the look and
 * link target each class gets. Each parameterised case lists its runs in order; runsOf cuts the
 * line at each run's start and length, so the expected list must cover the line with no gap or
 * overlap. LookOf's colour and emphasis per class and WebAddressTarget's handling of a missing
 * scheme are checked last.
 */
#include <gtest/gtest.h>

#include "export/glossa_styler.h"
#include "support/greek.h"

namespace kyps {
namespace {

using test::G;
using T = TokenClass;

// An expected run is given as UTF-8 text with its class.
struct Expected {
  const char* text;  // UTF-8
  T token;
};

// The runs of a line, read back as (text, class) pairs.
std::vector<std::pair<std::string, T>> runsOf(const Text& line)
{
  std::vector<std::pair<std::string, T>> out;
  for (const TokenRun& r : StyleLine(line))
    out.emplace_back(test::U(line.substr(r.start, r.length)), r.token);
  return out;
}

struct LineCase {
  const char* line;
  std::vector<Expected> runs;
};

class StylerLines : public testing::TestWithParam<LineCase> {};

TEST_P(StylerLines, RunsCoverTheLineByClass)
{
  const LineCase& c = GetParam();
  std::vector<std::pair<std::string, T>> expected;
  for (const Expected& e : c.runs) expected.emplace_back(e.text, e.token);
  EXPECT_EQ(runsOf(G(c.line)), expected) << c.line;
}

// Spaces and plain names merge into one Other run, and a number touching a letter, as in 12α,
// stays Other; a comment runs to the line's end, but an address inside it gets its own run with
// the trailing full stop left to the comment; apostrophes around an address stay String, an
// unclosed string runs to the end, and an empty line has no runs.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, StylerLines,
    testing::Values(
        LineCase{"ΑΝ x > 1 ΤΟΤΕ",
                 {{"ΑΝ", T::Keyword},
                  {" x ", T::Other},
                  {">", T::Symbol},
                  {" ", T::Other},
                  {"1", T::Number},
                  {" ", T::Other},
                  {"ΤΟΤΕ", T::Keyword}}},
        // Lower case, accents and the final sigma: both spellings are keywords.
        LineCase{"τέλος_αν τελος_αν ΤΕΛΟΣ_ΑΝ Τέλος_Αν",
                 {{"τέλος_αν", T::Keyword},
                  {" ", T::Other},
                  {"τελος_αν", T::Keyword},
                  {" ", T::Other},
                  {"ΤΕΛΟΣ_ΑΝ", T::Keyword},
                  {" ", T::Other},
                  {"Τέλος_Αν", T::Keyword}}},
        LineCase{"ΑΚΕΡΑΙΕΣ: ακέραιες",
                 {{"ΑΚΕΡΑΙΕΣ", T::Keyword}, {":", T::Symbol}, {" ", T::Other}, {"ακέραιες", T::Keyword}}},
        // Names that only contain keywords, and the logical constants, are not.
        LineCase{"ΑΛΗΘΗΣ ΑΝα α_ΑΝ", {{"ΑΛΗΘΗΣ ΑΝα α_ΑΝ", T::Other}}},
        LineCase{"x <-- 1 ! δες http://example.org/a?b=1.",
                 {{"x ", T::Other},
                  {"<--", T::Symbol},
                  {" ", T::Other},
                  {"1", T::Number},
                  {" ", T::Other},
                  {"! δες ", T::Comment},
                  {"http://example.org/a?b=1", T::WebAddress},
                  {".", T::Comment}}},
        // "!" inside a string constant opens no comment.
        LineCase{"ΓΡΑΨΕ 'Γεια!', 'α' ! τέλος",
                 {{"ΓΡΑΨΕ", T::Keyword},
                  {" ", T::Other},
                  {"'Γεια!'", T::String},
                  {",", T::Symbol},
                  {" ", T::Other},
                  {"'α'", T::String},
                  {" ", T::Other},
                  {"! τέλος", T::Comment}}},
        LineCase{"'www.example.org' 'ανοιχτό",
                 {{"'", T::String},
                  {"www.example.org", T::WebAddress},
                  {"'", T::String},
                  {" ", T::Other},
                  {"'ανοιχτό", T::String}}},
        LineCase{"α <-- 3.14 + 2E5 - 1.5e-3 * 12α",
                 {{"α ", T::Other},
                  {"<--", T::Symbol},
                  {" ", T::Other},
                  {"3.14", T::Number},
                  {" ", T::Other},
                  {"+", T::Symbol},
                  {" ", T::Other},
                  {"2E5", T::Number},
                  {" ", T::Other},
                  {"-", T::Symbol},
                  {" ", T::Other},
                  {"1.5e-3", T::Number},
                  {" ", T::Other},
                  {"*", T::Symbol},
                  {" 12α", T::Other}}},
        LineCase{"", {}}));

TEST(Styler, LooksOfTheClasses)
{
  // Only keywords, comments and web addresses differ from the default look: keywords and comments
  // are bold in their own colours, and addresses are underlined.
  EXPECT_EQ(LookOf(T::Keyword), (Look{.color = 0x000080, .bold = true}));
  EXPECT_EQ(LookOf(T::Comment), (Look{.color = 0x008080, .bold = true}));
  EXPECT_EQ(LookOf(T::WebAddress), (Look{.color = 0x0000FF, .underline = true}));
  for (T plain : {T::Other, T::String, T::Symbol, T::Number}) EXPECT_EQ(LookOf(plain), Look{});
}

TEST(Styler, WebAddressTargets)
{
  EXPECT_EQ(WebAddressTarget("www.example.org"), "http://www.example.org");
  EXPECT_EQ(WebAddressTarget("https://example.org"), "https://example.org");
}

}  // namespace
}  // namespace kyps
