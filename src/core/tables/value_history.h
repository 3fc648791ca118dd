#pragma once
// The values a variable held during a run, for the variables table's
// drop-down: the newest entries joined by ",". An endless loop stores into
// the same variable millions of times, so only the newest kMaxEntries are
// kept; appending never splits or rescans the kept text.
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "../text/codec.h"

namespace kyps {

class ValueHistory {
 public:
  static constexpr size_t kMaxEntries = 1000;

  void append(std::string_view value);
  void clear();

  bool empty() const { return lengths_.empty(); }
  size_t size() const { return lengths_.size(); }
  bool dropped() const { return dropped_; }  // older entries were let go
  std::string_view text() const;             // the kept entries, "5,7"
  std::string_view last() const;
  std::vector<Text> entries() const;  // oldest first

 private:
  Text text_;         // the kept entries from start_ on, joined by ","
  size_t start_ = 0;  // bytes of text_ before it that were let go
  std::deque<std::uint32_t> lengths_;
  bool dropped_ = false;
};

}  // namespace kyps
