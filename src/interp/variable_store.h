#pragma once
// The run-time variables (Session::symtable2) and each activation's index
// of them (Session::quickIndex): entries made as declarations execute,
// values stored, array elements named, and the user's edits of a value.
#include <cstdint>
#include <vector>

#include "core/session.h"
#include "core/text/bytes.h"

namespace kyps {

// A declaration row of StrucTable2 (one declared name; an array gives one
// entry per element) and a constant row.
void ExecuteDeclaration(Session& s, int row);
void ExecuteConstant(Session& s, int row);
// ΑΡΧΗ: the activation's index gets its array list and is sorted, so that
// names can be found by halving from now on.
void CompleteActivationIndex(Session& s);

// Stores a value into the variable of the innermost activation that the
// designator ("α", "Π[2,3]") names, records it in the history and the
// trace. A designator the activation does not know stops the run. A
// statement may keep a hint of where its variable stood (counted from the
// activation's header row), so that the next store finds it at once. A
// writer that made the text from an integer with AppendInteger gives it, so
// that nobody reads the text back.
void PutSymbolValue(Session& s, std::string_view designator, std::string_view value, int* hint = nullptr,
                    const std::int64_t* integer = nullptr);
// PutSymbolValue of an integer computed by the run, whose text is written
// only when somebody reads it, in the store or in the trace.
void PutSymbolInteger(Session& s, std::string_view designator, std::int64_t value, int* hint);
// PutSymbolValue of another row's value, which keeps what reading it as an
// integer gave (a short text is recorded faster than a number).
void PutSymbolCopy(Session& s, std::string_view designator, const StoredValue& value, int* hint);
// The row of the innermost activation's variable, as PutSymbolValue finds it:
// where the hint says, when the row there bears the name, or else searched.
int StoreRowFound(Session& s, std::string_view designator, int* hint);
inline int StoreRowOf(Session& s, std::string_view designator, int* hint = nullptr)
{
  if (hint && *hint >= 0) {
    const size_t at = static_cast<size_t>((s.calls.frames.empty() ? 0 : s.calls.frames.back().FrameRow) + *hint);
    if (at < s.symtable2.size() && SameBytes(s.symtable2[at].Name, designator)) return static_cast<int>(at);
  }
  return StoreRowFound(s, designator, hint);
}

// The store row of a designator in an activation (1-based), -1 when the
// activation has no such variable. The index must have been sorted (ΑΡΧΗ).
int FindStoreRow(const Session& s, int activation, std::string_view designator);

// The elements of an array, named from its last one, in row-major order:
// "Π[2,3]" -> Π[1,1], Π[1,2], Π[1,3], Π[2,1], Π[2,2], Π[2,3].
std::vector<Text> GenerateArrayElements2(std::string_view lastElement);

// A header row (its text `header`, "ΔΙΑΔΙΚΑΣΙΑ  Αλλαγή(α,β)") and, for a
// function, its result row, for the activation of `frame`, which they are
// added to.
void OpenActivationBlock(Session& s, const CallFrame& frame, std::string_view header);
// Removes the activation's rows, from its header row to the end.
void CloseActivationBlock(Session& s, const CallFrame& frame);

// Empties the store and its index, as a program that replaced the one that
// ran starts; nothing while a run is active.
void ClearVariableStore(Session& s);

// The user typed a new value into a value cell. The text is taken in the
// form a typed value is stored in and must suit the row's type; otherwise
// a balloon says why and the old value stays. True when it was stored.
bool EditStoreValue(Session& s, int row, std::string_view text);

// How a cell of the table is drawn.
struct CellLook {
  std::uint32_t colour = 0x000000;  // text colour, 0xRRGGBB
  bool bold = false;
  bool italic = false;
  int fontSize = 0;              // points; 0 for the table's own size
  bool merged = false;           // a header row: one cell from column 1 on
  bool fixedBackground = false;  // on the colour of the table's fixed cells
};
// column: 1 name, 2 value, 3 type.
CellLook StoreCellLook(const StoreRow& row, int column);

}  // namespace kyps
