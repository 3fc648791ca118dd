#include "tables/variable_store.h"

namespace kyps {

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
