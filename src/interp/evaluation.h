#pragma once
// What every statement does with its expression cells: evaluate them,
// notice a function call handed over, form the designator of a target,
// jump, and put the cells back once the statement is complete.
#include <optional>
#include <string_view>

#include "core/session.h"
#include "exec_state.h"
#include "expr/quick_evaluation.h"
#include "expr/values.h"

namespace kyps {

struct Value {
  Text text;  // typed text value
  Text type;  // plural type word
  // The integer the text was written from (by AppendInteger), when the
  // quick evaluation computed it (EvaluateCell), so that storing it reads
  // nothing back.
  bool computedInteger = false;
  std::int64_t integer = 0;
};

// Evaluates an expression cell of the statement under way (offset: the
// characters before it in its line, for the place of an error). False when
// the evaluation handed a user function's call over: the statement then
// does nothing more and runs again once the function has returned with its
// result in place of the call. A value that is still missing stops the run.
bool Evaluate(Session& s, std::string_view text, int offset, Value& out);

// Evaluate for an expression cell of row r, as it stands now: the same,
// only quicker when the row evaluated the same text before.
bool EvaluateCell(Session& s, int r, Cell cell, int offset, Value& out);

// The same for a cell whose value is wanted as a number: Integer, with
// `number` set, when the cell is an integer literal or its quick evaluation
// gives an integer; otherwise Evaluated, with out set as EvaluateCell sets
// it, or HandedOver.
enum class CellValue { Integer, Evaluated, HandedOver };
// Its first half: true, with `number` set, when the cell is an integer
// literal or its quick evaluation gives an integer; false, with nothing
// changed, otherwise.
bool QuickIntegerCell(Session& s, int r, Cell cell, std::int64_t& number);
CellValue EvaluateIntegerCell(Session& s, int r, Cell cell, int offset, Value& out, std::int64_t& number);

// The value of a cell of row r when its quick evaluation gives it, before
// any text is made of it; false, with nothing changed, otherwise (the
// cell is then evaluated as usual). A statement that only stores or tests
// the value writes its text once, where it is kept.
bool QuickCell(Session& s, int r, Cell cell, QuickResult& out);

// The text a quick result stands for, as the evaluation writes it: the
// variable's own, a truth value's word, or the integer's digits in `digits`.
std::string_view QuickText(const QuickResult& result, std::optional<IntegerText>& digits);

// A cell's value as a text, left where it was made: a quick result's
// without copying it, the usual evaluation's in `value`.
struct CellText {
  std::optional<Value> value;
  std::optional<IntegerText> digits;
  std::string_view text;
};
// EvaluateCell for a statement that only tests or shows the value.
bool EvaluateCellText(Session& s, int r, Cell cell, int offset, CellText& out);

// A condition of ΑΝ, ΑΛΛΙΩΣ_ΑΝ, ΟΣΟ or ΜΕΧΡΙΣ_ΟΤΟΥ (cell of row r) evaluated
// and its test recorded in the trace: it fails when its value is ΨΕΥΔΗΣ.
// A truth value the quick evaluation gives is tested as a number, with no
// text made or compared.
enum class Condition { Holds, Fails, HandedOver };
Condition TestCondition(Session& s, int r, Cell cell, int offset);

// The designator of a target cell: "α" for a variable, "Π[4,2]" for the
// element Π[ι+1, 2] while ι holds 3, its indexes evaluated in order and
// written in decimal. False when an index handed a call over.
bool Designator(Session& s, std::string_view cell, Text& out);
// The same, and the element checked against its array's bounds (the
// evaluator reports an index outside them) without needing its value.
bool CheckedDesignator(Session& s, std::string_view cell, int offset, Text& out);

// The designator of the target (p1) of the assignment, ΓΙΑ or ΔΙΑΒΑΣΕ of
// row r, an element checked as CheckedDesignator does, at `offset` plus
// the blanks that precede it in p1: a scalar's is the statement's own, an
// element's is built in `scratch`. Nothing when an index handed a call over.
const Text* ElementDesignator(Session& s, int r, int offset, Text& scratch);
inline const Text* TargetDesignator(Session& s, int r, int offset, Text& scratch)
{
  const ExecRow& x = Exec(s).rows[static_cast<size_t>(r)];
  return x.targetIsElement ? ElementDesignator(s, r, offset, scratch) : &x.target;
}

// Jumps (the row after the statement is CurrentRow + 1): just before row t,
// so that t runs next; past row t.
inline void GoBefore(Session& s, int t)
{
  s.run.CurrentRow = t - 1;
  s.run.CurrentLine = t > 1 ? s.StrucTable2[t - 1].Line : 0;
}
inline void GoPast(Session& s, int t)
{
  s.run.CurrentRow = t;
  s.run.CurrentLine = s.StrucTable2[t].Line;
}

// The statement of row r is complete: every expression cell that a
// function's result was put into gets its own text back from its backup
// (a ΚΑΛΕΣΕ's parameter rows get theirs from ExecuteCall).
// Only a result put in fills the backups: without one they are as the
// checks left them, empty, and nothing need be looked at.
void RestoreResultCells(Session& s, int r);
inline void RestoreCells(Session& s, int r)
{
  if (Exec(s).resultPutIn[static_cast<size_t>(r)]) RestoreResultCells(s, r);
}

// The offset of a cell: the characters of the line before it, when the
// cells before it on the row are laid end to end with the given words.
inline int CellOffset(std::initializer_list<size_t> lengths)
{
  size_t sum = 0;
  for (size_t n : lengths) sum += n;
  return static_cast<int>(sum);
}

}  // namespace kyps
