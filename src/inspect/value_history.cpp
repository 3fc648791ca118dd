/*
 * Keeps a bounded, repeat-free list of values, newest at the back, readable singly or
 * comma-joined.
 */
#include "value_history.h"

namespace kyps {

void ValueHistory::add(const Text& v)
{
  if (!entries_.empty() && entries_.back() == v) return;
  entries_.push_back(v);
  // A 1001st entry drops the oldest, keeping kMaxEntries.
  if (entries_.size() > kMaxEntries) entries_.pop_front();
}

const Text& ValueHistory::last() const
{
  static const Text none;
  return entries_.empty() ? none : entries_.back();
}

Text ValueHistory::joined() const
{
  Text out;
  for (const Text& e : entries_) {
    if (!out.empty()) out += ',';
    out += e;
  }
  return out;
}

}  // namespace kyps
