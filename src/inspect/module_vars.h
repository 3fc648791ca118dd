#pragma once
// The columns of the execution review: one list of names per module of the
// run's program, in declaration order.
#include <unordered_map>
#include <vector>

#include "core/session.h"

namespace kyps {

struct TModVars {
  Text name;                // the module's name
  std::vector<Text> names;  // column names: constants, variables, every array element
  int count() const { return static_cast<int>(names.size()); }
};

// Walks the symbol table of the last run (Session::tracedSymbols): a unit row
// starts a list; a function's own name is its first column.
std::vector<TModVars> GenerateModVars(const Session& s);

// Finds modules and their columns by accent-stripped capitals.
class ModVarsIndex {
 public:
  explicit ModVarsIndex(const std::vector<TModVars>& lists);
  const TModVars* module(std::string_view name) const;  // null when unknown
  // The position (from 0) of the first column of `module` named `name`; -1 when none.
  int column(const TModVars& module, std::string_view name) const;

 private:
  std::unordered_map<Text, size_t> modules_;
  std::vector<std::unordered_map<Text, int>> columns_;  // by module position
  const std::vector<TModVars>& lists_;
};

}  // namespace kyps
