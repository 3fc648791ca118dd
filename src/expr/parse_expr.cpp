#include "parse_expr.h"

#include "core/modules.h"
#include "core/text/scanning.h"
#include "core/vocabulary.h"
#include "parser.h"
#include "report/markup.h"
#include "trace.h"
#include "values.h"

namespace kyps {

std::shared_ptr<const QuickExpression> QuickExpressionOf(Session& s, std::string_view text)
{
  if (!s.parseCache) return nullptr;
  const RecordedParse* recorded = s.parseCache->find(text);
  return recorded ? recorded->quick : nullptr;
}

void QuickFormsOf(Session& s, std::string_view text, std::shared_ptr<const QuickExpression>& quick,
                  std::shared_ptr<const QuickCall>& quickCall)
{
  const RecordedParse* recorded = s.parseCache ? s.parseCache->find(text) : nullptr;
  quick = recorded ? recorded->quick : nullptr;
  quickCall = recorded ? recorded->quickCall : nullptr;
}

bool ResultFormsOf(Session& s, std::string_view text, size_t results,
                   std::shared_ptr<const QuickExpression>& quick, std::shared_ptr<const QuickCall>& quickCall)
{
  const RecordedParse* recorded = s.parseCache ? s.parseCache->find(text) : nullptr;
  if (!recorded) return false;
  quick = recorded->endsAtCall ? nullptr : CompileQuickWithResults(*recorded, text, results);
  quickCall = recorded->endsAtCall ? CompileQuickCallWithResults(*recorded, text, results) : nullptr;
  return true;
}

namespace {

void clear(ParseResult& r)
{
  for (Text* t : {&r.alpha, &r.typos, &r.value, &r.message, &r.detail, &r.hint}) t->clear();
  r.start = r.spaces = 0;
}

void traceOutcome(Session& s)
{
  const ParseResult& r = s.parseResult;
  Trace(s, " parser.alpha = " + r.alpha);
  Trace(s, " parser.value = " + r.value);
  Trace(s, " parser.typos = " + r.typos);
  Trace(s, " parser.start = " + std::to_string(r.start));
  Trace(s, " parser.spaces = " + std::to_string(r.spaces));
  s.ui->traceLine({});
}

// A parse that ends at a call handed over is kept and replayed while a
// program runs; with the quick evaluation off, every such text is parsed.
bool callsReplayable(const Session& s)
{
  return s.parse.quickEvaluation && s.run.ExecActive;
}

// An index must be a positive integer; the actions report any other.
bool quickIndexAccepted(const Text& value, const Text& type)
{
  if (type != IntegerType()) return false;
  const auto index = ReadInteger(value);
  return index && *index > 0;
}

bool runQuick(Session& s, const RecordedParse& recorded)
{
  Text value, type;
  if (!EvaluateQuick(s, *recorded.quick, value, type)) return false;
  if (s.parse.arrayIndex && !quickIndexAccepted(value, type)) return false;
  ParseResult& r = s.parseResult;
  r.value = std::move(value);
  r.typos = type;
  r.alpha = recorded.alpha;
  r.start = recorded.start;
  r.spaces = recorded.spaces;
  return true;
}

// The function a call names. A running program's module names differ even
// without their accents and case, so a name written as its header writes
// it, as most are, names that module.
const Tmodule* calledFunction(const Session& s, std::string_view name)
{
  for (const Tmodule& m : s.Modules)
    if (SameBytes(m.Name, name)) return &m;
  return FindModule(s, name);
}

}  // namespace

// What the actions do up to the call, when every operand before it and every
// argument has a value the steps know and the function's parameters take the
// arguments' types. The arguments' values go with the call, so that they are
// not evaluated again.
bool HandOverQuickCall(Session& s, const QuickCall& call, std::span<const std::int64_t> results)
{
  if (call.argumentTexts.size() != call.arguments.size()) return false;
  // The lists keep their storage from call to call (a call inside this one,
  // should there be any, takes none).
  static thread_local std::vector<ArgumentValue> keptValues;
  std::vector<ArgumentValue> values = std::move(keptValues);
  struct Keep {
    std::vector<ArgumentValue>& values;
    ~Keep() { keptValues = std::move(values); }
  } keep{values};
  if (!EvaluateQuickCall(s, call, values, results)) return false;
  const Tmodule* m = calledFunction(s, call.name);
  if (!m || m->Kind != CP("ΣΥΝΑΡΤΗΣΗ") || m->ParamCount != static_cast<int>(call.arguments.size()) ||
      m->Params.size() <= call.arguments.size())
    return false;
  for (size_t k = 0; k < call.arguments.size(); ++k)
    if (!AcceptsArgument(m->Params[k + 1].Type, values[k].type)) return false;
  if (!s.run.WatchEvaluation && s.EvaluateCustomFunction) {
    const KnownArguments known{call.argumentTexts, values, m};
    s.EvaluateCustomFunction(call.text, &known);
  }
  s.parseResult.value.clear();
  s.parseResult.typos = InvalidType();
  return true;
}

namespace {

// Replays the text's recorded parse, or parses it and keeps the record when
// the text is accepted to the end.
void run(Session& s, std::string_view text)
{
  if (!s.parseCache) s.parseCache = std::make_shared<ParseCache>();
  ParseCache& cache = *s.parseCache;
  RecordedParse* recorded = cache.find(text);
  if (recorded && (!recorded->endsAtCall || callsReplayable(s))) {
    if (recorded->quick && QuickEvaluationAllowed(s) && runQuick(s, *recorded)) return;
    if (recorded->quickCall && QuickEvaluationAllowed(s) && !s.parse.arrayIndex &&
        HandOverQuickCall(s, *recorded->quickCall))
      return;
    struct InUse {
      explicit InUse(RecordedParse& r) : r(r) { r.inUse = true; }
      ~InUse() { r.inUse = false; }
      RecordedParse& r;
    } inUse(*recorded);
    TParser replayed(s, text);
    replayed.replay(*recorded);
    if (replayed.stopped() || !recorded->endsAtCall) return;
    // Only the parser can finish a text whose record ends at a call.
  }
  RecordedParse recording;
  TParser parser(s, text, &recording);
  const bool accepted = parser.parse();
  if (parser.handedOverCall() && callsReplayable(s))
    recording.endsAtCall = true;
  else if (!accepted || parser.stopped())
    return;
  recording.records = parser.takeRecords();
  recording.quick = CompileQuick(recording);
  if (!recording.quick) recording.quickCall = CompileQuickCall(recording, text);
  cache.add(text, std::move(recording));
}

}  // namespace

void ParseExpr(Session& s, std::string_view text, int offset, bool arrayIndex, bool constantsOnly)
{
  clear(s.parseResult);
  s.parse.offset = offset;
  s.parse.arrayIndex = arrayIndex;
  s.parse.constantsOnly = constantsOnly;
  struct ExpressionScope {  // the text is a setting of this call only
    ExpressionScope(ParseSettings& p, std::string_view text) : p(p), outer(p.expression)
    {
      p.expression = text;
    }
    ~ExpressionScope() { p.expression = outer; }
    ParseSettings& p;
    std::string_view outer;
  } scope(s.parse, text);

  const bool tracing = TraceWanted(s);
  if (tracing) Trace(s, " parsing \"" + Text(text) + "\" @ pos " + std::to_string(offset));
  run(s, text);
  if (tracing) traceOutcome(s);
}

// whole_expr -> expression
void TParser::wholeExpr(int e)
{
  const YYSType& E = rec(e);
  ParseResult& r = s_.parseResult;
  r.alpha = E.alpha;
  r.value = E.value;
  r.typos = E.typos;
  r.start = E.start;
  if (recording_) {
    recording_->alpha = r.alpha;
    recording_->start = r.start;
  }
  if (replayed_ && replayed_->spaces >= 0) {
    r.spaces = replayed_->spaces;
  } else {
    r.spaces = spacesIn(E);
    if (recording_) recording_->spaces = r.spaces;
  }
  if (!s_.parse.arrayIndex) return;
  const Text& msg = CP("Μη-έγκυρος δείκτης πίνακα.");
  if (EffectiveType(E.typos, E.alpha, E.value) != IntegerType()) {
    fail(E, msg, HtmlEscape(E.alpha) + " : " + singular(E.typos),
         CP("Ο δείκτης ενός πίνακα πρέπει να είναι ακέραιου τύπου."));
    return;
  }
  if (E.value.empty()) return;
  if (const auto index = mystrtoint(E.value); index && *index <= 0) {
    const Text detail = E.value != E.alpha ? HtmlEscape(E.alpha) + " = " + HtmlEscape(E.value)
                                           : CP("Τιμή δείκτη : ") + HtmlEscape(E.value);
    fail(E, msg, detail, CP("Ο δείκτης ενός πίνακα πρέπει να έχει τιμή μεγαλύτερη του μηδενός."));
  }
}

}  // namespace kyps
