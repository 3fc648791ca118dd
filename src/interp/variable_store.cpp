/*
 * Builds and keeps the run-time variable store. Declaration and constant rows add store rows and
 * index keys to the innermost activation's index; ΑΡΧΗ then lists that index's arrays and sorts
 * it, and later stores find their row by halving or through a statement's hint. An activation's
 * rows start at its header row (FrameRow) and are cut off there when it closes. Under quick
 * evaluation each module remembers its latest activation's row sources and sorted lists, so a
 * later activation that made the same rows reuses them instead of sorting again. The user's typed
 * edits and the look of each table cell are handled here too.
 */
#include "variable_store.h"

#include <algorithm>
#include <utility>

#include "activation_cells.h"
#include "calls.h"
#include "core/arrays.h"
#include "core/lists.h"
#include "core/text/bytes.h"
#include "core/text/charclass.h"
#include "core/vocabulary.h"
#include "exec_state.h"
#include "expr/quick_search.h"
#include "expr/values.h"
#include "input_values.h"
#include "report/markup.h"
#include "run_errors.h"
#include "trace_records.h"

namespace kyps {
namespace {

TQuickSymArr& innermostIndex(Session& s)
{
  // currentActivation counts from 1, so activation n uses entry n-1; at() throws when
  // currentActivation is 0 or past the end.
  return s.quickIndex.at(static_cast<size_t>(s.currentActivation) - 1);
}

// key: the name in accent-stripped capitals, a Text.
template <typename Key>
void addKeyToIndex(TQuickSymArr& index, Key&& key, int row)
{
  index.names.emplace_back(std::forward<Key>(key), row);
  // Entry 0 is no name: its row holds the count of names after it, so with four entries in all it
  // holds 3.
  index.names[0].row = static_cast<int>(index.names.size()) - 1;
}

void select(Session& s, int first, int last, int firstColumn, int lastColumn)
{
  // Selection is shown only when showChanges is on; stores work the same either way.
  if (s.storeOptions.showChanges) s.ui->variablesSelected(first, last, firstColumn, lastColumn);
}

// The rows of SymTable1 that the declaration or constant row stands for: the
// first of its line with its bare name, and those after it with the same.
void findSymbols(Session& s, int r, ExecRow& x)
{
  const StrucRow2& row = s.StrucTable2[r];
  const Text declared = Trim(row.p1);
  const std::string_view name = unArrayedView(declared);
  const SymbolTable& symbols = s.SymTable1;
  auto sameDeclaration = [&](const Tsymrec& sym) {
    return sym.Line == row.Line && SameName(unArrayedView(sym.Name), name);
  };
  // Only the first run of rows on the declaration's line with this bare name counts, and its
  // length is taken from the rows that follow. Π[1], Π[2], Π[3] give symbolFirst at Π[1] and
  // symbolCount 3.
  for (size_t i = 0; i < symbols.size(); ++i) {
    if (!sameDeclaration(symbols[i])) continue;
    size_t n = 1;
    while (i + n < symbols.size() && sameDeclaration(symbols[i + n])) ++n;
    x.symbolFirst = static_cast<int>(i);
    x.symbolCount = static_cast<int>(n);
    for (size_t k = i; k < i + n; ++k) {
      x.symbolKeys.push_back(Normalised(symbols[k].Name));
      x.symbolTypes.push_back(singular(symbols[k].Type));
    }
    return;
  }
  // A declaration with no symbol rows is a fault of the system, not of the program:
  // InternalRunError never returns.
  InternalRunError(s, row.Line, "no SymTable1 rows for the declaration of " + Text(name));
}

// Found at the row's first run: every activation runs it again.
const ExecRow& declaredSymbols(Session& s, int r)
{
  ExecRow& x = Exec(s).rows[r];
  // symbolFirst below 0 means the rows were never looked up; after the first run the cached keys
  // and types serve every activation.
  if (x.symbolFirst < 0) findSymbols(s, r, x);
  return x;
}

// The latest formal of that name, null when there is none. A module's few
// formals are looked at from the last one.
const std::pair<Text, int>* latestFormal(const std::vector<std::pair<Text, int>>& formals, const Text& name)
{
  constexpr size_t kFew = 8;
  if (formals.size() <= kFew) {
    for (size_t i = formals.size(); i-- > 0;)
      if (SameBytes(formals[i].first, name)) return &formals[i];
    return nullptr;
  }
  // Past eight, the formals are taken to be sorted by name. upper_bound finds the first name
  // greater than the one sought, so the entry before it is the last equal one, the same one the
  // backward scan returns.
  const auto after = std::upper_bound(formals.begin(), formals.end(), name,
                                      [](const Text& n, const auto& formal) { return n < formal.first; });
  return after == formals.begin() || after[-1].first != name ? nullptr : &after[-1];
}

// A formal parameter (its name in accent-stripped capitals) takes its
// argument's value and text; a procedure's is drawn apart.
bool bind(Session& s, CallFrame& frame, const std::vector<std::pair<Text, int>>& formals, StoreRow& entry,
          const Text& name, bool procedure)
{
  const std::pair<Text, int>* it = latestFormal(formals, name);
  if (!it) return false;
  // The formal's second member is its argument's position in the frame's argument list; at()
  // throws when it is out of range.
  const Tparam& arg = frame.args.entries.at(static_cast<size_t>(it->second));
  entry.Value = arg.Value;
  CopyBytes(entry.Param, arg.Actual);
  entry.boundArgument = it->second;
  entry.procedureParameter = procedure;
  // An argument that brings no value makes no trace record; a bound one is recorded as a binding.
  if (!entry.Value.empty()) TraceStepValue(s, frame, entry.Name, entry.Value, true);
  return true;
}

}  // namespace

void ExecuteDeclaration(Session& s, int r)
{
  const ExecRow& x = declaredSymbols(s, r);
  TQuickSymArr& index = innermostIndex(s);
  CallFrame& frame = s.calls.frames.back();
  // The header row's op gives the module's kind. A program binds nothing, a function binds
  // formals, and a procedure binds them drawn apart (procedureParameter).
  const Op module = Exec(s).ops[static_cast<size_t>(frame.FirstRow)];  // its header row, of the frame's kind
  const bool subprogram = module != Op::Program;
  const bool procedure = module == Op::Procedure;
  const std::vector<std::pair<Text, int>>& formals = FormalsOf(s, frame);
  const int first = static_cast<int>(s.symtable2.size());
  bool lastBound = false;
  for (int k = 0; k < x.symbolCount; ++k) {
    const int symbol = x.symbolFirst + k;
    const Text& key = x.symbolKeys[static_cast<size_t>(k)];
    bool named = false;
    // When emplace_back reports the row already named, its name, type and module are kept, and
    // only binding and the index key are redone.
    StoreRow& entry = s.symtable2.emplace_back({StoreRowKind::Variable, symbol}, named);
    if (!named) {
      entry.Name = s.SymTable1[static_cast<size_t>(symbol)].Name;
      entry.Type = x.symbolTypes[static_cast<size_t>(k)];
      entry.Module = frame.Name;
    }
    // Only the last symbol's binding survives the loop, and it decides whether the selection below
    // takes in the value column.
    lastBound = subprogram && bind(s, frame, formals, entry, key, procedure);
    // The index key points at the row just added, counted from the start of symtable2, not from
    // the frame.
    addKeyToIndex(index, key, static_cast<int>(s.symtable2.size()) - 1);
  }
  s.ui->variablesChanged();
  select(s, first, static_cast<int>(s.symtable2.size()) - 1, 1, lastBound ? 2 : 1);
}

void ExecuteConstant(Session& s, int r)
{
  const ExecRow& x = declaredSymbols(s, r);
  TQuickSymArr& index = innermostIndex(s);
  const CallFrame& frame = s.calls.frames.back();
  for (int k = 0; k < x.symbolCount; ++k) {
    const int symbol = x.symbolFirst + k;
    const Tsymrec& sym = s.SymTable1[static_cast<size_t>(symbol)];
    bool named = false;
    StoreRow& entry = s.symtable2.emplace_back({StoreRowKind::Constant, symbol}, named);
    if (!named) {
      entry.Name = sym.Name;
      entry.Type = x.symbolTypes[static_cast<size_t>(k)];
      entry.Module = frame.Name;
    }
    // A constant's value is set on every run, even on a row that came back already named.
    entry.Value = sym.Value;
    TraceStep(s, entry.Name, entry.Value);
    addKeyToIndex(index, x.symbolKeys[static_cast<size_t>(k)], static_cast<int>(s.symtable2.size()) - 1);
  }
  s.ui->variablesChanged();
}

namespace {

// The activation's rows from its header row on, each a name of its index
// but the header, in the order the index lists them until it is sorted.
size_t activationRows(const Session& s, const CallFrame& frame)
{
  // The count includes the header row, so an activation that has its header has at least one row.
  return s.symtable2.size() - static_cast<size_t>(frame.FrameRow);
}

// The index as the module's latest activation completed it, when this one
// made its rows from the same sources in the same order, so that it
// declared the same names at the same places: sorting them again would give
// the same lists.
bool completeAsBefore(const Session& s, const CallFrame& frame, const ModuleActivations& module,
                      TQuickSymArr& index)
{
  const size_t rows = activationRows(s, frame);
  // Equal counts are needed first. Then every row's source must match the saved one, position by
  // position.
  if (module.declaredSources.size() != rows || index.names.size() != rows ||
      module.sortedNames.size() != rows)
    return false;
  for (size_t i = 0; i < rows; ++i)
    if (s.symtable2.sourceOf(static_cast<size_t>(frame.FrameRow) + i) != module.declaredSources[i])
      return false;
  // Entry 0 is skipped: it holds the name count, which equal sizes already make the same. Saved
  // rows are relative to the frame, so with FrameRow 40 a saved row 3 becomes 43.
  for (size_t i = 1; i < rows; ++i) {
    index.names[i].name = module.sortedNames[i].name;
    index.names[i].row = module.sortedNames[i].row + frame.FrameRow;
  }
  if (module.arrays.size() > 1) {  // entry 0 alone is the module's name as the level began
    index.arrays = module.arrays;
    for (size_t i = 1; i < index.arrays.size(); ++i) index.arrays[i].row += frame.FrameRow;
  }
  return true;
}

// Made from the same sources in the same order, an activation's rows bear
// the same names; a source unknown matches nothing.
void keepSources(const Session& s, const CallFrame& frame, std::vector<StoreRowSource>& sources)
{
  sources.clear();
  const size_t rows = activationRows(s, frame);
  for (size_t i = 0; i < rows; ++i) {
    const StoreRowSource source = s.symtable2.sourceOf(static_cast<size_t>(frame.FrameRow) + i);
    // A row whose source is unknown empties the list. An empty list then fails the size test in
    // completeAsBefore for any activation that has rows, so no later activation reuses these
    // lists.
    if (source.from < 0) {
      sources.clear();
      return;
    }
    sources.push_back(source);
  }
}

std::vector<TQuickSym> relativeTo(std::vector<TQuickSym> list, int frameRow)
{
  // Entry 0 holds a count, not a row, so it is not shifted.
  for (size_t i = 1; i < list.size(); ++i) list[i].row -= frameRow;
  return list;
}

std::uint64_t newLayout()
{
  // One counter serves every module, so each sort made afresh gets a layout number no other index
  // has, starting at 1.
  static std::uint64_t lastLayout = 0;
  return ++lastLayout;
}

void giveLayout(TQuickSymArr& index, const CallFrame& frame, std::uint64_t layout)
{
  index.layout = layout;
  index.frameRow = frame.FrameRow;
}

}  // namespace

void CompleteActivationIndex(Session& s)
{
  TQuickSymArr& index = innermostIndex(s);
  // Reuse is tried only under quick evaluation and inside a frame. On failure the sources are
  // recorded now, before the lists they belong to are rebuilt below.
  if (!s.calls.frames.empty() && s.parse.quickEvaluation) {
    CallFrame& frame = s.calls.frames.back();
    ModuleActivations& module = ActivationsOf(s, frame.FirstRow);
    if (completeAsBefore(s, frame, module, index)) {
      // A reused index shares the module's layout number, since its lists match what that number
      // was given for.
      giveLayout(index, frame, module.layout);
      return;
    }
    keepSources(s, frame, module.declaredSources);
  }
  std::vector<TQuickSym>& names = index.names;
  // Each array is represented by its last element, whose indexes are its sizes.
  index.arrays.resize(1);
  // The array list is built before the sort, while an array's elements still stand in declaration
  // order. The last of a run of equal bare names is kept: of Π[1,1] … Π[2,3], only Π[2,3] goes in.
  for (size_t i = 1; i < names.size(); ++i) {
    const Text& name = names[i].name;
    if (name.find('[') == Text::npos) continue;
    const bool last = i + 1 == names.size() || unArrayedView(names[i + 1].name) != unArrayedView(name);
    if (last) index.arrays.push_back(names[i]);
  }
  // Like names, entry 0 of the array list holds the count of the entries after it.
  index.arrays[0].row = static_cast<int>(index.arrays.size()) - 1;
  QuickSort(names, 1, static_cast<int>(names.size()) - 1);
  if (s.calls.frames.empty()) return;
  CallFrame& frame = s.calls.frames.back();
  giveLayout(index, frame, newLayout());
  // The lists are saved relative to FrameRow so that an activation starting at another row can
  // shift them back.
  if (!s.parse.quickEvaluation) return;
  ModuleActivations& module = ActivationsOf(s, frame.FirstRow);
  module.sortedNames = relativeTo(names, frame.FrameRow);
  module.arrays = relativeTo(index.arrays, frame.FrameRow);
  module.layout = index.layout;
}

int FindStoreRow(const Session& s, int activation, std::string_view designator)
{
  if (activation < 1 || activation > static_cast<int>(s.quickIndex.size())) return -1;
  const TQuickSymArr& index = s.quickIndex[static_cast<size_t>(activation) - 1];
  char buffer[64];
  Text longName;
  std::string_view key;
  // Designators of up to 64 bytes are normalised into the stack buffer; longer ones get a
  // normalised copy.
  if (designator.size() <= sizeof buffer) {
    for (size_t i = 0; i < designator.size(); ++i) buffer[i] = normalisedChar(designator[i]);
    key = std::string_view(buffer, designator.size());
  } else {
    longName = Normalised(designator);
    key = longName;
  }
  const QuickHit hit = BinSearch(index, key);
  // A hit in the array list names no single store row, so it counts as not found, as does a row
  // outside the store.
  if (hit.index < 0 || hit.inArrayList) return -1;
  const int row = index.names[static_cast<size_t>(hit.index)].row;
  return row >= 0 && row < static_cast<int>(s.symtable2.size()) ? row : -1;
}

int StoreRowFound(Session& s, std::string_view designator, int* hint)
{
  const int frameRow = s.calls.frames.empty() ? 0 : s.calls.frames.back().FrameRow;
  const int row = FindStoreRow(s, s.currentActivation, designator);
  // RunError never returns, so the hint below is set only for a row that was found.
  if (row < 0) RunError(s, s.run.CurrentLine, CP("Δεν βρέθηκε το σύμβολο: ") + CodeName(designator));
  // The hint is counted from the frame's header row. A row 43 in a frame at FrameRow 40 leaves a
  // hint of 3, which StoreRowOf adds back on the next store.
  if (hint) *hint = row - frameRow;
  return row;
}

void PutSymbolValue(Session& s, std::string_view designator, std::string_view value, int* hint,
                    const std::int64_t* integer)
{
  const int row = StoreRowOf(s, designator, hint);
  StoreRow& r = s.symtable2[static_cast<size_t>(row)];
  // With the integer given, both the history and the value keep the number beside its text, so
  // nobody parses the text back.
  if (integer) {
    r.History.appendInteger(*integer);
    r.Value.assignInteger(value, *integer);
  } else {
    r.History.append(value);
    r.Value = value;
  }
  TraceStep(s, designator, value);
  s.ui->variablesChanged();
  select(s, row, row, 2, 2);
}

void PutSymbolInteger(Session& s, std::string_view designator, std::int64_t value, int* hint)
{
  const int row = StoreRowOf(s, designator, hint);
  StoreRow& r = s.symtable2[static_cast<size_t>(row)];
  r.History.appendInteger(value);
  r.Value.assignInteger(value);
  TraceStepInteger(s, designator, value);
  s.ui->variablesChanged();
  select(s, row, row, 2, 2);
}

void PutSymbolCopy(Session& s, std::string_view designator, const StoredValue& value, int* hint)
{
  const int row = StoreRowOf(s, designator, hint);
  StoreRow& r = s.symtable2[static_cast<size_t>(row)];
  // A value that reads as an integer goes into the history as the number; any other goes in as
  // text.
  if (std::int64_t n = 0; value.integerText(n))
    r.History.appendInteger(n);
  else
    r.History.append(value.text());
  // Storing a row into itself leaves its value untouched, yet history, trace and selection still
  // record the store.
  if (&r.Value != &value) {
    // An integer whose text is still to be written goes across as the number
    // alone: copying the whole value would copy its stale text as well.
    if (std::int64_t n = 0; value.unwrittenInteger(n))
      r.Value.assignInteger(n);
    else
      r.Value = value;
  }
  // TraceStepValue needs an activation, so outside any frame nothing is traced.
  if (!s.calls.frames.empty()) TraceStepValue(s, s.calls.frames.back(), designator, value);
  s.ui->variablesChanged();
  select(s, row, row, 2, 2);
}

std::vector<Text> GenerateArrayElements2(std::string_view lastElement)
{
  const Text name = unArrayed(lastElement);
  const Text bounds = ArrayParams(lastElement);
  std::vector<std::int64_t> dims;
  std::int64_t count = 1;
  for (int k = 1; k <= ParamsNum(bounds); ++k) {
    const auto d = ReadInteger(Trim(Param(bounds, k)));
    // Every bound must be an integer of at least 1; any other bound makes the whole list empty.
    // For "Π[2,3]", dims become {2,3} and count 6.
    if (!d || *d < 1) return {};
    dims.push_back(*d);
    count *= *d;
  }
  std::vector<Text> out;
  out.reserve(static_cast<size_t>(count));
  std::vector<std::int64_t> index(dims.size(), 1);
  for (std::int64_t n = 0; n < count; ++n) {
    Text designator = name + "[";
    for (size_t i = 0; i < index.size(); ++i) {
      if (i > 0) designator += ',';
      AppendInteger(designator, index[i]);
    }
    out.push_back(designator + "]");
    // The indexes advance like an odometer: from {1,3}, the last rises to 4, which is past 3, so
    // it falls back to 1 and the first rises, giving {2,1}.
    for (size_t i = index.size(); i-- > 0;) {  // the last index varies fastest
      if (++index[i] <= dims[i]) break;
      index[i] = 1;
    }
  }
  return out;
}

namespace {

// A function's result is named after it: its name in accent-stripped
// capitals, made at its first entry.
const Text& resultKey(Session& s, const CallFrame& frame)
{
  // The key is cached in the symbolKeys of the function's header row, which has no other key
  // there, so only the first entry normalises the name.
  std::vector<Text>& keys = Exec(s).rows[static_cast<size_t>(frame.FirstRow)].symbolKeys;
  if (keys.empty()) keys.push_back(Normalised(frame.Name));
  return keys.front();
}

}  // namespace

void OpenActivationBlock(Session& s, const CallFrame& frame, std::string_view headerText)
{
  bool named = false;
  StoreRow& header = s.symtable2.emplace_back({StoreRowKind::Header, frame.FirstRow}, named);
  // The header's text is written again whenever it differs from what the reused row bears; its
  // module is set with it.
  if (!named || !SameBytes(header.Name, headerText)) {
    header.Name = headerText;
    header.Module = frame.Name;
  }
  // The header must land at frame.FrameRow: the selection, the result row at FrameRow+1 and every
  // hint count from there.
  select(s, frame.FrameRow, frame.FrameRow, 1, 1);
  if (Exec(s).ops[static_cast<size_t>(frame.FirstRow)] == Op::Function) {
    StoreRow& result = s.symtable2.emplace_back({StoreRowKind::Result, frame.FirstRow}, named);
    if (!named) {
      result.Name = frame.Name;
      result.Type = singular(frame.ResultType);
      result.Module = frame.Name;
    }
    // The result row is found under the function's own name, at the row just after the header.
    addKeyToIndex(innermostIndex(s), resultKey(s, frame), frame.FrameRow + 1);
    select(s, frame.FrameRow + 1, frame.FrameRow + 1, 1, 3);
  }
  s.ui->variablesChanged();
}

void CloseActivationBlock(Session& s, const CallFrame& frame)
{
  // Cutting at FrameRow drops the header and every row after it. Rows of activations opened later
  // go as well; an out-of-range FrameRow removes nothing.
  if (frame.FrameRow >= 0 && frame.FrameRow < static_cast<int>(s.symtable2.size()))
    s.symtable2.resize(static_cast<size_t>(frame.FrameRow));
  s.ui->variablesChanged();
}

bool EditStoreValue(Session& s, int row, std::string_view text)
{
  if (row < 0 || row >= static_cast<int>(s.symtable2.size())) return false;
  StoreRow& r = s.symtable2[static_cast<size_t>(row)];
  // Header rows hold no value and refuse edits.
  if (r.kind == StoreRowKind::Header) return false;
  // Store rows hold the singular type; AcceptedValue and RefusalOf are given the plural form.
  const Text type = plural(r.Type);
  const auto value = AcceptedValue(text, type);
  if (!value) {
    const Refusal refusal = RefusalOf(r.Name, type, text);
    s.ui->balloonShown(BalloonPlace::Variables, refusal.title, refusal.text, refusal.icon);
    // On a refusal the table is still told of a change, and the row keeps its old value.
    s.ui->variablesChanged();
    return false;
  }
  r.Value = *value;
  s.ui->variablesChanged();
  return true;
}

CellLook StoreCellLook(const StoreRow& row, int column)
{
  constexpr std::uint32_t kBlue = 0x0000FF, kGrey = 0x808080;
  CellLook look;
  switch (row.kind) {
    case StoreRowKind::Header:
      // A header row looks the same in every column and returns before the column-3 style below.
      look.bold = look.merged = look.fixedBackground = true;
      return look;
    case StoreRowKind::Result:
      // The result's name cell is blue and small; the other fields keep their defaults.
      if (column == 1) look = {kBlue, false, false, 7};
      break;
    case StoreRowKind::Constant:
      look.italic = true;
      break;
    case StoreRowKind::Variable:
      if (column == 1 && row.procedureParameter) look.colour = kBlue;
      break;
  }
  // Every non-header row draws its type column grey and small, overriding any colour chosen above.
  if (column == 3) {
    look.colour = kGrey;
    look.fontSize = 7;
  }
  return look;
}

void ClearVariableStore(Session& s)
{
  // During a run nothing is cleared, so the rows and indexes the run is using stay as they are.
  if (s.run.ExecActive) return;
  s.symtable2.clear();
  s.quickIndex.clear();
  // With activation 0 and no indexes, innermostIndex throws until an activation's index exists
  // again.
  s.currentActivation = 0;
  s.calls = CallStack{};
  s.ui->variablesChanged();
}

}  // namespace kyps
