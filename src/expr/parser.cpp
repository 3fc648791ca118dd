#include "parser.h"

#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "derived_type.h"
#include "expr_errors.h"
#include "expr_grammar.hpp"
#include "messages.h"
#include "trace.h"
#include "values.h"

namespace kyps {

TParser::TParser(Session& s, std::string_view text)
    : s_(s), text_(text), lexer_(text), tracing_(TraceWanted(s))
{
  records_.reserve(32);
}

void TParser::parse() { kyps_expr_parse(*this); }

int TParser::newRecord()
{
  records_.emplace_back();
  return static_cast<int>(records_.size()) - 1;
}

int TParser::nextToken(int& record)
{
  record = newRecord();
  const int code = lexer_.next(rec(record));
  if (code != ExprLexer::kTokenTooLong) return code;
  const Message m = TokenTooLong();
  fail(rec(record), m.msg, m.detail, m.hint);
  return TOK_KYPS_EXPR_error;  // recovery then ends the run without a second message
}

int TParser::spanning(int first, int last)
{
  const int x = newRecord();
  YYSType& r = rec(x);
  r.start = rec(first).start;
  r.end = rec(last).end;
  return x;
}

int TParser::binaryRecord(int l, int op, int r)
{
  const int x = spanning(l, r);
  YYSType& X = rec(x);
  const YYSType &L = rec(l), &O = rec(op), &R = rec(r);
  X.alpha.reserve(L.alpha.size() + O.alpha.size() + R.alpha.size() + 2);
  X.alpha.append(L.alpha).append(O.alpha).append(R.alpha);
  X.typos = DerivedType(L.typos, R.typos, O.alpha);
  return x;
}

void TParser::fail(const YYSType& at, const Text& msg, const Text& detail, const Text& hint)
{
  ReportExprError(s_, s_.parse.offset + at.start, at.end - at.start, msg, detail, hint);
}

// An error that belongs to the whole text rather than to a phrase: the text
// without its outer blanks is highlighted.
void TParser::failAtWhole(const Text& msg, const Text& detail, const Text& hint)
{
  const int leading = static_cast<int>(text_.size() - TrimLeft(text_).size());
  ReportExprError(s_, s_.parse.offset + leading + 1, static_cast<int>(Trim(text_).size()), msg, detail, hint);
}

// Blanks outside string constants in the record's stretch.
int TParser::spacesIn(const YYSType& r) const
{
  bool quoted = false;
  int count = 0;
  const int stop = std::min(r.end - 1, static_cast<int>(text_.size()));
  for (int i = 0; i < stop; ++i) {
    if (text_[i] == '\'') quoted = !quoted;
    else if (text_[i] == ' ' && !quoted && i + 1 >= r.start) ++count;
  }
  return count;
}

bool TParser::integerOf(int r, std::int64_t& out)
{
  const YYSType& x = rec(r);
  if (const auto v = mystrtoint(x.value)) {
    out = *v;
    return true;
  }
  const Message m = NotANumber(x.value);
  fail(x, m.msg, m.detail, m.hint);
  return false;
}

bool TParser::realOf(int r, double& out)
{
  const YYSType& x = rec(r);
  if (const RealRead v = ReadReal(x.value); v.status == RealRead::Ok) {
    out = v.value;
    return true;
  }
  const Message m = NotANumber(x.value);
  fail(x, m.msg, m.detail, m.hint);
  return false;
}

// "[line] \t\tlabel\t\talpha\t\ttypos\t\tvalue"
void TParser::trace(const char* label, int r)
{
  if (!tracing_) return;
  const YYSType& x = rec(r);
  Trace(s_, " \t\t" + Text(label) + "\t\t" + x.alpha + "\t\t" + x.typos + "\t\t" + x.value);
}

}  // namespace kyps
