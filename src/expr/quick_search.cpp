#include "quick_search.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/arrays.h"
#include "core/names.h"

namespace kyps {
namespace {

// How many entries follow entry 0, however entry 0 counts them.
int entries(const std::vector<TQuickSym>& list)
{
  if (list.empty()) return 0;
  return std::clamp(list[0].row, 0, static_cast<int>(list.size()) - 1);
}

}  // namespace

QuickHit BinSearch(const TQuickSymArr& index, std::string_view name)
{
  int low = 1, high = entries(index.names);
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = index.names[middle].name.compare(name);
    if (order == 0) return {middle, false};
    if (order > 0) high = middle - 1;
    else low = middle + 1;
  }
  for (int i = 1, n = entries(index.arrays); i <= n; ++i)
    if (unArrayedView(index.arrays[i].name) == name) return {index.arrays[i].row, true};
  return {};
}

namespace {

// A name to sort and where it stands in the list.
struct Key {
  std::string_view name;
  int at;
};

// Recurses into the smaller part and loops over the larger, so that the
// depth stays logarithmic whatever the order of the names.
void sortKeys(std::vector<Key>& keys, int low, int high)
{
  while (low < high) {
    const std::string_view pivot = keys[static_cast<size_t>(low + high) / 2].name;
    int i = low, j = high;
    while (i <= j) {
      while (keys[static_cast<size_t>(i)].name < pivot) ++i;
      while (keys[static_cast<size_t>(j)].name > pivot) --j;
      if (i <= j) std::swap(keys[static_cast<size_t>(i++)], keys[static_cast<size_t>(j--)]);
    }
    if (j - low < high - i) {
      if (low < j) sortKeys(keys, low, j);
      low = i;
    } else {
      if (i < high) sortKeys(keys, i, high);
      high = j;
    }
  }
}

}  // namespace

void QuickSort(std::vector<TQuickSym>& list, int low, int high)
{
  low = std::max(low, 0);
  high = std::min(high, static_cast<int>(list.size()) - 1);
  if (low >= high) return;
  // An array of 50000 elements puts as many names in one list: the names
  // are sorted as views and moved once, not swapped at every step.
  std::vector<Key> keys;
  keys.reserve(static_cast<size_t>(high - low + 1));
  for (int k = low; k <= high; ++k) keys.push_back({list[static_cast<size_t>(k)].name, k});
  sortKeys(keys, 0, high - low);
  std::vector<TQuickSym> sorted;
  sorted.reserve(keys.size());
  for (const Key& key : keys) sorted.push_back(std::move(list[static_cast<size_t>(key.at)]));
  std::move(sorted.begin(), sorted.end(), list.begin() + low);
}

}  // namespace kyps
