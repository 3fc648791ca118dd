/*
 * Keeps the state of a grid that shows one two-dimensional array of the running program. Each edit
 * of the name or a size stores the text, rebuilds the caption and calls refresh. refresh looks the
 * array up and then either fills or clears the cells. fill locates the elements in the session's
 * symbol rows through the current activation's quick index and rewrites only the cells whose text
 * differs, so callers learn from the return value whether a repaint is needed.
 */
#include "array_viewer.h"

#include <charconv>

#include "core/arrays.h"
#include "core/text/charclass.h"
#include "expr/lookup.h"
#include "expr/quick_search.h"
#include "expr/values.h"

namespace kyps {
namespace {

// The size a field holds, or 0 when it holds no integer.
int sizeOf(const Text& text)
{
  const Text t = Trim(text);
  // Trimmed " 12 " gives 12. A text that is typed as an integer but not fully consumed by
  // from_chars, or that overflows int, gives 0.
  if (TypeOfValue(t) != CP("ΑΚΕΡΑΙΕΣ")) return 0;
  int v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

Text designator(const Text& name, int r, int c)
{
  // For "A", 3 and 4 this gives "A[3,4]", the name of the last element of a 3 by 4 array.
  return name + "[" + std::to_string(r) + "," + std::to_string(c) + "]";
}

}  // namespace

const Text& ArrayViewerModel::Prompt()
{
  return CP("Εισάγετε το όνομα και τις διαστάσεις του πίνακα.");
}
const Text& ArrayViewerModel::NotFound()
{
  return CP("Δεν εντοπίστηκε τέτοιος πίνακας στο τρέχον (υπο)πρόγραμμα.");
}

const Text& ArrayViewerModel::cell(int row, int column) const
{
  static const Text none;
  // Outside the filled area the static empty text is returned, so callers may ask for any cell of
  // the grid even when nothing is shown.
  if (row < 1 || column < 1 || row > cellRows_ || column > cellColumns_) return none;
  // Row-major: with 4 columns, cell(2,1) is index 4.
  return cells_[static_cast<size_t>(row - 1) * static_cast<size_t>(cellColumns_) +
                static_cast<size_t>(column - 1)];
}

void ArrayViewerModel::changed(Session& s)
{
  caption_ = CP("Πίνακας:  ") + name_ + " [ " + rowsText_ + " , " + columnsText_ + " ]";
  refresh(s);
}

void ArrayViewerModel::setName(Session& s, const Text& name)
{
  name_ = name;
  // A blank name shows the prompt. Otherwise the status is cleared here and refresh sets it to the
  // array's module or to NotFound.
  status_ = Trim(name).empty() ? Prompt() : Text();
  changed(s);
}

void ArrayViewerModel::setRows(Session& s, const Text& rows)
{
  rowsText_ = rows;
  const int R = sizeOf(rows);
  // The typed text is always kept, but the grid's own size only follows values from kMinSize to
  // kMaxSize. Typing "1" keeps the previous grid rows while refresh still looks for an array with
  // 1 row.
  if (R >= kMinSize && R <= kMaxSize) gridRows_ = R;
  changed(s);
}

void ArrayViewerModel::setColumns(Session& s, const Text& columns)
{
  columnsText_ = columns;
  const int C = sizeOf(columns);
  if (C >= kMinSize && C <= kMaxSize) gridColumns_ = C;
  changed(s);
}

bool ArrayViewerModel::clear()
{
  // Reports whether anything was shown, so that clearing an already empty grid asks for no
  // repaint.
  const bool had = !cells_.empty();
  cells_.clear();
  cellRows_ = cellColumns_ = 0;
  found_ = false;
  return had;
}

bool ArrayViewerModel::refresh(Session& s)
{
  const int R = sizeOf(rowsText_), C = sizeOf(columnsText_);
  const Text name = Trim(name_);
  // The session's setting is saved and restored before returning, so the lookup below can read
  // elements that have no value without the check firing and without changing the setting for
  // anything else.
  const bool suppressed = s.parse.noUninitialisedCheck;
  s.parse.noUninitialisedCheck = true;  // elements without a value are read without an error
  bool changedCells = false;
  Tsymrec sym;
  sym.Name = designator(name, R, C);
  // Found needs positive sizes, a plain name with no '[', a symbol for the last element, and
  // declared dimensions equal to those typed. A 3 by 4 array asked for as 3 by 5 fails.
  const bool found = R > 0 && C > 0 && !name.empty() && name.find('[') == Text::npos &&
                     LookUpSymbol(s, sym, -1, -1) &&
                     ArrayDims(s, name) == ArrayParams(designator(name, R, C));
  if (found) {
    status_ = CP("Πίνακας του (υπο)προγράμματος \"") + sym.Module + "\".";
    changedCells = fill(s, R, C);
  } else {
    changedCells = clear();
    // When the name is blank the status set by setName (the prompt) is kept.
    if (!name.empty()) status_ = NotFound();
  }
  s.parse.noUninitialisedCheck = suppressed;
  return changedCells;
}

// The elements stand in consecutive rows of the store, row-major, ending at
// the row the index keeps for the array; only changed texts are written.
bool ArrayViewerModel::fill(Session& s, int R, int C)
{
  const size_t count = static_cast<size_t>(R) * static_cast<size_t>(C);
  bool changed = false;
  // The cells are reallocated only when the size changes; otherwise the old texts stay, to be
  // compared below.
  if (cellRows_ != R || cellColumns_ != C) {
    cells_.assign(count, Text());
    cellRows_ = R;
    cellColumns_ = C;
    changed = true;
  }
  found_ = true;
  const Text name = Trim(name_);
  const StoreRow* first = nullptr;
  if (s.run.ExecActive && s.currentActivation >= 1 &&
      s.currentActivation <= static_cast<int>(s.quickIndex.size())) {
    const QuickHit hit =
        BinSearch(s.quickIndex[static_cast<size_t>(s.currentActivation) - 1], Normalised(name));
    // The quick index gives the row of the array's last element, so for 3 by 4 (12 elements) with
    // last at row 40 the first is row 29.
    const long long last = hit.inArrayList ? hit.index : -1;
    const long long start = last - static_cast<long long>(count) + 1;
    // Both end rows must carry the expected designators [1,1] and [R,C]; otherwise first stays
    // null and every cell is shown empty.
    if (start >= 0 && last < static_cast<long long>(s.symtable2.size()) &&
        SameName(s.symtable2[static_cast<size_t>(start)].Name, designator(name, 1, 1)) &&
        SameName(s.symtable2[static_cast<size_t>(last)].Name, designator(name, R, C)))
      first = &s.symtable2[static_cast<size_t>(start)];
  }
  static const Text none;  // both sides references, so that no value is copied to be compared
  for (size_t i = 0; i < count; ++i) {
    const Text& value = first ? first[i].Value.text() : none;
    if (cells_[i] != value) {
      cells_[i] = value;
      changed = true;
    }
  }
  return changed;
}

}  // namespace kyps
