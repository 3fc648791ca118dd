/*
 * Builds, from the traced symbol rows of the last run, one column list per module, and an index
 * that finds a module and a column by normalised, trimmed name. GenerateModVars yields the lists.
 * ModVarsIndex holds a reference to them, so the vector must outlive the index, and column only
 * accepts a TModVars that lives inside that same vector.
 */
#include "module_vars.h"

#include "core/text/charclass.h"

namespace kyps {

std::vector<TModVars> GenerateModVars(const Session& s)
{
  std::vector<TModVars> lists;
  for (const Tsymrec& row : s.tracedSymbols) {
    // A row whose module is "*" starts a new list. Rows met before any such row belong to no list
    // and are dropped.
    if (row.Module == "*") {
      lists.push_back({Trim(row.Name), {}});
      if (row.Info == CP("ΣΥΝΑΡΤΗΣΗ")) lists.back().names.push_back(Trim(row.Name));
    } else if (!lists.empty()) {
      lists.back().names.push_back(Trim(row.Name));
    }
  }
  return lists;
}

ModVarsIndex::ModVarsIndex(const std::vector<TModVars>& lists) : lists_(lists)
{
  columns_.resize(lists.size());
  for (size_t m = 0; m < lists.size(); ++m) {
    // emplace keeps the first entry on a duplicate key, so of two modules whose names normalise
    // alike only the first is found.
    modules_.emplace(Normalised(Trim(lists[m].name)), m);
    for (size_t c = 0; c < lists[m].names.size(); ++c)
      columns_[m].emplace(Normalised(Trim(lists[m].names[c])), static_cast<int>(c));  // the first one stays
  }
}

const TModVars* ModVarsIndex::module(std::string_view name) const
{
  const auto it = modules_.find(Normalised(Trim(name)));
  return it == modules_.end() ? nullptr : &lists_[it->second];
}

int ModVarsIndex::column(const TModVars& module, std::string_view name) const
{
  // A module from another vector lies outside this vector's storage and gets -1 rather than an
  // index into the wrong column maps.
  if (lists_.empty() || &module < lists_.data() || &module >= lists_.data() + lists_.size()) return -1;
  const auto& columns = columns_[static_cast<size_t>(&module - lists_.data())];
  const auto it = columns.find(Normalised(Trim(name)));
  return it == columns.end() ? -1 : it->second;
}

}  // namespace kyps
