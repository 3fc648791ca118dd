#pragma once
// The successive distinct values of a watch expression, oldest first. A
// repeat of the last value is not recorded; only the newest kMaxEntries are
// kept, so a long loop costs neither time nor memory per pass.
#include <deque>

#include "core/text/codec.h"

namespace kyps {

class ValueHistory {
 public:
  static constexpr size_t kMaxEntries = 1000;

  // Records v unless it equals the last entry.
  void add(const Text& v);
  const Text& last() const;  // empty when there is none
  bool empty() const { return entries_.empty(); }
  const std::deque<Text>& entries() const { return entries_; }
  Text joined() const;  // "1,2,1"
  void clear() { entries_.clear(); }

 private:
  std::deque<Text> entries_;
};

}  // namespace kyps
