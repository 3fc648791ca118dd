// Syntax errors: the driver's three message lines and the error rule, which
// places the error at the token where the parser met it.
#include <algorithm>

#include "report/detailed_error_check.h"
#include "messages.h"
#include "parser.h"

namespace kyps {

// "syntax error: at character # 7", the line of the text holding character 7,
// and a caret under it. The stack exhaustion is reported at once: no rule
// reduces after it.
void TParser::parserMessage(std::string_view message)
{
  const bool exhausted = message == "memory exhausted";
  const int at = lexer_.counter();
  output_.push_back(Text(exhausted ? "yyparse stack overflow" : message) + ": at character # " +
                    std::to_string(at));
  const size_t index = static_cast<size_t>(std::clamp(at, 1, std::max<int>(1, static_cast<int>(text_.size())))) - 1;
  const size_t lineFeed = text_.rfind('\n', index);
  const size_t begin = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
  const size_t carriageReturn = text_.find('\r', begin);
  output_.emplace_back(text_.substr(begin, carriageReturn == std::string_view::npos ? text_.npos : carriageReturn - begin));
  output_.push_back(Text(static_cast<size_t>(std::max(0, at - 1 - static_cast<int>(begin))), ' ') + "^");
  if (exhausted) {
    const Message m = ExpressionTooComplex();
    failAtWhole(m.msg, m.detail, m.hint);
  }
}

// relation -> error
void TParser::syntaxError()
{
  if (stopped()) return;  // a token over the lexer's limit, reported already
  const int column = output_.size() >= 2 ? ParserErrorPos(output_[0], output_[1]) : -1;
  DetailedErrorCheck(s_, s_.parse.currentLine - 1);  // ends the command when it finds a cause
  const Text& msg = CP("Συντακτικό σφάλμα στην έκφραση.");
  const Text hint = OperatorSlipHint(text_);
  if (column > 0) {
    YYSType at;
    at.start = column;
    at.end = column + 1;
    fail(at, msg, {}, hint);
  } else {
    failAtWhole(msg, {}, hint);
  }
}

}  // namespace kyps
