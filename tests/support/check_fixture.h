#pragma once
// Runs the check command on a program and reads back what it reported.
#include <gtest/gtest.h>

#include <string>

#include "checker/check_command.h"
#include "report/markup.h"
#include "support/greek.h"
#include "support/plain_text.h"
#include "support/recording_front_end.h"

namespace kyps::test {

// A message with its markup as short tokens, in UTF-8: KeywordFont is {K},
// CodeFont {C}, TextFont {T}. "Δεν βρέθηκε η λέξη {K}ΤΟΤΕ{T}."
inline std::string Tokens(Text html)
{
  const std::pair<const Text*, const char*> tokens[] = {
      {&KeywordFont(), "{K}"}, {&CodeFont(), "{C}"}, {&TextFont(), "{T}"}};
  for (auto [fragment, token] : tokens)
    for (size_t at = html.find(*fragment); at != Text::npos; at = html.find(*fragment, at))
      html.replace(at, fragment->size(), token);
  return U(html);
}

// The body lines inside a main program, which then start at line 3.
inline std::string Main(std::string_view body)
{
  return "ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\n" + std::string(body) + "\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";
}

// The body lines inside a main program that declares `declarations` («ΑΚΕΡΑΙΕΣ: α, β»);
// the body starts at line 5.
inline std::string MainWith(std::string_view declarations, std::string_view body)
{
  return "ΠΡΟΓΡΑΜΜΑ Τ\nΜΕΤΑΒΛΗΤΕΣ\n" + std::string(declarations) + "\nΑΡΧΗ\n" + std::string(body) +
         "\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ";
}

// An empty main program on lines 1-3, then the given lines (procedures, functions).
inline std::string AfterMain(std::string_view rest)
{
  return "ΠΡΟΓΡΑΜΜΑ Τ\nΑΡΧΗ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n" + std::string(rest);
}

// What an error report should be. A null message, detail or hint is not compared.
struct Expected {
  int line, col, len;
  const char* msg;
  const char* detail = "";
  const char* hint = nullptr;
};

class CheckFixture : public ::testing::Test {
 protected:
  bool check(std::string_view programUtf8)
  {
    s = Session{};
    ui = RecordingFrontEnd{};
    s.ui = &ui;
    s.code = SplitLines(G(programUtf8));
    return Elegxos_Action(s);
  }

  // The check of the program fails with exactly this report.
  void expectError(std::string_view programUtf8, const Expected& e)
  {
    SCOPED_TRACE(std::string(programUtf8));
    ASSERT_FALSE(check(programUtf8));
    if (e.msg) {
      EXPECT_EQ(Tokens(s.error.message), e.msg);
    }
    if (e.detail) {
      EXPECT_EQ(Tokens(s.error.detail), e.detail);
    }
    if (e.hint) {
      EXPECT_EQ(Tokens(s.error.hint), e.hint);
    }
    if (e.line < 1) {
      EXPECT_TRUE(ui.marks.empty());
      return;
    }
    ASSERT_FALSE(ui.marks.empty());
    const ErrorMark& mark = ui.marks.back();
    EXPECT_EQ(mark.line, e.line);
    EXPECT_EQ(mark.column, e.col);
    EXPECT_EQ(mark.length, e.len);
  }

  // The whole of `line` was underlined besides the error's own mark.
  void expectWholeLineMarked(int line)
  {
    bool found = false;
    for (const ErrorMark& m : ui.marks)
      found = found || (m.line == line && m.column == 1 && m.underline &&
                        m.length == static_cast<int>(s.code[line - 1].size()));
    EXPECT_TRUE(found) << "line " << line << " not underlined";
  }

  Session s;
  RecordingFrontEnd ui;
};

}  // namespace kyps::test
