#pragma once
// Evaluating expressions as watch expressions are evaluated: errors are
// recorded in the parse result instead of abandoning the command.
#include <gtest/gtest.h>

#include "report/reporter.h"
#include "core/session.h"
#include "expr/parse_expr.h"
#include "support/greek.h"
#include "support/plain_text.h"
#include "support/recording_front_end.h"

namespace kyps::test {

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
