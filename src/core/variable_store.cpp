#include "tables/variable_store.h"

namespace kyps {
namespace {

// The row as StoreRow{} would be, in the storage it has.
void emptyRow(StoreRow& row, bool keepNames)
{
  if (!keepNames) {
    row.Name.clear();
    row.Type.clear();
    row.Module.clear();
  }
  row.Value.clear();
  row.History.clear();
  row.Param.clear();
  row.kind = StoreRowKind::Variable;
  row.procedureParameter = false;
  row.boundArgument = 0;
}

}  // namespace

StoreRow& VariableStore::next(StoreRowSource source, bool keepNames)
{
  if (size_ == rows_.size()) {
    rows_.emplace_back();
    sources_.push_back(source);
  } else {
    emptyRow(rows_[size_], keepNames);
    sources_[size_] = source;
  }
  return rows_[size_++];
}

StoreRow& VariableStore::emplace_back(StoreRowSource source, bool& named)
{
  named = size_ < rows_.size() && sources_[size_] == source && source.from >= 0;
  StoreRow& row = next(source, named);
  row.kind = source.kind;
  return row;
}

void VariableStore::resize(size_t n)
{
  while (size_ < n) emplace_back();
  size_ = n;
}

void VariableStore::clear()
{
  rows_.clear();
  rows_.shrink_to_fit();
  sources_.clear();
  sources_.shrink_to_fit();
  size_ = 0;
}

}  // namespace kyps
