#pragma once
// The walk of CheckForIncompatibilities over StrucTable2: the state it keeps
// from row to row and the checks of each kind of statement.
#include <vector>

#include "core/session.h"

namespace kyps {

// An open ΕΠΙΛΕΞΕ: its selector, for the ΠΕΡΙΠΤΩΣΗ values to match.
struct Tepilekse {
  Text text;  // trimmed, as written
  Text type;
  Text value;
  int line = 0;
  int column = 0;  // of the selector in its line, for a second mark
};

// The outcome of one evaluation, kept past the next one.
struct Evaluated {
  Text alpha, type, value;
  int column = 0, length = 0;  // the expression's stretch of its line
};

class TypeWalk {
 public:
  explicit TypeWalk(Session& s) : s_(s) {}
  void row(int r);

 private:
  // type_check.cpp
  void moduleHeader(const StrucRow2& row, const Text& kind);
  void functionEnd(const StrucRow2& row);
  void assignment(const StrucRow2& row);
  void condition(const StrucRow2& row, const Text& kind);
  void output(const StrucRow2& row);
  void input(const StrucRow2& row);
  // case_check.cpp
  void selection(const StrucRow2& row);
  void caseValues(int r);
  void caseValue(const StrucRow2& row, const Text& value, int offset);
  // loop_check.cpp
  void loop(const StrucRow2& row);
  Text counterName(const Text& counter, int offset);
  void loopValue(const StrucRow2& row, int part, const Text& cell, int offset, const Evaluated& counter);
  // call_check.cpp
  void procedureCall(int r);
  void argument(const StrucRow2& call, const Tmodule& m, int i, const StrucRow2& argRow, int offset);

  // Evaluates an expression of the current line that has `offset` characters
  // before it; unless `wholeArrays`, an array without indexes is reported.
  Evaluated evaluate(std::string_view text, int offset, bool wholeArrays = false);
  const Text& line(const StrucRow2& row) const;
  // Looks a name up as a target is looked up, without asking for its value.
  bool lookUp(Tsymrec& symbol, const Text& name);

  Session& s_;
  Text moduleKind_;
  bool resultAssigned_ = false;
  std::vector<Tepilekse> selectors_;
};

// Column (1-based) of the trimmed text of a cell that has `offset` characters
// of its line before it.
int CellColumn(const Text& cell, int offset);
int Length(std::string_view text);
// The number a list row keeps in p3: where its element stands after the keyword.
int ListPosition(const Text& p3);
// "ΑΚΕΡΑΙΕΣ" or "ΠΡΑΓΜΑΤΙΚΕΣ"
bool IsNumericType(std::string_view type);

}  // namespace kyps
