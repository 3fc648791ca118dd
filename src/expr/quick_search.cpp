#include "quick_search.h"

#include <algorithm>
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

void QuickSort(std::vector<TQuickSym>& list, int low, int high)
{
  low = std::max(low, 0);
  high = std::min(high, static_cast<int>(list.size()) - 1);
  // Recurses into the smaller part and loops over the larger, so that the
  // depth stays logarithmic whatever the order of the names.
  while (low < high) {
    const Text pivot = list[(low + high) / 2].name;
    int i = low, j = high;
    while (i <= j) {
      while (list[i].name < pivot) ++i;
      while (list[j].name > pivot) --j;
      if (i <= j) std::swap(list[i++], list[j--]);
    }
    if (j - low < high - i) {
      if (low < j) QuickSort(list, low, j);
      low = i;
    } else {
      if (i < high) QuickSort(list, i, high);
      high = j;
    }
  }
}

}  // namespace kyps
