#pragma once
// The interpreter's activations: one call frame per active module, the
// arguments handed to a call and the function calls waiting for a result.
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "module_table.h"
#include "quick_index.h"
#include "variable_store.h"

namespace kyps {

// Arguments of a call. Entry 0 holds in its Value the number of entries
// that follow; entry k holds the formal's Name (set at the callee's entry),
// the Value, the Actual text (a variable, an element designator or an
// expression) and Mark "#yes#" when it is one element of a whole array.
// position[k] is the argument (1..) of the call that entry k came from;
// row[k] the caller's store row the entry was read from, -1 for none.
struct ArgumentList {
  std::vector<Tparam> entries{Tparam{}};
  std::vector<int> position{0};
  std::vector<int> row{-1};

  int count() const { return static_cast<int>(entries.size()) - 1; }
  // Lists handed between a call and its frame on every call: swapped in
  // place rather than moved through a third list.
  void swap(ArgumentList& other) noexcept
  {
    entries.swap(other.entries);
    position.swap(other.position);
    row.swap(other.row);
  }
};

// An argument's value as the evaluator computed it, with its type word: a
// text, or an integer whose text nobody has written yet. Neither when the
// argument is to be evaluated where it is passed (a literal, whose text as
// written is its value).
struct ArgumentValue {
  Text text;
  Text type;
  bool integral = false;  // the value is `integer`
  std::int64_t integer = 0;

  bool known() const { return integral || !text.empty(); }
};

// What the evaluator knows of a function's call when it hands it over: the
// texts of its arguments as the call's list splits them, and their values,
// one each.
struct KnownArguments {
  std::span<const Text> texts;
  std::span<const ArgumentValue> values;
  const Tmodule* function = nullptr;  // the function called, when the evaluator has found it
};

// The run-time cells of one StrucTable2 row, kept while another activation
// of the same module runs through the same rows.
struct SavedRowCells {
  Text p1, p2, p3, p4, leap3, backupP3, backupP4, backupTarget;
};

// The results of the function calls that one statement of an activation
// has handed over so far, kept as values while the statement's cell keeps
// its own text (see interp/call_results.h). row is 0 when no statement waits.
struct WaitingResults {
  int row = 0;
  std::uint8_t cell = 0;
  std::vector<std::int64_t> numbers;  // one each, in the order of the calls
  std::vector<Text> calls;            // the calls' texts, as handed over
  std::vector<Text> values, types;    // the results' texts and type words
};

// FirstRow is the module's header row in StrucTable2, FrameRow the
// activation's header row in symtable2, ReturnRow the calling row.
struct CallFrame : Tmodule {
  int endRow = 0;       // the module's ΤΕΛΟΣ_... row
  int traceModule = 0;  // the module's number in the trace
  ArgumentList args;    // the arguments the activation was called with
  // The formal names of args (accent-stripped capitals, "Π[2]" for an element
  // of a whole array) and their entries, for the declarations that bind them:
  // sorted by name, a later entry of the same name after an earlier one.
  // When no argument is a whole array they are the module's own
  // (ModuleActivations::plainFormals) and formals stays empty.
  std::vector<std::pair<Text, int>> formals;
  bool formalsOfModule = false;
  // When the module was active already (recursion): the cells its rows
  // held for the activation below, where they differed from the cells as
  // the checks left them, with the cells kept (one bit each, in the order
  // of SavedRowCells).
  struct KeptCells {
    int row = 0;
    std::uint8_t cells = 0;
    SavedRowCells saved;
  };
  std::vector<KeptCells> callerCells;
  bool keptCallerCells = false;
  WaitingResults waiting;      // of the statement that called the activation above
};

// What the calls keep of one module during a run.
struct ModuleActivations {
  // What every entry takes from the module's header, read at its first.
  bool described = false;
  Text name, kind, resultType;
  int paramCount = 0;
  Text header;  // its header row in the variables table, "ΣΥΝΑΡΤΗΣΗ  Φ(ν)"
  // Its Τ_ΠΑΡΑΜΕΤΡΟΣ rows' names as written and in accent-stripped capitals.
  std::vector<std::pair<Text, Text>> formalNames;
  // The frame's formals (see CallFrame) when no argument is a whole array.
  std::vector<std::pair<Text, int>> plainFormals;
  int traceModule = -1;  // its number in the trace, given at its first entry
  // The index its latest activation completed at ΑΡΧΗ, rows counted from the
  // activation's header row: the sources of its rows (which give their
  // names), the names sorted, and the arrays. Every activation declares the
  // same names in the same order.
  std::vector<StoreRowSource> declaredSources;
  std::vector<TQuickSym> sortedNames, arrays;
  std::uint64_t layout = 0;  // the layout its index was given (TQuickSymArr::layout)

  int active = 0;  // its activations under way
  // The rows of the module whose cells a statement may rewrite, in order,
  // with the cells that may differ (bits p1..p4, backups): the marks and
  // selectors, and those a call's result is put into. Found at its first
  // recursive entry.
  struct RewritableRow {
    int row = 0;
    std::uint8_t markCells = 0, resultCells = 0;
  };
  std::vector<RewritableRow> rewritable;
  bool rewritableFound = false;
};

// The frames of the activations under way, the main program's first, the
// innermost last. A frame that returns stays where it was, with the storage
// of its texts and lists, for the next call at its depth.
class FrameStack {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  CallFrame& back() { return slots_[size_ - 1]; }
  const CallFrame& back() const { return slots_[size_ - 1]; }
  CallFrame& operator[](size_t i) { return slots_[i]; }
  const CallFrame& operator[](size_t i) const { return slots_[i]; }
  CallFrame* begin() { return slots_.data(); }
  CallFrame* end() { return slots_.data() + size_; }
  const CallFrame* begin() const { return slots_.data(); }
  const CallFrame* end() const { return slots_.data() + size_; }
  // The frame at the next depth: a new one (fresh true), or the one that
  // last returned from that depth, as it was left.
  CallFrame& push(bool& fresh)
  {
    fresh = size_ == slots_.size();
    if (fresh) slots_.emplace_back();
    return slots_[size_++];
  }
  void pop_back() { --size_; }

 private:
  std::vector<CallFrame> slots_;
  size_t size_ = 0;
};

struct CallStack {
  FrameStack frames;
  ArgumentList args;  // built by the latest call
  std::vector<Text> pending;  // texts of function calls handed over and not yet returned
  // Set when the evaluator hands a call over; the statement then leaves the
  // rest of its work for when the function has returned.
  bool handedOver = false;
  // The row a function has just returned into: the statement runs again
  // with the result, which is no new arrival at its line. 0 when none.
  int resumedRow = 0;
  // The calling row a subprogram's header row is entered from; 0 when none.
  int callingRow = 0;
  std::vector<ModuleActivations> modules;  // by the module's header row
};

}  // namespace kyps
