#pragma once
// An array viewer: the values of one two-dimensional array of the executing
// module as a grid, row r and column c showing element [r, c]. The user names
// the array and its two dimensions; the grid shows it only when those are
// exactly the declared ones.
#include <vector>

#include "core/session.h"

namespace kyps {

class ArrayViewerModel {
 public:
  static constexpr int kMinSize = 2;
  static constexpr int kMaxSize = 10000;

  // The edits of the name and the two sizes (the sizes as typed: a text that
  // is no integer shows nothing). Each refreshes the grid at once.
  void setName(Session& s, const Text& name);
  void setRows(Session& s, const Text& rows);
  void setColumns(Session& s, const Text& columns);

  // Reads the array again; true when a cell's text changed.
  bool refresh(Session& s);

  const Text& caption() const { return caption_; }
  const Text& status() const { return status_; }
  const Text& name() const { return name_; }
  int rows() const { return gridRows_; }        // data rows of the grid
  int columns() const { return gridColumns_; }  // data columns
  bool found() const { return found_; }
  // Element [row, column], 1-based; empty when not shown.
  const Text& cell(int row, int column) const;

  static const Text& Prompt();
  static const Text& NotFound();

 private:
  void changed(Session& s);
  bool clear();
  bool fill(Session& s, int R, int C);

  Text name_, rowsText_ = "2", columnsText_ = "2";
  Text caption_ = CP("Πίνακας");
  Text status_ = Prompt();
  int gridRows_ = 2, gridColumns_ = 2;
  bool found_ = false;
  int cellRows_ = 0, cellColumns_ = 0;  // the size of cells_ (0 when nothing is shown)
  std::vector<Text> cells_;             // row-major
};

}  // namespace kyps
