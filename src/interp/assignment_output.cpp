// Assignment and ΓΡΑΨΕ.
#include "console.h"
#include "core/arrays.h"
#include "core/text/charclass.h"
#include "core/text/scanning.h"
#include "evaluation.h"
#include "exec_state.h"
#include "expr/values.h"
#include "statements.h"
#include "trace_records.h"
#include "variable_store.h"

namespace kyps {

// p1 <-- p2
void ExecuteAssign(Session& s, int r)
{
  StrucRow2& row = s.StrucTable2[r];
  Text element;
  const Text* target = TargetDesignator(s, r, 0, element);
  // Without a target designator the statement stops here, before any store or RestoreCells.
  if (!target) return;
  int* hint = &Exec(s).rows[r].storeHint;
  // QuickCell skips full evaluation of p2: no row and no truth gives a number stored as an
  // integer, a row has that variable's value copied, otherwise QuickText gives the text.
  if (QuickResult q; QuickCell(s, r, Cell::P2, q)) {
    if (!q.row && !q.truth) {
      PutSymbolInteger(s, *target, q.number, hint);
    } else if (q.row) {
      PutSymbolCopy(s, *target, q.row->Value, hint);
    } else {
      std::optional<IntegerText> digits;
      PutSymbolValue(s, *target, QuickText(q, digits), hint);
    }
  } else {
    Value v;
    // p2's offset in the line is p1's length plus 3, e.g. 4 for p1 "x".
    if (!EvaluateCell(s, r, Cell::P2, CellOffset({row.p1.size(), 3}), v)) return;
    PutSymbolValue(s, *target, v.text, hint, v.computedInteger ? &v.integer : nullptr);
  }
  RestoreCells(s, r);
}

// One item (p1, the p3-th character of the list) of ΓΡΑΨΕ or ΓΡΑΨΕ_; the
// last item of a ΓΡΑΨΕ ends the line.
void ExecuteWrite(Session& s, int r, bool endsLine)
{
  StrucRow2& row = s.StrucTable2[r];
  if (!row.p1.empty()) {
    // Cmd's size plus p3 (0 when p3 holds no integer): a 5-byte Cmd with p3 "3" gives 8.
    const int at = static_cast<int>(row.Cmd.size()) + static_cast<int>(ReadInteger(row.p3).value_or(0));
    Value v;
    if (!EvaluateCell(s, r, Cell::P1, at, v)) return;
    const Text text = unQuoted(v.text);
    Display(s, text, v.type);
    TraceStep(s, OutputMarker(), text);
  }
  if (endsLine) {
    const ExecState& e = Exec(s);
    // Another Write row on the same line with a positive p3 is a further item, so only the last
    // item writes the new line and its "<br>" record.
    const bool moreItems = r + 1 < static_cast<int>(e.rows.size()) && e.rows[r + 1].op == Op::Write &&
                           s.StrucTable2[r + 1].Line == row.Line && ReadInteger(s.StrucTable2[r + 1].p3).value_or(0) > 0;
    if (!moreItems) {
      DisplayNewLine(s);
      TraceStep(s, OutputMarker(), "<br>");
    }
  }
  RestoreCells(s, r);
}

}  // namespace kyps
