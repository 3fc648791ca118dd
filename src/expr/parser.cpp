/*
 * Runs the expression grammar once over a text and holds the semantic records its actions read and
 * write. parse starts the generated driver, which reads tokens through nextToken and calls act for
 * each reduction. When recording, act logs each action with the record count before it, so replay
 * can later reset used_ to that count and call dispatch in the same order over the kept records.
 * Records live in own_ for a fresh run and in the recorded parse's vector for a replay. newRecord
 * reuses them by index.
 */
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

TParser::TParser(Session& s, std::string_view text, RecordedParse* recording)
    : s_(s), text_(text), lexer_(text), recording_(recording), tracing_(TraceWanted(s))
{
}

bool TParser::parse()
{
  own_.reserve(32);
  return kyps_expr_parse(*this) == 0;
}

void TParser::replay(RecordedParse& recorded)
{
  // From here rec and newRecord work on the recorded vector, so the token records the lexer filled
  // in the recorded run are the ones the actions read.
  replayed_ = &recorded;
  records_ = &recorded.records;
  for (const ParseEvent& e : recorded.events) {
    // Restoring the count puts each action's new records at the indexes the recording gave them:
    // an event logged with used 5 makes record 5 again as its first new record.
    used_ = static_cast<size_t>(e.used);
    dispatch(e.rule, e.a, e.b, e.c);
    // An action that reported an error or handed a call over ends the replay, and the later events
    // are not run.
    if (stopped()) return;
  }
}

int TParser::newRecord()
{
  std::vector<YYSType>& records = *records_;
  // A slot left by an earlier run is cleared in place so its texts keep their storage; past the
  // end a fresh record is appended.
  if (used_ < records.size()) {
    YYSType& r = records[used_];
    r.alpha.clear();
    r.typos.clear();
    r.value.clear();
    r.start = r.end = 0;
  } else {
    records.emplace_back();
  }
  return static_cast<int>(used_++);
}

int TParser::nextToken(int& record)
{
  record = newRecord();
  // The lexer fills the fresh record, and its index goes back to the caller through `record`.
  const int code = lexer_.next(rec(record));
  if (code == ExprLexer::kTokenTooLong) {
    const Message m = TokenTooLong();
    fail(rec(record), m.msg, m.detail, m.hint);
    return TOK_KYPS_EXPR_error;  // recovery then ends the run without a second message
  }
  return code;
}

int TParser::act(Rule rule, int a, int b, int c)
{
  // The event is logged before the action runs, so `used` is the count before the action's own
  // records; its result is filled in once dispatch returns.
  if (!recording_) return dispatch(rule, a, b, c);
  const size_t event = recording_->events.size();
  recording_->events.push_back({rule, static_cast<int>(used_), a, b, c});
  const int x = dispatch(rule, a, b, c);
  recording_->events[event].result = x;
  return x;
}

int TParser::dispatch(Rule rule, int a, int b, int c)
{
  switch (rule) {
    case Rule::WholeExpr: wholeExpr(a); return -1;
    case Rule::Logical: return logical(a, b, c);
    case Rule::Comparison: return comparison(a, b, c);
    case Rule::Additive: return additive(a, b, c);
    case Rule::Multiplicative: return multiplicative(a, b, c);
    case Rule::Signed: return signed_(a, b);
    case Rule::Power: return power(a, b);
    case Rule::Parenthesised: return parenthesised(a, b, c);
    case Rule::Negation: return negation(a, b);
    case Rule::IntegerLiteral: return integerLiteral(a);
    case Rule::RealLiteral: return realLiteral(a);
    case Rule::VariableAccess: return variableAccess(a);
    case Rule::ArrayElement: return arrayElement(a, b, c);
    case Rule::IndexList: return indexList(a, b);
    case Rule::IndexExpr: return indexExpr(a);
    case Rule::FunctionCall: return functionCall(a, b);
    case Rule::ArgumentList: return argumentList(a, b, c);
    case Rule::ArgumentsJoined: return argumentsJoined(a, b);
    case Rule::FirstArgument: return firstArgument(a);
    case Rule::ColonArgument: return colonArgument(a, b, c);
    case Rule::BracketList: return bracketList(a, b, c);
    case Rule::BracketItems: return bracketItems(a, b);
    case Rule::BracketRange: return bracketRange(a, b);
    case Rule::Identifier: return identifier(a);
  }
  // A rule not listed above passes its first record through unchanged.
  return a;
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
  // The joined text is reserved up front, so the three appends do not reallocate.
  X.alpha.reserve(L.alpha.size() + O.alpha.size() + R.alpha.size() + 2);
  X.alpha.append(L.alpha).append(O.alpha).append(R.alpha);
  X.typos = DerivedType(L.typos, R.typos, OperatorOf(O.alpha));
  // Only one whole-array report is made: the right operand is checked only when the left is not a
  // whole array.
  if (!wholeArray(L)) wholeArray(R);
  return x;
}

void TParser::fail(const YYSType& at, const Text& msg, const Text& detail, const Text& hint)
{
  // Record stretches are 1-based positions with `end` one past the last character. Adding the
  // offset gives the editor column, and end - start is the highlighted length.
  ReportExprError(s_, s_.parse.offset + at.start, at.end - at.start, msg, detail, hint);
}

// An error that belongs to the whole text rather than to a phrase: the text
// without its outer blanks is highlighted.
void TParser::failAtWhole(const Text& msg, const Text& detail, const Text& hint)
{
  // For the text "  a+b " leading is 2, so the highlight starts at position 3 and covers the 3
  // characters of the trimmed text.
  const int leading = static_cast<int>(text_.size() - TrimLeft(text_).size());
  ReportExprError(s_, s_.parse.offset + leading + 1, static_cast<int>(Trim(text_).size()), msg, detail, hint);
}

void TParser::failDomain(const YYSType& at, Domain domain, const Text& operation, const Text& detail)
{
  const Message m = DomainFailure(domain, operation);
  // The failure's own detail is used when it has one; the caller's detail is used only when the
  // failure's is empty.
  fail(at, m.msg, m.detail.empty() ? detail : m.detail, m.hint);
}

// Blanks outside string constants in the record's stretch.
int TParser::spacesIn(const YYSType& r) const
{
  bool quoted = false;
  int count = 0;
  // end - 1 turns the exclusive 1-based end into a 0-based bound, and the min keeps a stretch that
  // runs past the text inside it.
  const int stop = std::min(r.end - 1, static_cast<int>(text_.size()));
  for (int i = 0; i < stop; ++i) {
    // Quotes toggle before the stretch test, so a string constant opening before the record still
    // hides its blanks. For "a + 'x y'" spanning the whole text, only the two blanks around +
    // count.
    if (text_[i] == '\'') quoted = !quoted;
    else if (text_[i] == ' ' && !quoted && i + 1 >= r.start) ++count;
  }
  return count;
}

bool TParser::integerOf(int r, std::int64_t& out)
{
  const YYSType& x = rec(r);
  // An unreadable value is reported at the operand's stretch, and false tells the caller to give
  // no value.
  if (const auto v = ReadInteger(x.value)) {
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
void TParser::writeTrace(const char* label, int r)
{
  const YYSType& x = rec(r);
  Trace(s_, " \t\t" + Text(label) + "\t\t" + x.alpha + "\t\t" + x.typos + "\t\t" + x.value);
}

}  // namespace kyps
