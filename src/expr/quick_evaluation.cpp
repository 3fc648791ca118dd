/*
 * Turns a recorded parse into a short list of integer and truth-value steps and runs them against
 * the session's variable store in place of the semantic actions. Compiler walks the recorded
 * events, maps each record to the step that computes it, and rejects any rule or operator it
 * cannot mirror; runCall stops at the first call of a program function. Evaluation fills one Slot
 * per step in order. Variables and elements are read through each step's kept location
 * (QuickStep::found), which is checked against the running activation's index. Any step that
 * cannot give its result returns false, leaving the text to the actions.
 */
#include "quick_evaluation.h"

#include <unordered_map>

#include "arithmetic.h"
#include "core/arrays.h"
#include "core/lists.h"
#include "core/names.h"
#include "core/text/bytes.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "derived_type.h"
#include "lookup.h"
#include "parse_cache.h"
#include "value_literal.h"
#include "values.h"

namespace kyps {
namespace {

using Op = QuickStep::Op;

// The cap lets every evaluation keep a fixed Slot array on the stack. Compiler::add refuses a step
// beyond it, and QuickElement never goes past it.
constexpr size_t kMaxSteps = 64;

// Gives nothing for an operator the steps cannot compute, which fails the whole compile.
std::optional<Op> binaryOp(Rule rule, Operator o)
{
  switch (rule) {
    case Rule::Additive:
      if (o == Operator::Plus) return Op::Add;
      if (o == Operator::Minus) return Op::Subtract;
      return std::nullopt;
    case Rule::Multiplicative:
      if (o == Operator::Times) return Op::Multiply;
      if (o == Operator::Div) return Op::Div;
      if (o == Operator::Mod) return Op::Mod;
      return std::nullopt;  // "/" gives a real
    case Rule::Comparison:
      switch (o) {
        case Operator::Equal:
          return Op::Equal;
        case Operator::NotEqual:
          return Op::NotEqual;
        case Operator::Less:
          return Op::Less;
        case Operator::Greater:
          return Op::Greater;
        case Operator::LessEqual:
          return Op::LessEqual;
        case Operator::GreaterEqual:
          return Op::GreaterEqual;
        default:
          return std::nullopt;
      }
    case Rule::Logical:
      if (o == Operator::And) return Op::And;
      if (o == Operator::Or) return Op::Or;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

QuickStep made(Op op, int a, int b, std::int64_t number, Text name = {})
{
  QuickStep s;
  s.op = op;
  s.a = a;
  s.b = b;
  s.number = number;
  s.name = std::move(name);
  return s;
}

// What a record of the recorded run stands for: a step, or nothing known.
class Compiler {
 public:
  // stepOf_ maps a record index to the step that computes its value, with -1 where no step does.
  explicit Compiler(const RecordedParse& p) : p_(p), stepOf_(p.records.size() + 64, -1) {}
  // Integer value literals of the text become Result steps, numbered in order.
  Compiler(const RecordedParse& p, std::string_view text) : Compiler(p) { resultsIn_ = text; }

  // The Result steps made.
  size_t results() const { return results_; }

  // Events come in reduction order, operands before the rules that use them, so every step refers
  // only to earlier steps.
  std::optional<QuickExpression> run()
  {
    int root = -1;
    for (const ParseEvent& ev : p_.events) {
      if (ev.rule == Rule::WholeExpr) {
        // WholeExpr makes no record; it only names the root step, which must turn out to be the
        // last one.
        root = step(ev.a);
        continue;
      }
      // An event that makes no record, or that compile cannot mirror, rejects the whole text.
      if (ev.result < 0 || !compile(ev)) return std::nullopt;
    }
    // A literal alone keeps its text as written, which the steps do not.
    if (root < 0 || root + 1 != static_cast<int>(e_.steps.size()) || e_.steps.back().op == Op::Integer)
      return std::nullopt;
    // Folding runs after the root check, so a lone literal never reaches it.
    foldLiteralOperands();
    return std::move(e_);
  }

  // A parse that reaches a call of one of the program's functions, where a
  // running program's evaluation stops: the actions up to the call's. The
  // call's name is read by the call rather than as an operand.
  std::optional<QuickCall> runCall()
  {
    // Only the first call counts. Events after it are never compiled, since a running program's
    // evaluation ends at the hand-over.
    size_t at = 0;
    while (at < p_.events.size() && p_.events[at].rule != Rule::FunctionCall) ++at;
    if (at == p_.events.size()) return std::nullopt;
    const ParseEvent& call = p_.events[at];
    // A built-in function is left to the actions; only a call of one of the program's functions is
    // handed over.
    if (call.a < 0 || static_cast<size_t>(call.a) >= p_.records.size() || isInternFunc(token(call.a)))
      return std::nullopt;
    for (size_t i = 0; i < at; ++i) {
      const ParseEvent& ev = p_.events[i];
      // The call's own name is skipped, since as an operand it would become a Variable step.
      if (ev.rule == Rule::Identifier && ev.result == call.a) continue;
      // Argument-list events are tried first because compile rejects them.
      if (ev.result < 0 || !(compileArguments(ev) || compile(ev))) return std::nullopt;
    }
    // The call's argument record must have a list built by the list events; its steps become the
    // call's arguments.
    const auto list = lists_.find(call.b);
    if (list == lists_.end() || static_cast<size_t>(call.b) >= p_.records.size()) return std::nullopt;
    QuickCall c;
    c.arguments = list->second;
    c.name = token(call.a);
    const YYSType &name = p_.records[static_cast<size_t>(call.a)],
                  &args = p_.records[static_cast<size_t>(call.b)];
    // start becomes 0-based and length reaches the argument record's end. With the name at 5 and
    // the arguments ending at 13 in "x + F(n - 1)", start 4 and length 8 give "F(n - 1)".
    if (name.start < 1 || args.end <= name.start) return std::nullopt;
    c.start = static_cast<size_t>(name.start - 1);
    c.length = static_cast<size_t>(args.end - name.start);
    c.steps = std::move(e_);
    return c;
  }

 private:
  // The argument list of the call: one step per argument.
  bool compileArguments(const ParseEvent& ev)
  {
    // Keeps each argument list's steps by the record that holds it. ArgumentsJoined extends a copy
    // of the shorter list, and ArgumentList passes the inner list on to the parenthesised record.
    switch (ev.rule) {
      case Rule::FirstArgument:
        if (step(ev.a) < 0) return false;
        lists_[ev.result] = {step(ev.a)};
        return true;
      case Rule::ArgumentsJoined: {
        const auto list = lists_.find(ev.a);
        if (list == lists_.end() || step(ev.b) < 0) return false;
        std::vector<int> joined = list->second;
        joined.push_back(step(ev.b));
        lists_[ev.result] = std::move(joined);
        return true;
      }
      case Rule::ArgumentList: {
        const auto list = lists_.find(ev.b);
        if (list == lists_.end()) return false;
        std::vector<int> arguments = list->second;
        lists_[ev.result] = std::move(arguments);
        return true;
      }
      default:
        return false;
    }
  }

  const Text& token(int record) const { return p_.records[static_cast<size_t>(record)].alpha; }
  int step(int record) const
  {
    // A record outside the map, or one never compiled, has no step.
    return record >= 0 && static_cast<size_t>(record) < stepOf_.size() ? stepOf_[static_cast<size_t>(record)]
                                                                       : -1;
  }
  bool add(int record, QuickStep s)
  {
    // Failing here, at the step cap or on a record outside the map, fails the whole compile.
    if (e_.steps.size() >= kMaxSteps || record < 0 || static_cast<size_t>(record) >= stepOf_.size())
      return false;
    e_.steps.push_back(std::move(s));
    stepOf_[static_cast<size_t>(record)] = static_cast<int>(e_.steps.size()) - 1;
    return true;
  }
  bool same(int record, int from)
  {
    // A record that only passes a value through (brackets, unary plus, variable access, a single
    // index) shares its operand's step instead of adding one.
    const int s = step(from);
    if (s < 0 || record < 0 || static_cast<size_t>(record) >= stepOf_.size()) return false;
    stepOf_[static_cast<size_t>(record)] = s;
    return true;
  }

  bool compile(const ParseEvent& ev)
  {
    switch (ev.rule) {
      case Rule::IntegerLiteral: {
        // The n-th result literal met reads results[n] when the steps run.
        if (isResult(ev.a))
          return add(ev.result, made(Op::Result, -1, -1, static_cast<std::int64_t>(results_++)));
        const auto v = ReadInteger(token(ev.a));
        return v && add(ev.result, made(Op::Integer, -1, -1, *v));
      }
      case Rule::Identifier: {
        const Text& name = token(ev.a);
        // Truth words become constant steps. Command words and built-in function names are left to
        // the actions, and any other name is read as a variable at run time.
        if (isBooleanText(name)) return add(ev.result, made(Op::Boolean, -1, -1, isTrueText(name) ? 1 : 0));
        if (isCommand(name) || isInternFunc(name)) return false;
        return add(ev.result, made(Op::Variable, -1, -1, 0, name));
      }
      case Rule::VariableAccess:
      case Rule::Parenthesised:
        return same(ev.result, ev.rule == Rule::Parenthesised ? ev.b : ev.a);
      case Rule::Signed: {
        const Operator o = OperatorOf(token(ev.a));
        if (o == Operator::Plus) return same(ev.result, ev.b);
        // Only unary minus makes a step; any other sign rejects the text.
        return o == Operator::Minus && step(ev.b) >= 0 && add(ev.result, made(Op::Negate, step(ev.b), -1, 0));
      }
      case Rule::IndexExpr:
        return same(ev.result, ev.a);
      case Rule::IndexList: {
        // An index list starts from a single index's own step (listOf) and grows by one step per
        // comma.
        std::vector<int> list = listOf(ev.a);
        if (list.empty() || step(ev.b) < 0) return false;
        list.push_back(step(ev.b));
        lists_[ev.result] = std::move(list);
        return true;
      }
      case Rule::ArrayElement: {
        const int array = step(ev.a);
        std::vector<int> indexes = listOf(ev.b);
        if (array < 0 || e_.steps[static_cast<size_t>(array)].op != Op::Variable || indexes.empty())
          return false;
        // The name step is turned into ArrayName so it reads no value when run; the Element step
        // carries the name and finds the array itself.
        e_.steps[static_cast<size_t>(array)].op = Op::ArrayName;
        QuickStep element = made(Op::Element, -1, -1, 0, e_.steps[static_cast<size_t>(array)].name);
        element.indexes = std::move(indexes);
        return add(ev.result, std::move(element));
      }
      case Rule::Negation:
        return step(ev.b) >= 0 && add(ev.result, made(Op::Not, step(ev.b), -1, 0));
      case Rule::Additive:
      case Rule::Multiplicative:
      case Rule::Comparison:
      case Rule::Logical: {
        const auto op = binaryOp(ev.rule, OperatorOf(token(ev.b)));
        // Both operands must already have steps, since a binary step reads them by step index.
        return op && step(ev.a) >= 0 && step(ev.c) >= 0 &&
               add(ev.result, made(*op, step(ev.a), step(ev.c), 0));
      }
      default:
        return false;  // elements, calls, lists, reals, powers
    }
  }

  // An integer literal that only one binary step reads goes into that step:
  // "ι * 7 + 3" is three steps instead of five.
  void foldLiteralOperands()
  {
    std::vector<QuickStep>& steps = e_.steps;
    // readers counts how many steps read each step, either as an operand or as an index.
    std::vector<int> readers(steps.size(), 0);
    for (const QuickStep& st : steps) {
      for (const int k : {st.a, st.b})
        if (k >= 0) ++readers[static_cast<size_t>(k)];
      for (const int k : st.indexes) ++readers[static_cast<size_t>(k)];
    }
    const auto foldable = [&](int k) {
      return k >= 0 && steps[static_cast<size_t>(k)].op == Op::Integer && readers[static_cast<size_t>(k)] == 1;
    };
    std::vector<bool> folded(steps.size(), false);
    for (QuickStep& st : steps) {
      if (!isBinary(st.op)) continue;
      // The right operand is tried first, so in "2 * 3" only 3 is folded and 2 stays a step.
      if (foldable(st.b)) {
        st.literal = QuickStep::Literal::B;
        st.number = steps[static_cast<size_t>(st.b)].number;
        folded[static_cast<size_t>(st.b)] = true;
        st.b = -1;
      } else if (foldable(st.a)) {
        st.literal = QuickStep::Literal::A;
        st.number = steps[static_cast<size_t>(st.a)].number;
        folded[static_cast<size_t>(st.a)] = true;
        st.a = -1;
      }
    }
    // A folded literal had exactly one reader, whose reference was already set to -1, so no
    // surviving reference points at a dropped step.
    std::vector<int> renumbered(steps.size(), -1);
    std::vector<QuickStep> kept;
    for (size_t k = 0; k < steps.size(); ++k) {
      if (folded[k]) continue;
      renumbered[k] = static_cast<int>(kept.size());
      kept.push_back(std::move(steps[k]));
    }
    const auto renumber = [&](int& k) {
      if (k >= 0) k = renumbered[static_cast<size_t>(k)];
    };
    // For [ι, 7, *(0,1), 3, +(2,3)] the kept steps are [ι, *(0, literal 7), +(1, literal 3)] once
    // references are renumbered.
    for (QuickStep& st : kept) {
      renumber(st.a);
      renumber(st.b);
      for (int& k : st.indexes) renumber(k);
    }
    steps = std::move(kept);
  }

  static bool isBinary(Op op)
  {
    // Logical steps are left out because their operands must be truth values, which a folded
    // integer literal never is.
    switch (op) {
      case Op::Add:
      case Op::Subtract:
      case Op::Multiply:
      case Op::Div:
      case Op::Mod:
      case Op::Equal:
      case Op::NotEqual:
      case Op::Less:
      case Op::Greater:
      case Op::LessEqual:
      case Op::GreaterEqual:
        return true;
      default:
        return false;
    }
  }

  // The steps of an index list's indexes; a single index is its own step.
  std::vector<int> listOf(int record) const
  {
    // A recorded list comes first. Otherwise a single index with a step is a one-element list, and
    // anything else gives an empty list, which the callers reject.
    if (const auto it = lists_.find(record); it != lists_.end()) return it->second;
    if (step(record) >= 0) return {step(record)};
    return {};
  }

  // A value literal that a call's result became (the lexer reads it as one
  // token starting with its opening mark).
  bool isResult(int record) const
  {
    // With no text given, as in a plain compile, no literal is a result.
    if (resultsIn_.empty()) return false;
    // start is 1-based, so start - 1 is the literal's first character.
    const int start = p_.records[static_cast<size_t>(record)].start;
    return start >= 1 && static_cast<size_t>(start) <= resultsIn_.size() &&
           resultsIn_[static_cast<size_t>(start) - 1] == ValueLiteralMark();
  }

  const RecordedParse& p_;
  std::string_view resultsIn_;
  size_t results_ = 0;
  std::vector<int> stepOf_;
  // The steps of each argument or index list, by the record that holds the list.
  std::unordered_map<int, std::vector<int>> lists_;
  QuickExpression e_;
};

// The steps compute only integers and truth values; any other type leaves the text to the actions.
enum class QType : std::uint8_t { Integer, Boolean };

// One step's result. number holds an integer, or 1 or 0 for a truth value.
struct Slot {
  QType type;
  std::int64_t number;
  const StoreRow* row;  // a variable's, whose text is the result when it is the whole expression
};

// The default stands for GreaterEqual; only the six comparison steps call this.
[[gnu::always_inline]] inline bool holds(Op op, std::int64_t a, std::int64_t b)
{
  switch (op) {
    case Op::Equal:
      return a == b;
    case Op::NotEqual:
      return a != b;
    case Op::Less:
      return a < b;
    case Op::Greater:
      return a > b;
    case Op::LessEqual:
      return a <= b;
    default:
      return a >= b;
  }
}

std::uint64_t newSerial()
{
  // Serials start at 1, so an index's serial of 0 means it has been given none yet.
  static std::uint64_t lastSerial = 0;
  return ++lastSerial;
}

// The running activation's index.
const TQuickSymArr* innermostIndex(const Session& s)
{
  // currentActivation is 1-based. Outside the index list there is no index, and every variable
  // step then fails.
  if (s.currentActivation < 1 || s.currentActivation > static_cast<int>(s.quickIndex.size())) return nullptr;
  return &s.quickIndex[static_cast<size_t>(s.currentActivation) - 1];
}

// Given when a step first keeps a row found through the index.
std::uint64_t serialOf(const TQuickSymArr& index)
{
  // A serial is given only to an index some step has used; a step that kept another serial
  // searches again.
  if (index.serial == 0) index.serial = newSerial();
  return index.serial;
}

int rowOf(const Session& s, const StoreRow* row)
{
  // A row's number is its distance from the store's start. Null gives -1, which rowFound treats as
  // not found.
  return row ? static_cast<int>(row - s.symtable2.data()) : -1;
}

// An array's rows are its elements in row-major order, ending with the one
// whose indexes are its sizes.
void findArray(const Session& s, const Text& name, QuickStep::Found& f)
{
  const StoreRow* last = FindArrayInStore(s, name);
  if (!last) return;
  const Text sizes = ArrayParams(last->Name);
  std::int64_t count = 1;
  // Sizes come from the last row's name: sizes 3 and 4 give count 12, so an array whose last row
  // is 40 starts at row 29.
  for (int k = 1, n = ParamsNum(sizes); k <= n; ++k) {
    const auto size = ReadInteger(Trim(Param(sizes, k)));
    // The array is not found when a size is not a positive integer, or once the product so far
    // exceeds 2^40.
    if (!size || *size < 1 || count > (std::int64_t{1} << 40)) return;
    f.sizes.push_back(*size);
    count *= *size;
  }
  const int first = rowOf(s, last) - static_cast<int>(count) + 1;
  Text firstName = name + '[';
  for (size_t k = 0; k < f.sizes.size(); ++k) firstName += k > 0 ? ",1" : "1";
  firstName += ']';
  // The row reached by stepping back must be the element whose indexes are all 1; otherwise the
  // rows are not laid out as assumed and the array is not found.
  if (first < 0 || !SameName(s.symtable2[static_cast<size_t>(first)].Name, firstName)) return;
  f.row = first;
  f.kind = KindOf(PluralStoreType(last->Type));
}

void keepKind(QuickStep::Found& f, const StoreRow& row)
{
  // The kind is kept with the type text it came from, so a later row with the same type text keeps
  // it without working it out again.
  f.kind = KindOf(PluralStoreType(row.Type));
  f.rowType = row.Type;
}

// Another activation of a module lays its rows out as the last one did: a
// variable found in one is at the same distance from the header row of the
// next, when the row there bears its name. Names are unique in an
// activation's block, the innermost one ends the table, so that is the row
// the index would give.
bool foundAgain(const Session& s, const QuickStep& st, QuickStep::Found& f, int frameRow)
{
  // Only scalar variables are carried over; an element's location is rebuilt by findArray. A row
  // before its frame's header row cannot be offset.
  if (st.op != Op::Variable || f.row < 0 || f.frameRow < 0 || frameRow < 0 || f.row < f.frameRow)
    return false;
  // The same distance from the new header row: a row 7 past the old header is looked for 7 past
  // the new one.
  const size_t at = static_cast<size_t>(f.row - f.frameRow + frameRow);
  if (at >= s.symtable2.size()) return false;
  const StoreRow& row = s.symtable2[at];
  // The kept row name is compared byte for byte first. Only on a mismatch is the looser name
  // comparison made against the step's name, and a match then becomes the kept name.
  if (!SameBytes(row.Name, f.rowName)) {
    if (!SameName(row.Name, st.name)) return false;
    f.rowName = row.Name;
  }
  if (!SameBytes(row.Type, f.rowType)) keepKind(f, row);
  f.row = static_cast<int>(at);
  f.frameRow = frameRow;
  return true;
}

// The step's variable or array in the running activation, found again only
// when the activation changed.
void findAgain(const Session& s, const QuickStep& st, const TQuickSymArr& index)
{
  QuickStep::Found& f = st.found;
  // With no layout the frame row is -1, so foundAgain fails and the name is searched for.
  const int frameRow = index.layout != 0 ? index.frameRow : -1;
  if (!foundAgain(s, st, f, frameRow)) {
    // A failed search leaves row -1 from the cleared state, so the step reports not found.
    f = QuickStep::Found{};
    f.frameRow = frameRow;
    if (st.op == Op::Element) {
      findArray(s, st.name, f);
    } else if (const StoreRow* row = FindScalarInStore(s, st.name)) {
      f.row = rowOf(s, row);
      f.rowName = row->Name;
      keepKind(f, *row);
    }
  }
  // found and foundInIndex compare the serial, name count and layout kept here to decide whether
  // to search again.
  f.activation = serialOf(index);
  f.names = index.names.size();
  f.layout = index.layout;
}

const QuickStep::Found* rowFound(const Session& s, const QuickStep::Found& f)
{
  // Row -1, or a row past the store's end, gives not found.
  return f.row >= 0 && static_cast<size_t>(f.row) < s.symtable2.size() ? &f : nullptr;
}

// In an index that is not complete, or of another layout. Apart from
// found, whose every call would otherwise save the registers this needs.
[[gnu::noinline]] const QuickStep::Found* foundInIndex(const Session& s, const QuickStep& st,
                                                       const TQuickSymArr& index)
{
  const QuickStep::Found& f = st.found;
  // A search is made when the index has a layout (reaching here means the layouts differ), when it
  // is not the index last searched, or when its name count has changed since.
  if (index.layout != 0 || f.activation != serialOf(index) || f.names != index.names.size())
    findAgain(s, st, index);
  return rowFound(s, f);
}

// Found in an activation of the same layout, the row is at the same
// distance from the running one's header row. `index` is the running
// activation's (innermostIndex), taken once for all the steps of an
// expression.
const QuickStep::Found* found(const Session& s, const TQuickSymArr* index, const QuickStep& st)
{
  if (!index) return nullptr;
  QuickStep::Found& f = st.found;
  // With the same layout there is no search: the row moves by the difference between the header
  // rows, so header 50 becoming 80 moves row 57 to 87.
  if (index->layout == 0 || f.layout != index->layout) return foundInIndex(s, st, *index);
  if (f.frameRow != index->frameRow) {
    if (f.row >= 0) f.row += index->frameRow - f.frameRow;
    f.frameRow = index->frameRow;
  }
  return rowFound(s, f);
}

// Inline: every variable of every step reads its value here.
[[gnu::always_inline]] inline bool valueOf(const StoreRow& row, Kind kind, Slot& out)
{
  // A value whose integer reading was made is not empty: the common case
  // asks nothing else.
  if (kind == Kind::Integer && row.Value.reading() == StoredValue::Reading::Integer) {
    out = {QType::Integer, row.Value.integer(), &row};
    return true;
  }
  // A variable with no value yet leaves the step to the actions.
  if (row.Value.empty()) return false;
  if (kind == Kind::Integer) {
    std::int64_t v = 0;
    if (!StoredInteger(row.Value, v)) return false;
    out = {QType::Integer, v, &row};
    return true;
  }
  // A truth variable must hold one of the truth words; a row of any other kind fails.
  if (kind == Kind::Boolean && isBooleanText(row.Value)) {
    out = {QType::Boolean, isTrueText(row.Value) ? 1 : 0, &row};
    return true;
  }
  return false;
}

bool variable(const Session& s, const TQuickSymArr* index, const QuickStep& st, Slot& out)
{
  const QuickStep::Found* f = found(s, index, st);
  return f && valueOf(s.symtable2[static_cast<size_t>(f->row)], f->kind, out);
}

// The row of the step's element and its kind, when every index is an
// integer inside the array's bounds; any other index is the actions' to report.
const QuickStep::Found* elementRow(const Session& s, const TQuickSymArr* index, const QuickStep& st,
                                   const Slot* slots, size_t& row)
{
  const QuickStep::Found* f = found(s, index, st);
  // The array's number of sizes must match the number of indexes written.
  if (!f || f->sizes.size() != st.indexes.size()) return nullptr;
  std::int64_t at = 0;
  for (size_t k = 0; k < st.indexes.size(); ++k) {
    const Slot& index = slots[st.indexes[k]];
    if (index.type != QType::Integer || index.number < 1 || index.number > f->sizes[k]) return nullptr;
    // Row-major: with sizes 3 and 4 and indexes (2,3), at = (2-1)*4 + (3-1) = 6, the seventh row
    // of the array.
    at = at * f->sizes[k] + (index.number - 1);
  }
  row = static_cast<size_t>(f->row + at);
  return row < s.symtable2.size() ? f : nullptr;
}

bool element(const Session& s, const TQuickSymArr* index, const QuickStep& st, const Slot* slots, Slot& out)
{
  size_t row = 0;
  const QuickStep::Found* f = elementRow(s, index, st, slots, row);
  return f && valueOf(s.symtable2[row], f->kind, out);
}

// Inline, so that a step of a known operation computes only that.
[[gnu::always_inline]] inline bool integerStep(Op op, std::int64_t a, std::int64_t b, std::int64_t& out)
{
  Computed<std::int64_t> c;
  switch (op) {
    case Op::Add:
      c = AddInt(a, b);
      break;
    case Op::Subtract:
      c = SubtractInt(a, b);
      break;
    case Op::Multiply:
      c = MultiplyInt(a, b);
      break;
    case Op::Div:
      // A zero divisor fails before the arithmetic. Any other failure comes back through c.domain,
      // and the actions then report it.
      if (b == 0) return false;
      c = DivInt(a, b);
      break;
    case Op::Mod:
      if (b == 0) return false;
      c.value = ModInt(a, b);
      break;
    default:
      // Negate falls here, and b is not used.
      c = NegateInt(a);
      break;
  }
  out = c.value;
  return c.domain == Domain::Ok;
}

// The integer operands of a binary step, a folded literal among them;
// false when one is not an integer.
inline bool integerOperands(const QuickStep& st, const Slot* slots, std::int64_t& a, std::int64_t& b)
{
  // A folded literal takes one operand's place, so only the other slot's type needs checking.
  switch (st.literal) {
    case QuickStep::Literal::B:
      a = slots[st.a].number;
      b = st.number;
      return slots[st.a].type == QType::Integer;
    case QuickStep::Literal::A:
      a = st.number;
      b = slots[st.b].number;
      return slots[st.b].type == QType::Integer;
    case QuickStep::Literal::None:
      break;
  }
  a = slots[st.a].number;
  b = slots[st.b].number;
  return slots[st.a].type == QType::Integer && slots[st.b].type == QType::Integer;
}

// A binary integer step.
template <Op op>
[[gnu::always_inline]] inline bool arithmetic(const QuickStep& st, const Slot* slots, Slot& x)
{
  std::int64_t a = 0, b = 0;
  if (!integerOperands(st, slots, a, b) || !integerStep(op, a, b, x.number)) return false;
  x.type = QType::Integer;
  return true;
}

// A comparison step: of integers, or of truth values, which are only equal
// or not (the actions refuse any other order; a folded literal is an integer).
template <Op op>
[[gnu::always_inline]] inline bool comparison(const QuickStep& st, const Slot* slots, Slot& x)
{
  std::int64_t a = 0, b = 0;
  if (!integerOperands(st, slots, a, b)) {
    // Non-integers are accepted only for = and <>, only when no literal is folded and both slots
    // are truth values. a and b already hold the slots' 0 or 1.
    if (op != Op::Equal && op != Op::NotEqual) return false;
    if (st.literal != QuickStep::Literal::None || slots[st.a].type != QType::Boolean ||
        slots[st.b].type != QType::Boolean)
      return false;
  }
  x = {QType::Boolean, holds(op, a, b) ? 1 : 0, nullptr};
  return true;
}

}  // namespace

// Plain compile: with no text, no literal is read as a result.
std::shared_ptr<const QuickExpression> CompileQuick(const RecordedParse& parse)
{
  std::optional<QuickExpression> e = Compiler(parse).run();
  if (!e) return nullptr;
  return std::make_shared<const QuickExpression>(std::move(*e));
}

namespace {

// Runs the steps up to (not including) step `end`.
bool runSteps(const Session& s, const QuickExpression& e, size_t end, Slot* slots,
              std::span<const std::int64_t> results = {})
{
  // The activation's index is looked up once for the whole run.
  const TQuickSymArr* index = innermostIndex(s);
  for (size_t i = 0; i < end; ++i) {
    const QuickStep& st = e.steps[i];
    Slot& x = slots[i];
    // Steps that set only the type and number (Negate, the arithmetic steps) rely on this reset to
    // leave row null, so only a variable's or element's slot keeps a row.
    x.row = nullptr;
    switch (st.op) {
      case Op::Integer:
        x = {QType::Integer, st.number, nullptr};
        break;
      case Op::Boolean:
        x = {QType::Boolean, st.number, nullptr};
        break;
      case Op::Variable:
        if (!variable(s, index, st, x)) return false;
        break;
      case Op::ArrayName:
        // ArrayName only marks the array that an Element step reads; no step reads its slot.
        x = {QType::Integer, 0, nullptr};
        break;
      case Op::Result:
        // With two results only step numbers 0 and 1 can be read; any higher number fails.
        if (static_cast<size_t>(st.number) >= results.size()) return false;
        x = {QType::Integer, results[static_cast<size_t>(st.number)], nullptr};
        break;
      case Op::Element:
        if (!element(s, index, st, slots, x)) return false;
        break;
      case Op::And:
      case Op::Or: {
        const Slot &a = slots[st.a], &b = slots[st.b];
        if (a.type != QType::Boolean || b.type != QType::Boolean) return false;
        // Truth values are 0 or 1, so bitwise & and | give the logical result, and 1 - n below
        // negates.
        x = {QType::Boolean, st.op == Op::And ? (a.number & b.number) : (a.number | b.number), nullptr};
        break;
      }
      case Op::Not:
        if (slots[st.a].type != QType::Boolean) return false;
        x = {QType::Boolean, 1 - slots[st.a].number, nullptr};
        break;
      case Op::Negate:
        if (slots[st.a].type != QType::Integer || !integerStep(st.op, slots[st.a].number, 0, x.number))
          return false;
        x.type = QType::Integer;
        break;
      case Op::Equal:
        if (!comparison<Op::Equal>(st, slots, x)) return false;
        break;
      case Op::NotEqual:
        if (!comparison<Op::NotEqual>(st, slots, x)) return false;
        break;
      case Op::Less:
        if (!comparison<Op::Less>(st, slots, x)) return false;
        break;
      case Op::Greater:
        if (!comparison<Op::Greater>(st, slots, x)) return false;
        break;
      case Op::LessEqual:
        if (!comparison<Op::LessEqual>(st, slots, x)) return false;
        break;
      case Op::GreaterEqual:
        if (!comparison<Op::GreaterEqual>(st, slots, x)) return false;
        break;
      case Op::Add:
        if (!arithmetic<Op::Add>(st, slots, x)) return false;
        break;
      case Op::Subtract:
        if (!arithmetic<Op::Subtract>(st, slots, x)) return false;
        break;
      case Op::Multiply:
        if (!arithmetic<Op::Multiply>(st, slots, x)) return false;
        break;
      case Op::Div:
        if (!arithmetic<Op::Div>(st, slots, x)) return false;
        break;
      case Op::Mod:
        if (!arithmetic<Op::Mod>(st, slots, x)) return false;
        break;
    }
  }
  return true;
}

}  // namespace

namespace {

// The texts are the caller's own, never a row's, so they are copied into
// without allowing for overlap.
void textOf(const Slot& result, Text& value, Text& type)
{
  // A lone variable keeps its row, so its value is given as stored rather than rebuilt from the
  // number.
  if (result.row) {
    CopyBytes(value, result.row->Value.text());
  } else if (result.type == QType::Integer) {
    value.clear();
    AppendInteger(value, result.number);
  } else {
    CopyBytes(value, result.number ? kTrueWord : kFalseWord);
  }
  CopyBytes(type, result.type == QType::Integer ? kIntegerWord : kBooleanWord);
}

}  // namespace

bool EvaluateQuick(const Session& s, const QuickExpression& e, Text& value, Text& type)
{
  bool isInteger = false;
  std::int64_t integer = 0;
  return EvaluateQuick(s, e, value, type, isInteger, integer);
}

bool EvaluateQuickResult(const Session& s, const QuickExpression& e, QuickResult& out)
{
  // One slot per step on the stack, bounded by kMaxSteps; the last step is the root.
  Slot slots[kMaxSteps];
  const size_t n = e.steps.size();
  if (!runSteps(s, e, n, slots)) return false;
  const Slot& result = slots[n - 1];
  out.truth = result.type == QType::Boolean;
  out.number = result.number;
  out.row = result.row;
  return true;
}

bool EvaluateQuick(const Session& s, const QuickExpression& e, Text& value, Text& type, bool& isInteger,
                   std::int64_t& integer, std::span<const std::int64_t> results)
{
  Slot slots[kMaxSteps];
  const size_t n = e.steps.size();
  if (!runSteps(s, e, n, slots, results)) return false;
  const Slot& result = slots[n - 1];
  isInteger = result.type == QType::Integer && !result.row;  // a row's text may be "007"
  integer = result.number;
  textOf(result, value, type);
  return true;
}

namespace {

std::shared_ptr<const QuickCall> compiledCall(std::optional<QuickCall> c, std::string_view text)
{
  // The call's stretch must lie inside the text. Its argument texts are split from it, and a count
  // that differs from the compiled argument steps rejects the call.
  if (!c || c->start + c->length > text.size()) return nullptr;
  c->text = text.substr(c->start, c->length);
  const Text list = FunctionParams(c->text);
  const int count = ParamsNum(list);
  if (count != static_cast<int>(c->arguments.size())) return nullptr;
  for (int k = 1; k <= count; ++k) c->argumentTexts.push_back(Param(list, k));
  return std::make_shared<const QuickCall>(std::move(*c));
}

}  // namespace

std::shared_ptr<const QuickCall> CompileQuickCall(const RecordedParse& parse, std::string_view text)
{
  return compiledCall(Compiler(parse).runCall(), text);
}

std::shared_ptr<const QuickExpression> CompileQuickWithResults(const RecordedParse& parse,
                                                               std::string_view text, size_t results)
{
  Compiler compiler(parse, text);
  std::optional<QuickExpression> e = compiler.run();
  // The result literals compiled must match the number of results the statement supplies.
  if (!e || compiler.results() != results) return nullptr;
  return std::make_shared<const QuickExpression>(std::move(*e));
}

std::shared_ptr<const QuickCall> CompileQuickCallWithResults(const RecordedParse& parse,
                                                             std::string_view text, size_t results)
{
  Compiler compiler(parse, text);
  std::optional<QuickCall> c = compiler.runCall();
  // A result inside the call (a call in another's arguments) would make its text another each time.
  if (!c || compiler.results() != results || c->start + c->length > text.size() ||
      text.substr(c->start, c->length).find(ValueLiteralMark()) != std::string_view::npos)
    return nullptr;
  return compiledCall(std::move(c), text);
}

bool EvaluateQuickCall(const Session& s, const QuickCall& call, std::vector<ArgumentValue>& values,
                       std::span<const std::int64_t> results)
{
  Slot slots[kMaxSteps];
  if (!runSteps(s, call.steps, call.steps.steps.size(), slots, results)) return false;
  // values is resized rather than rebuilt, so each ArgumentValue keeps its texts' storage between
  // calls.
  values.resize(call.arguments.size());
  for (size_t k = 0; k < call.arguments.size(); ++k) {
    const size_t at = static_cast<size_t>(call.arguments[k]);
    const Slot& slot = slots[at];
    ArgumentValue& value = values[k];
    const Op op = call.steps.steps[at].op;
    // A computed integer goes as a bare number with no text. A variable's value keeps its stored
    // text, and a literal keeps only its type, its text left empty.
    value.integral = !slot.row && slot.type == QType::Integer && op != Op::Integer;
    if (value.integral) {
      value.integer = slot.number;
      value.text.clear();
      CopyBytes(value.type, kIntegerWord);
      continue;
    }
    textOf(slot, value.text, value.type);
    if (op == Op::Integer || op == Op::Boolean) value.text.clear();
  }
  return true;
}

bool EvaluateQuickInteger(const Session& s, const QuickExpression& e, std::int64_t& value)
{
  Slot slots[kMaxSteps];
  const size_t n = e.steps.size();
  // A truth-valued root is refused, as any root that is not an integer.
  if (!runSteps(s, e, n, slots) || slots[n - 1].type != QType::Integer) return false;
  value = slots[n - 1].number;
  return true;
}

std::shared_ptr<const QuickExpression> QuickInteger(std::int64_t value)
{
  QuickExpression e;
  // A single Integer step, a form Compiler::run refuses to give.
  e.steps.push_back(made(Op::Integer, -1, -1, value));
  return std::make_shared<const QuickExpression>(std::move(e));
}

std::shared_ptr<const QuickExpression> QuickElement(
    const Text& array, const std::vector<std::shared_ptr<const QuickExpression>>& indexes)
{
  QuickExpression e;
  QuickStep element = made(Op::Element, -1, -1, 0, array);
  for (const auto& index : indexes) {
    // A missing index, or one that would reach the cap, refuses the whole element.
    if (!index || e.steps.size() + index->steps.size() >= kMaxSteps) return nullptr;
    const int base = static_cast<int>(e.steps.size());
    // Each index's steps are appended with every reference shifted by base, so a step reading step
    // 1 reads step 4 when three steps come before it.
    for (QuickStep st : index->steps) {
      if (st.a >= 0) st.a += base;
      if (st.b >= 0) st.b += base;
      for (int& k : st.indexes) k += base;
      // The copy's location is cleared so that it searches afresh.
      st.found = {};
      e.steps.push_back(std::move(st));
    }
    // The index's last step is its root.
    element.indexes.push_back(static_cast<int>(e.steps.size()) - 1);
  }
  e.steps.push_back(std::move(element));
  return std::make_shared<const QuickExpression>(std::move(e));
}

bool QuickElementRow(const Session& s, const QuickExpression& e, int& row, Text& designator)
{
  Slot slots[kMaxSteps];
  const size_t n = e.steps.size();
  // Every step but the element is run; the element's row is then worked out without reading its
  // value.
  if (n == 0 || e.steps.back().op != Op::Element || !runSteps(s, e, n - 1, slots)) return false;
  const QuickStep& st = e.steps.back();
  size_t at = 0;
  if (!elementRow(s, innermostIndex(s), st, slots, at)) return false;
  row = static_cast<int>(at);
  designator = st.name;
  designator += '[';
  // For array A and indexes 2 and 3 the designator is "A[2,3]".
  for (size_t k = 0; k < st.indexes.size(); ++k) {
    if (k > 0) designator += ',';
    AppendInteger(designator, slots[st.indexes[k]].number);
  }
  designator += ']';
  return true;
}

}  // namespace kyps
