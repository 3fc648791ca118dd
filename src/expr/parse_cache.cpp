/*
 * Stores recorded parses by their text and finds them again. A parse under replay is hidden from
 * lookup. A full cache is emptied only when no replay still holds a pointer into it.
 */
#include "parse_cache.h"

#include <algorithm>

namespace kyps {

RecordedParse* ParseCache::find(std::string_view text)
{
  const auto it = parses_.find(text);
  if (it == parses_.end() || it->second.inUse) return nullptr;
  return &it->second;
}

void ParseCache::add(std::string_view text, RecordedParse parse)
{
  // Clearing would free the parse a running replay points at, so while any replay is under way a
  // full cache keeps its entries and drops the new parse instead.
  if (parses_.size() >= kCapacity) {
    const bool busy = std::any_of(parses_.begin(), parses_.end(), [](const auto& p) { return p.second.inUse; });
    if (busy) return;
    parses_.clear();
  }
  parses_.try_emplace(Text(text), std::move(parse));
}

}  // namespace kyps
