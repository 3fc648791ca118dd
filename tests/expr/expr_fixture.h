#pragma once
// Evaluating expressions as watch expressions are evaluated: errors are
// recorded in the parse result instead of abandoning the command.
#include <gtest/gtest.h>

#include "checker/report/reporter.h"
#include "core/session.h"
#include "expr/parse_expr.h"
#include "support/greek.h"
#include "support/recording_front_end.h"

namespace kyps::test {

// A message without its markup, as UTF-8: `Ο τελεστής "<" δεν ...`.
inline std::string Plain(const Text& html)
{
  Text out;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) out += c;
  }
  for (auto [entity, c] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    for (size_t at; (at = out.find(entity)) != Text::npos;) out.replace(at, std::string_view(entity).size(), c);
  return U(out);
}

struct ExprFixture : ::testing::Test {
  ExprFixture()
  {
    s.ui = &ui;
    s.run.WatchEvaluation = true;
  }
  const ParseResult& eval(const char* utf8, bool arrayIndex = false, bool constantsOnly = false)
  {
    text = G(utf8);
    ParseExpr(s, text, -1, arrayIndex, constantsOnly);
    return s.parseResult;
  }
  std::string message(const char* utf8) { return Plain(eval(utf8).message); }

  RecordingFrontEnd ui;
  Session s;
  Text text;
};

}  // namespace kyps::test
