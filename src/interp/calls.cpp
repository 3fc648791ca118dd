/*
 * Runs procedure and function calls through tables rather than C++ recursion. ExecuteCall and
 * EvaluateCustomFunction collect arguments into s.calls.args, record the calling row in
 * s.calls.callingRow and go before the module's header row. EnterModule then takes that row,
 * pushes a reused frame, an index level and an activation block, and swaps the arguments into the
 * frame. ReturnFromProcedure copies formal values back into the caller's variables by name.
 * ReturnFromFunction either keeps the result through KeepResult or writes its literal into the
 * calling statement, which then runs again.
 */
#include "calls.h"

#include <algorithm>
#include <utility>

#include "activation_cells.h"
#include "arguments.h"
#include "call_results.h"
#include "core/arrays.h"
#include "core/lists.h"
#include "core/modules.h"
#include "core/text/bytes.h"
#include "core/text/charclass.h"
#include "core/text/integer_text.h"
#include "evaluation.h"
#include "exec_state.h"
#include "expr/value_literal.h"
#include "expr/values.h"
#include "report/markup.h"
#include "run_errors.h"
#include "substitution.h"
#include "trace_records.h"
#include "variable_store.h"

namespace kyps {
namespace {

// Reads the trimmed cell as an integer; unreadable text gives 0, which EnterModule treats as
// having no calling row.
int rowNumber(const Text& cell)
{
  const auto n = ReadInteger(TrimmedView(cell));
  return n ? static_cast<int>(*n) : 0;
}

// Splits a call's argument list into one text per parameter, numbered 1..ParamsNum; it is used
// only when the evaluator passed no KnownArguments.
std::vector<Text> functionArguments(std::string_view callText)
{
  const Text list = FunctionParams(callText);
  std::vector<Text> texts;
  for (int k = 1, n = ParamsNum(list); k <= n; ++k) texts.push_back(Param(list, k));
  return texts;
}

void checkDepth(Session& s, int line, const Text& name)
{
  // The check comes before the new frame is pushed, so with kMaxCallDepth frames already active
  // the next entry reports the error.
  if (static_cast<int>(s.calls.frames.size()) < kMaxCallDepth) return;
  RunError(s, line,
           CP("Πάρα πολλές εμφωλευμένες κλήσεις υποπρογραμμάτων: η κλήση του ") + CodeName(name) +
               CP(" θα ξεπερνούσε τις ") + std::to_string(kMaxCallDepth) + CP(" ενεργές κλήσεις."),
           {},
           CP("Μια αναδρομική διαδικασία ή συνάρτηση πρέπει να φτάνει κάποτε σε μια περίπτωση όπου δεν "
              "καλεί ξανά τον εαυτό της."));
}

// Sorted in place, equal names in their order: the lists are short.
void sortFormals(std::vector<std::pair<Text, int>>& formals)
{
  // Insertion sort that moves only strictly smaller names forward: [(β,1),(α,2),(α,3)] becomes
  // [(α,2),(α,3),(β,1)], and the two α keep their order.
  for (size_t i = 1; i < formals.size(); ++i)
    for (size_t j = i; j > 0 && formals[j].first < formals[j - 1].first; --j) std::swap(formals[j], formals[j - 1]);
}

// One argument each, none a whole array: the formals are the module's own.
bool plainArguments(const ModuleActivations& module, const ArgumentList& args)
{
  // Argument entries are 1-based. A count that differs from the module's formals, or any entry
  // with a Mark, makes the frame build its own formals list.
  if (static_cast<size_t>(args.count()) != module.formalNames.size()) return false;
  for (int k = 1; k <= args.count(); ++k)
    if (!args.entries[static_cast<size_t>(k)].Mark.empty()) return false;
  return true;
}

// The formal names of the frame's arguments: a whole array's elements take
// the formal's name with their own indexes (the element Π[2,1] of the
// actual array becomes Α[2,1] for the formal Α).
void nameFormals(const ModuleActivations& module, CallFrame& f)
{
  ArgumentList& args = f.args;
  // In the plain case each entry takes its formal's name. The frame then shares the module's
  // pre-sorted plainFormals (see FormalsOf) instead of building a list.
  if (plainArguments(module, args)) {
    for (int k = 1; k <= args.count(); ++k)
      args.entries[static_cast<size_t>(k)].Name = module.formalNames[static_cast<size_t>(k) - 1].first;
    f.formalsOfModule = true;
    return;
  }
  f.formals.reserve(static_cast<size_t>(args.count()));
  int k = 1;
  for (const auto& [formal, normalised] : module.formalNames) {
    if (k > args.count()) break;
    const int position = args.position[static_cast<size_t>(k)];
    const bool wholeArray = args.entries[static_cast<size_t>(k)].Mark == CP("#yes#");
    // Runs once for a plain argument. For a whole array it continues while the next entry has the
    // same position, so every element entry of that array falls under the one formal.
    do {
      Tparam& entry = args.entries[static_cast<size_t>(k)];
      if (wholeArray) {
        entry.Name = formal + "[" + ArrayParams(entry.Actual) + "]";
        // Each element's name differs from the formal's, so each one is normalised on its own.
        f.formals.emplace_back(Normalised(entry.Name), k);
      } else {
        entry.Name = formal;
        f.formals.emplace_back(normalised, k);
      }
      ++k;
    } while (wholeArray && k <= args.count() && args.position[static_cast<size_t>(k)] == position);
  }
  sortFormals(f.formals);
}

// The module of header row h as its entries need it, read at its first.
ModuleActivations& describedModule(Session& s, int h, const ExecRow& x)
{
  // Module details are filled on the first entry into header row h and cached through `described`.
  ModuleActivations& module = ActivationsOf(s, h);
  if (module.described) return module;
  const StrucRow2& header = s.StrucTable2[h];
  module.name = Trim(header.p1);
  module.kind = header.kind();
  Text formals;  // "(α,β)" in the header row of the variables table
  // The main program has no module record, so its formals and result type stay empty.
  if (x.op != Op::Program) {
    const Tmodule* found = FindModule(s, module.name);
    if (!found) InternalRunError(s, header.Line, "no module details of " + module.name);
    const Tmodule& m = *found;
    module.name = m.Name;
    module.resultType = m.ResultType;
    module.paramCount = m.ParamCount;
    // Parameters α and β give "(α,β)"; with no parameters the text stays empty.
    for (int k = 1; k <= m.ParamCount; ++k) formals += (k > 1 ? "," : "(") + m.Params[k].Name;
    if (!formals.empty()) formals += ')';
    // Formal names come from the Τ_ΠΑΡΑΜΕΤΡΟΣ rows directly after the header, stopping at the
    // first other row. plainFormals pairs each normalised name with its 1-based position.
    for (int p = h + 1; p <= s.StrucTable2.count() && s.StrucTable2[p].Cmd == CP("Τ_ΠΑΡΑΜΕΤΡΟΣ"); ++p) {
      Text formal = Trim(s.StrucTable2[p].p1);
      Text normalised = Normalised(formal);
      module.formalNames.emplace_back(std::move(formal), std::move(normalised));
      module.plainFormals.emplace_back(module.formalNames.back().second, static_cast<int>(module.formalNames.size()));
    }
    sortFormals(module.plainFormals);
  }
  module.header = module.kind + "  " + module.name + formals;
  module.described = true;
  return module;
}

// Whether a value's text is an integer's decimal digits, and which; the
// value keeps its reading for the next.
bool integerDigits(const StoredValue& value, std::int64_t& n)
{
  // A cached integer reading is used first. Otherwise a stored integer counts only when its text
  // has the integer shape, so "007" is not taken as 7.
  if (value.integerText(n)) return true;
  return StoredInteger(value, n) && IsIntegerTextShape(value.text());
}

// An argument's final value goes into the caller's variable, its history
// (an integer as the number) and the trace.
void copyBack(Session& s, StoreRow& target, const Tparam& entry)
{
  std::int64_t n = 0;
  const bool integer = integerDigits(entry.Value, n);
  target.Value = entry.Value;
  if (integer)
    target.History.appendInteger(n);
  else
    target.History.append(entry.Value);
  // By now popFrame has run, so frames.back() is the caller and the step is traced there.
  if (!s.calls.frames.empty()) TraceStepValue(s, s.calls.frames.back(), entry.Actual, entry.Value, true);
}

// A frame for a new activation, with the storage of one that returned.
CallFrame& pushFrame(Session& s)
{
  // frames.push reports whether the slot is new. A reused slot still holds the last activation at
  // this depth, so its per-call fields are reset while their storage is kept.
  bool fresh = false;
  CallFrame& f = s.calls.frames.push(fresh);
  if (fresh) return f;
  f.ReturnRow = 0;
  f.Result.clear();
  f.Params.clear();
  f.formals.clear();
  f.formalsOfModule = false;
  f.callerCells.clear();
  f.keptCallerCells = false;
  f.waiting.row = 0;
  return f;
}

void pushIndexLevel(Session& s, const Text& name)
{
  TQuickSymArr& level = s.quickIndex.push();
  // Entry 0, the module's name, most often stays as it was.
  for (std::vector<TQuickSym>* list : {&level.names, &level.arrays}) {
    // Both lists start with a head entry naming the module. It is rewritten only when the name
    // differs.
    TQuickSym& head = list->front();
    if (!SameBytes(head.name, name)) head.name = name;
    head.row = 0;
  }
  // currentActivation follows the number of index levels; popIndexLevel keeps it in step.
  s.currentActivation = static_cast<int>(s.quickIndex.size());
  if (!SameBytes(s.currentModule, name)) s.currentModule = name;
}

void popIndexLevel(Session& s)
{
  s.quickIndex.pop_back();
  s.currentActivation = static_cast<int>(s.quickIndex.size());
}

// The caller becomes the innermost activation again.
void popFrame(Session& s)
{
  s.calls.frames.pop_back();
  if (s.calls.frames.empty())
    s.currentModule.clear();
  else
    if (!SameBytes(s.currentModule, s.calls.frames.back().Name)) s.currentModule = s.calls.frames.back().Name;
}

}  // namespace

bool ExecuteCall(Session& s, int r)
{
  const ExecState& e = Exec(s);
  // leap1 of a ΚΑΛΕΣΕ row must give an in-range row whose op is Procedure.
  const int h = e.rows[static_cast<size_t>(r)].leap1;
  if (h < 1 || h > s.StrucTable2.count() || e.rows[static_cast<size_t>(h)].op != Op::Procedure)
    InternalRunError(s, s.StrucTable2[r].Line, "ΚΑΛΕΣΕ without the row of its procedure's header");
  // A false return leaves the run in place: an argument handed a function call over instead.
  if (!CollectCallArguments(s, r, s.calls.args)) return false;
  s.calls.callingRow = r;  // for the header row, which runs next
  GoBefore(s, h);
  return true;
}

void EvaluateCustomFunction(Session& s, const Text& callText, const KnownArguments* known)
{
  // While one function call is handed over, later calls met in the same evaluation are skipped;
  // the statement meets them again when it runs after the return.
  if (s.calls.handedOver) return;  // one call at a time; the others after it has returned
  const Tmodule* m = known && known->function ? known->function : nullptr;
  if (!m) {
    // Without a known function, the trimmed text before '(' is looked up and must name a
    // ΣΥΝΑΡΤΗΣΗ.
    const std::string_view name = TrimmedView(std::string_view(callText).substr(0, callText.find('(')));
    m = FindModule(s, name);
    if (!m || m->Kind != CP("ΣΥΝΑΡΤΗΣΗ"))
      InternalRunError(s, s.run.CurrentLine, "a call of " + Text(name) + ", which is no function");
  }
  // The header row is the one just before the module's FirstRow.
  const int h = m->FirstRow - 1;
  const int calling = s.run.CurrentRow;
  s.calls.callingRow = calling;
  std::vector<Text> split;
  // Texts are split only when the evaluator supplied none; any values it already computed go to
  // CollectArguments alongside.
  if (!known) split = functionArguments(callText);
  const std::span<const Text> texts = known ? known->texts : std::span<const Text>(split);
  if (!CollectArguments(s, texts, s.calls.args, known ? known->values : std::span<const ArgumentValue>()))
    InternalRunError(s, s.run.CurrentLine, "a function's argument handed another call over");
  // ReturnFromFunction pops this text to find where in the calling statement the result belongs.
  s.calls.pending.push_back(callText);
  GoBefore(s, h);
  // Set only after the run has been moved, so a true handedOver means the call was taken over.
  s.calls.handedOver = true;
}

void EnterModule(Session& s, int h)
{
  const ExecRow& x = Exec(s).rows[h];
  ModuleActivations& module = describedModule(s, h, x);
  // For the main program the row comes from the header's leap1 cell. Otherwise std::exchange reads
  // s.calls.callingRow and resets it to 0 for the next entry.
  const int calling = x.op == Op::Program ? rowNumber(s.StrucTable2[h].leap1) : std::exchange(s.calls.callingRow, 0);
  checkDepth(s, calling > 0 ? s.StrucTable2[calling].Line : s.StrucTable2[h].Line, module.name);
  // A negative traceModule means the module's trace number has not been looked up yet.
  if (module.traceModule < 0) module.traceModule = s.trace.moduleNumber(module.name, module.kind);
  CallFrame& frame = pushFrame(s);
  frame.FirstRow = h;
  frame.endRow = x.moduleEnd;
  // A frame at this depth most often ran the same module last.
  for (auto [to, from] : {std::pair{&frame.Name, &module.name}, std::pair{&frame.Kind, &module.kind},
                          std::pair{&frame.ResultType, &module.resultType}})
    if (!SameBytes(*to, *from)) *to = *from;
  frame.ParamCount = module.paramCount;
  // FrameRow is where this activation's rows begin in symtable2. The returns scan from it, and a
  // function's result is read at FrameRow + 1.
  frame.FrameRow = static_cast<int>(s.symtable2.size());
  frame.traceModule = module.traceModule;
  EnterModuleCells(s, frame);
  TraceStep(s, EntryMarker(), {});
  pushIndexLevel(s, frame.Name);
  Zero_GIA_Inits(s, h);
  OpenActivationBlock(s, frame, module.header);
  if (x.op == Op::Program) {
    frame.args = ArgumentList{};
    return;
  }
  frame.ReturnRow = calling;
  // Swapping moves the collected arguments in and leaves the frame's old list in s.calls.args, so
  // the next call reuses its storage.
  frame.args.swap(s.calls.args);  // the latest call's list takes the frame's old storage
  nameFormals(module, frame);
}

const std::vector<std::pair<Text, int>>& FormalsOf(Session& s, const CallFrame& frame)
{
  // Plain frames share the module's sorted plainFormals; other frames use the list built by
  // nameFormals.
  return frame.formalsOfModule ? ActivationsOf(s, frame.FirstRow).plainFormals : frame.formals;
}

void ReturnFromProcedure(Session& s, int /*r*/)
{
  CallFrame& f = s.calls.frames.back();
  // end()[-2] is the caller's frame, still on the stack, and the return is traced there.
  TraceStepOf(s, s.calls.frames.end()[-2], ReturnMarker(), {});
  popIndexLevel(s);
  Reduce_GIA_Inits(s, f.FirstRow);
  // The formal parameters' final values go to their argument entries.
  for (size_t row = static_cast<size_t>(f.FrameRow); row < s.symtable2.size(); ++row) {
    const StoreRow& r = s.symtable2[row];
    // boundArgument is the 1-based entry a parameter row feeds; rows whose number is out of range
    // are skipped.
    if (!r.Param.empty() && r.boundArgument > 0 && r.boundArgument <= f.args.count())
      f.args.entries[static_cast<size_t>(r.boundArgument)].Value = r.Value;
  }
  CloseActivationBlock(s, f);
  // The run resumes after the ΚΑΛΕΣΕ row; a procedure's call does not run again.
  GoPast(s, f.ReturnRow);
  LeaveModuleCells(s, f);
  // Swapped back before popFrame so the copy-back loop below can still read the entries.
  s.calls.args.swap(f.args);
  popFrame(s);
  // Copy-back into the caller's variables, found by name however the
  // argument was spelled (a variable's row as it was read, the caller's
  // rows being where they were); constants and expressions take nothing back.
  const ArgumentList& args = s.calls.args;
  for (int k = 1; k <= args.count(); ++k) {
    const Tparam& entry = args.entries[static_cast<size_t>(k)];
    // An entry beyond args.row counts as having no recorded row (-1).
    const int read = k < static_cast<int>(args.row.size()) ? args.row[static_cast<size_t>(k)] : -1;
    // The recorded row is reused only under quick evaluation and while it still holds a variable
    // of that name. Otherwise the name is looked up in the caller's activation, which is current
    // again.
    const bool stands = s.parse.quickEvaluation && read >= 0 &&
                        static_cast<size_t>(read) < s.symtable2.size() &&
                        SameBytes(s.symtable2[static_cast<size_t>(read)].Name, entry.Actual);
    const int row = stands ? read : FindStoreRow(s, s.currentActivation, entry.Actual);
    if (row < 0) continue;
    StoreRow& target = s.symtable2[static_cast<size_t>(row)];
    // Constant and header rows take no value back.
    if (target.kind == StoreRowKind::Constant || target.kind == StoreRowKind::Header) continue;
    copyBack(s, target, entry);
    // With showChanges on, the changed row is selected in the variables view.
    if (s.storeOptions.showChanges) s.ui->variablesSelected(row, row, 2, 2);
  }
  s.ui->variablesChanged();
}

void ReturnFromFunction(Session& s, int r)
{
  CallFrame& f = s.calls.frames.back();
  const size_t resultRow = static_cast<size_t>(f.FrameRow) + 1;
  // An empty value in the result row means the function's name was never assigned in this
  // activation.
  if (resultRow >= s.symtable2.size() || s.symtable2[resultRow].Value.empty())
    RunError(s, s.StrucTable2[r].Line,
             CP("Η συνάρτηση ") + CodeName(f.Name) + CP(" τελείωσε χωρίς να της δοθεί τιμή."), {},
             CP("Σε κάθε εκτέλεση μιας συνάρτησης πρέπει να εκχωρείται τιμή στο όνομά της, π.χ. ") +
                 HtmlEscape(f.Name) + CP(" <-- ..."));
  if (s.calls.pending.empty())
    InternalRunError(s, s.StrucTable2[r].Line, "a function returned with no call pending");
  TraceStepOf(s, s.calls.frames.end()[-2], ReturnMarker(), {});
  popIndexLevel(s);
  Reduce_GIA_Inits(s, f.FirstRow);
  std::int64_t integer = 0;
  // integerText gives the result's number when its text is an integer, so KeepResult need not read
  // it again.
  const bool integral = s.symtable2[resultRow].Value.integerText(integer);
  f.Result = s.symtable2[resultRow].Value;
  CloseActivationBlock(s, f);
  const int calling = f.ReturnRow;
  // The run goes back before the calling row so that its statement runs again with the result
  // available; resumedRow records which row resumes.
  GoBefore(s, calling);
  s.calls.resumedRow = calling;
  LeaveModuleCells(s, f);
  // The last pending text belongs to this return, since only one function call is handed over at a
  // time.
  Text call = std::move(s.calls.pending.back());
  s.calls.pending.pop_back();
  // KeepResult gets the caller's frame before popFrame. When it returns true it has taken the call
  // text and nothing is written into the statement.
  if (KeepResult(s, s.calls.frames.end()[-2], calling, std::move(call), f.Result, f.ResultType,
                 integral ? &integer : nullptr)) {
    popFrame(s);
    return;
  }
  // The literal is built while f is still the top frame. When KeepResult returned false, `call`
  // was not taken and is still intact for SubstituteResult.
  const Text literal = ValueLiteral(f.Result, f.ResultType);
  popFrame(s);
  if (!SubstituteResult(s, calling, call, literal))
    InternalRunError(s, s.StrucTable2[calling].Line, "the call " + call + " is not in its statement");
}

}  // namespace kyps
