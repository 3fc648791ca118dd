#pragma once
// The interpreter's own view of StrucTable2, made when a run starts: every
// row's statement kind decoded once, its jump targets as numbers, the
// module it belongs to, and the cells as the checks left them. The text
// cells stay the table of record; this only saves reading them again on
// every step.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/session.h"
#include "kept_arguments.h"

namespace kyps {

enum class Op : std::uint8_t {
  None,  // a blank or comment line
  // The rows that carry branch marks, next to None: a tick tells both from
  // every other row at one comparison (statements.h).
  ElseIf,
  Else,
  Case,
  CaseElse,
  Program,
  Procedure,
  Function,
  Call,
  EndProcedure,
  EndFunction,
  EndProgram,
  Begin,
  Declaration,
  Constant,
  Read,
  If,
  EndIf,
  Select,
  EndSelect,
  For,
  While,
  RepeatBegin,
  Until,
  EndLoop,
  Assign,
  Write,
  WriteOnSameLine,  // ΓΡΑΨΕ_
  Other,            // section headings and parameter rows: nothing to do
};

struct QuickExpression;
struct QuickCall;

// The expression cells of a row, p1 to p4.
enum class Cell : std::uint8_t { P1, P2, P3, P4 };

inline const Text& TextOfCell(const StrucRow2& row, Cell cell)
{
  switch (cell) {
    case Cell::P1:
      return row.p1;
    case Cell::P2:
      return row.p2;
    case Cell::P3:
      return row.p3;
    case Cell::P4:
      break;
  }
  return row.p4;
}

// The quick evaluation of a cell's text, kept with the row while the cell
// holds that text (a function's result put into it makes another text).
// The quick forms of a cell's text with the results of its first j calls
// in it, read as values (see call_results.h): one or the other, or neither.
struct ResultStage {
  bool tried = false;  // compiled (or found to have no quick form)
  std::shared_ptr<const QuickExpression> quick;
  std::shared_ptr<const QuickCall> quickCall;
};

struct CellCode {
  Text source;
  bool pristine = false;  // source is the cell's text as the checks left it
  std::shared_ptr<const QuickExpression> quick;
  std::shared_ptr<const QuickCall> quickCall;  // the source's evaluation hands a call over
  std::optional<std::int64_t> literal;         // the source is a plain integer literal
  bool literalAsWritten = false;               // whose digits are its value's text ("7", not "007")
  std::vector<ResultStage> stages;             // for j = 1, 2, ... results
};

struct ExecRow {
  Op op = Op::None;
  int leap1 = 0;  // the jump targets of CreateStructBounds; 0 when none
  int leap2 = 0;
  int module = 0;     // the header row of the module the row belongs to
  int moduleEnd = 0;  // on a header row: the module's ΤΕΛΟΣ_... row
  // On a header row: the module's ΓΙΑ rows, found once: up to the first
  // end of a subprogram, and up to the first end of any module.
  struct ForRows {
    bool found = false;
    std::vector<int> rows;
  };
  std::array<ForRows, 2> forRows;
  // On a declaration or constant row: its rows of SymTable1, found at the
  // first execution (-1 until then).
  int symbolFirst = -1;
  int symbolCount = 0;
  // Their names in accent-stripped capitals and their singular type words;
  // on a function's header row, its result's name in the first.
  std::vector<Text> symbolKeys;
  std::vector<Text> symbolTypes;
  // On an assignment, a ΓΙΑ or a ΔΙΑΒΑΣΕ row: whether p1 is an array
  // element; otherwise p1 trimmed, the designator itself. storeHint is
  // where the variable stood last, counted from its activation's header row.
  bool targetIsElement = false;
  Text target;
  int storeHint = -1;
  // The code of the first text each cell was evaluated with (as written),
  // and of the latest other text (with a function's result put in).
  std::array<CellCode, 4> cells;
  std::array<CellCode, 4> otherCells;
  CellCode targetCode;  // an element target's designator, p1
};

struct ExecState {
  std::vector<ExecRow> rows;            // indexed by row number; entry 0 unused
  // Every row's kind and line side by side, as every tick reads them: an
  // ExecRow or a StrucRow2 is hundreds of bytes.
  std::vector<Op> ops;
  std::vector<int> lines;
  std::vector<SavedRowCells> pristine;  // the cells of every row before the run
  std::vector<KeptArguments> callArguments;  // by row: what each ΚΑΛΕΣΕ that ran keeps
  // Whether a function's result may have been put into a row's cells since
  // they were last known to be as the checks left them (see activation_cells).
  std::vector<std::uint8_t> resultPutIn;
  // Whether a branch mark or a selector (p3, p4) has been written into a
  // row since its cells were last known to be as the checks left them.
  std::vector<std::uint8_t> marksWritten;
  std::int64_t executedRows = 0;
  std::int64_t ticks = 0;
};

// Decodes StrucTable2; called once the checks of a run's start have passed.
void BuildExecState(Session& s);
// The state BuildExecState made (made empty when there is none yet).
ExecState& MakeExecState(Session& s);
inline ExecState& Exec(Session& s)
{
  return s.exec ? *s.exec : MakeExecState(s);
}

// Row r, whose branch mark or selector a statement is about to write.
inline StrucRow2& MarkedRow(Session& s, int r)
{
  Exec(s).marksWritten[static_cast<size_t>(r)] = 1;
  return s.StrucTable2[r];
}

// The loop-state flags of the ΓΙΑ rows of the module whose header is row h:
// one character per activation, "0" not started, "1" running. Entry adds a
// "0" to each; return takes the last one off again. Most modules have no
// ΓΙΑ, which their every call finds out at once.
void AddForLoopStates(Session& s, int h);
void DropForLoopStates(Session& s, int h);
inline bool HasNoForRows(Session& s, int h, bool includeProgramEnd)
{
  const ExecRow::ForRows& known = Exec(s).rows[static_cast<size_t>(h)].forRows[includeProgramEnd ? 1 : 0];
  return known.found && known.rows.empty();
}
inline void Zero_GIA_Inits(Session& s, int h)
{
  if (!HasNoForRows(s, h, true)) AddForLoopStates(s, h);
}
inline void Reduce_GIA_Inits(Session& s, int h)
{
  if (!HasNoForRows(s, h, false)) DropForLoopStates(s, h);
}

}  // namespace kyps
