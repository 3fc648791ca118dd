#pragma once
// The run-time variables table (symtable2): one row per variable, constant
// and array element of every active module, below a header row for each
// activation, as the user sees it. Rows are numbered from 0.
#include <vector>

#include "../text/codec.h"
#include "stored_value.h"
#include "value_history.h"

namespace kyps {

enum class StoreRowKind {
  Header,    // "ΔΙΑΔΙΚΑΣΙΑ  Αλλαγή(α,β)": one merged bold cell
  Result,    // a function's result, named after the function
  Variable,  // a variable or an array element
  Constant,  // drawn in italics
};

// A field added here is emptied in VariableStore's kept rows too (next).
struct StoreRow {
  Text Name;               // column 1: "Α", an element designator "Π[2,3]", or a header's text
  StoredValue Value;       // column 2: typed text value; empty while nothing has been assigned
  Text Type;               // column 3: singular type word, "ΑΚΕΡΑΙΑ"
  Text Module;             // column 4 (hidden): the module of the activation that owns the row
  ValueHistory History{};  // column 5 (hidden): the newest values stored, "5,7"
  Text Param{};            // column 6 (hidden): a formal parameter's actual argument, "π", "Α[3]"
  StoreRowKind kind = StoreRowKind::Variable;
  bool procedureParameter = false;  // a procedure's formal parameter: its name is drawn blue
  int boundArgument = 0;            // the argument entry (1..) a formal parameter took its value from
};

// What a row was made from, when it was made by a declaration, a constant or
// an activation's header: the same source always gives the same name, type
// and module during a run.
struct StoreRowSource {
  StoreRowKind kind = StoreRowKind::Variable;
  int from = -1;  // a declared name's row of SymTable1, or a header's or result's module row; -1: none
  bool operator==(const StoreRowSource&) const = default;
};

// The rows, with the interface of a vector. Every call adds and removes an
// activation's rows: the rows removed keep their storage (texts, histories)
// for the next ones, and a row made again from the source it was last made
// from keeps its name, type and module as they are.
class VariableStore {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  StoreRow& operator[](size_t i) { return rows_[i]; }
  const StoreRow& operator[](size_t i) const { return rows_[i]; }
  StoreRow* data() { return rows_.data(); }
  const StoreRow* data() const { return rows_.data(); }
  StoreRow* begin() { return rows_.data(); }
  StoreRow* end() { return rows_.data() + size_; }
  const StoreRow* begin() const { return rows_.data(); }
  const StoreRow* end() const { return rows_.data() + size_; }
  StoreRow& back() { return rows_[size_ - 1]; }
  const StoreRow& back() const { return rows_[size_ - 1]; }

  // A new last row, empty as StoreRow{} is.
  StoreRow& emplace_back() { return next({}, false); }
  void push_back(StoreRow row) { next({}, false) = std::move(row); }
  // A new last row made from `source`: its name, type and module are set
  // already when named comes back true, and empty otherwise; the rest is empty.
  StoreRow& emplace_back(StoreRowSource source, bool& named)
  {
    named = size_ < rows_.size() && sources_[size_] == source && source.from >= 0;
    StoreRow& row = next(source, named);
    row.kind = source.kind;
    return row;
  }
  StoreRowSource sourceOf(size_t i) const { return sources_[i]; }

  // Fewer rows keep the others' storage; more rows are empty ones.
  void resize(size_t n);
  // No rows, and no storage kept: a new run starts.
  void clear();

 private:
  // The row at size_, as StoreRow{} would be in the storage it has (but
  // for its name, type and module when keepNames), which it then ends.
  StoreRow& next(StoreRowSource source, bool keepNames)
  {
    if (size_ == rows_.size()) return grow(source);
    StoreRow& row = rows_[size_];
    if (!keepNames) {
      row.Name.clear();
      row.Type.clear();
      row.Module.clear();
    }
    row.Value.clear();
    row.History.clear();
    row.Param.clear();
    row.kind = StoreRowKind::Variable;
    row.procedureParameter = false;
    row.boundArgument = 0;
    sources_[size_++] = source;
    return row;
  }
  // A row beyond those kept: apart from next, which every call of a
  // subprogram runs for each of its rows.
  StoreRow& grow(StoreRowSource source);

  std::vector<StoreRow> rows_;  // rows_[size_..] are kept for their storage
  std::vector<StoreRowSource> sources_;
  size_t size_ = 0;
};

}  // namespace kyps
