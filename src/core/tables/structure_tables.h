#pragma once
// The checker's structure tables. StrucTable1 has one row per program line;
// StrucTable2 one row per statement element (list items, parameters), which
// the later checks, the interpreter and the flowchart walk. Rows are numbered
// from 1, as line numbers are; row 0 (the grids' header) does not exist here.
#include <stdexcept>
#include <vector>

#include "../text/charclass.h"
#include "../text/codec.h"

namespace kyps {

struct StrucRow {
  int Line = 0;  // 1-based source line
  Text Cmd;      // statement kind with the line's indentation in front: "  ΑΝ"
  Text p1, p2, p3, p4;

  Text kind() const { return Trim(Cmd); }
};

// A StrucTable2 row: the jump targets and run-time cells follow the parts.
// While a program runs, p1..p4 may hold a function's result in place of its
// call, leap3 and the three backups the texts they replaced.
struct StrucRow2 : StrucRow {
  Text leap1, leap2, leap3;
  Text backupP3;      // column 9: p3 of a ΓΙΑ before a result was put in
  Text backupP4;      // column 10: p4 of a ΓΙΑ likewise
  Text backupTarget;  // column 11: p1 of an assignment or a ΓΙΑ (a call inside an index of the target)
};

template <class Row>
class RowTable {
 public:
  int count() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }

  // Row r, 1 <= r <= count(); a row number outside the table is a fault of the caller.
  Row& operator[](int r) { return rows_.at(index(r)); }
  const Row& operator[](int r) const { return rows_.at(index(r)); }

  void append(Row row) { rows_.push_back(std::move(row)); }
  void clear() { rows_.clear(); }

  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  static size_t index(int r)
  {
    if (r < 1) throw std::out_of_range("row number below 1");
    return static_cast<size_t>(r - 1);
  }
  std::vector<Row> rows_;
};

using StructureTable1 = RowTable<StrucRow>;
using StructureTable2 = RowTable<StrucRow2>;

// Where the main program stands in StrucTable2: its ΠΡΟΓΡΑΜΜΑ, ΑΡΧΗ and
// ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ rows, -1 when missing.
struct MainRows {
  int ProgramRow = -1;
  int MainBeginRow = -1;
  int MainEndRow = -1;
};

}  // namespace kyps
