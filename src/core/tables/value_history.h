#pragma once
// The values a variable held during a run, for the variables table's
// drop-down: the newest entries joined by ",". An endless loop stores into
// the same variable millions of times, so only the newest kMaxEntries are
// kept; appending never splits or rescans the kept text.
#include <cstdint>
#include <string_view>
#include <vector>

#include "../text/codec.h"

namespace kyps {

class ValueHistory {
 public:
  static constexpr size_t kMaxEntries = 1000;

  void append(std::string_view value);
  void clear();

  bool empty() const { return lengths_.size() == first_; }
  size_t size() const { return lengths_.size() - first_; }
  bool dropped() const { return dropped_; }  // older entries were let go
  std::string_view text() const;             // the kept entries, "5,7"
  std::string_view last() const;
  std::vector<Text> entries() const;  // oldest first

 private:
  Text text_;         // the kept entries from start_ on, joined by ","
  size_t start_ = 0;  // bytes of text_ before it that were let go
  // The lengths of the entries from first_ on; the ones before it were let
  // go. A vector allocates nothing while the history is empty, which most
  // elements of a large array stay.
  std::vector<std::uint32_t> lengths_;
  size_t first_ = 0;
  bool dropped_ = false;
};

}  // namespace kyps
