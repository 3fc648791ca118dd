/*
 * Keeps rows and their sources in two parallel vectors, with size_ as the count in use; clear()
 * also releases both vectors' memory.
 */
#include "tables/variable_store.h"

namespace kyps {

void VariableStore::resize(size_t n)
{
  while (size_ < n) emplace_back();
  size_ = n;
}

StoreRow& VariableStore::grow(StoreRowSource source)
{
  rows_.emplace_back();
  sources_.push_back(source);
  return rows_[size_++];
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
