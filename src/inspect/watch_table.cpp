#include "watch_table.h"

#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "expr/parse_expr.h"
#include "report/reporter.h"

namespace kyps {
namespace {

const Text& unknownName()
{
  return CP("Άγνωστο όνομα");
}

// Everything an evaluation may leave behind in the session is put back, so
// that a watch changes nothing the run or the message pane reads.
class WatchScope {
 public:
  explicit WatchScope(Session& s)
      : s_(s), error_(s.error), parse_(s.parse), result_(s.parseResult), watching_(s.run.WatchEvaluation)
  {
    s.run.WatchEvaluation = true;
  }
  ~WatchScope()
  {
    s_.error = error_;
    s_.parse = parse_;
    s_.parseResult = result_;
    s_.run.WatchEvaluation = watching_;
  }

 private:
  Session& s_;
  ErrorState error_;
  ParseSettings parse_;
  ParseResult result_;
  bool watching_;
};

bool isArrayType(const Text& type)
{
  return type.find(CP("ίνακας")) != Text::npos;
}

void fail(WatchRow& row, const ParseResult& r)
{
  Text m = r.message, d = r.detail;
  if (m.empty() && !Trim(row.expression).empty()) {
    // Neither a value nor a message: a user function (never called from here)
    // or an array as a whole.
    m = isArrayType(r.typos) ? WatchWholeArrayText() : WatchFunctionText();
  } else if (m.compare(0, unknownName().size(), unknownName()) == 0) {
    m.insert(unknownName().size(), CP("/τιμή"));
    d = CP("Αυτό το όνομα δεν έχει δηλωθεί ή δεν του έχει εκχωρηθεί τιμή.");
  } else {
    for (size_t at = d.find("<tr>"); at != Text::npos; at = d.find("<tr>", at + 4)) d.replace(at, 4, "    ");
  }
  row.value = std::move(m);
  row.type = std::move(d);
  row.failed = true;
}

void evaluate(Session& s, WatchRow& row)
{
  ParseResult r;
  {
    WatchScope scope(s);
    try {
      ParseExpr(s, row.expression, -1, false, false);
    } catch (const ErrorAbort&) {  // no evaluator error abandons a watch; this is a guard
    }
    r = s.parseResult;
  }
  row.failed = false;
  const Text& T = r.typos;
  const Text& V = r.value;
  if (!T.empty() && T != CP("Μη έγκυρος τύπος") && !V.empty()) {
    // A repeat of the last value is not a new entry: the history lists the
    // successive distinct values.
    if (row.history.empty() || row.history.last() != std::string_view(V)) row.history.append(V);
    row.value = V;
    row.type = singular(T);
    return;
  }
  if (!V.empty() && V == row.value && !row.history.empty()) return;  // unchanged
  fail(row, r);
}

}  // namespace

int WatchTable::add(Text expression)
{
  rows_.push_back({std::move(expression), {}, {}, {}, false});
  return count() - 1;
}

void WatchTable::remove(int row)
{
  if (row >= 0 && row < count()) rows_.erase(rows_.begin() + row);
}

void WatchTable::setExpression(int row, Text expression)
{
  if (row < 0 || row >= count()) return;
  WatchRow& r = rows_[static_cast<size_t>(row)];
  r.expression = std::move(expression);
  r.value.clear();
  r.type.clear();
  r.failed = false;
}

void WatchTable::removeBlankRows()
{
  std::erase_if(rows_, [](const WatchRow& r) { return Trim(r.expression).empty(); });
}

void WatchTable::clearValues()
{
  for (WatchRow& r : rows_) {
    r.value.clear();
    r.type.clear();
    r.history.clear();
    r.failed = false;
  }
}

void EvaluateCustomExpressions(Session& s, WatchTable& table, int skipRow)
{
  for (int i = 0; i < table.count(); ++i)
    if (i != skipRow) evaluate(s, table.rows()[static_cast<size_t>(i)]);
}

void EvaluateOnDemand(Session& s, WatchTable& table)
{
  table.removeBlankRows();
  EvaluateCustomExpressions(s, table);
}

const Text& WatchFunctionText()
{
  return CP("Οι συναρτήσεις του προγράμματος δεν υπολογίζονται στην παρακολούθηση.");
}

const Text& WatchWholeArrayText()
{
  return CP("Ένας πίνακας δεν έχει μία τιμή· παρακολουθήστε τα στοιχεία του, όπως Α[1].");
}

}  // namespace kyps
