#pragma once
// The watch table: expressions the user lists, computed against the running
// program's variables on demand or after every tick, each with its value,
// type and the history of its values. Computing a watch never changes the run.
#include <vector>

#include "core/session.h"
#include "core/tables/value_history.h"

namespace kyps {

struct WatchRow {
  Text expression;  // as the user typed it
  // The value and its singular type; after a failure the message and its
  // detail (page markup, as the error reporter writes them).
  Text value, type;
  ValueHistory history;
  bool failed = false;  // the expression is drawn red
};

class WatchTable {
 public:
  std::vector<WatchRow>& rows() { return rows_; }
  const std::vector<WatchRow>& rows() const { return rows_; }
  int count() const { return static_cast<int>(rows_.size()); }

  int add(Text expression = {});  // appends a row; returns its index
  void remove(int row);           // does nothing for a row that is not there
  void removeAll() { rows_.clear(); }
  // The user edited the expression: value and type are emptied, the history stays.
  void setExpression(int row, Text expression);
  void removeBlankRows();
  // A run starts or stops: values, types and histories are emptied.
  void clearValues();

  // "Αποτίμηση" may be pressed: a row to compute, during a run.
  bool canEvaluate(const Session& s) const { return !rows_.empty() && s.run.ExecActive; }

 private:
  std::vector<WatchRow> rows_;
};

// One pass over every row but skipRow (a row whose editor is open; -1: none).
void EvaluateCustomExpressions(Session& s, WatchTable& table, int skipRow = -1);
// The button "Αποτίμηση": blank rows are removed, then a pass.
void EvaluateOnDemand(Session& s, WatchTable& table);

// The texts a row shows when its expression has no value and no message.
const Text& WatchFunctionText();
const Text& WatchWholeArrayText();

}  // namespace kyps
