/*
 * Raises an expression error at the current source line, then copies its three texts into the
 * session's parse result.
 */
#include "expr_errors.h"

#include "report/reporter.h"

namespace kyps {

void ReportExprError(Session& s, int column, int length, const Text& msg, const Text& detail, const Text& hint)
{
  CreateError(s, s.parse.currentLine, column, length, msg, detail, hint);
  s.parseResult.message = msg;
  s.parseResult.detail = detail;
  s.parseResult.hint = hint;
}

}  // namespace kyps
