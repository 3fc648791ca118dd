#pragma once
// The values a variable held during a run, for the variables table's
// drop-down: the newest entries joined by ",". An endless loop stores into
// the same variable millions of times, so only the newest kMaxEntries are
// kept; appending never splits or rescans the kept text. Integers are kept
// as numbers and written out only when the history is read: most of a
// loop's values are let go without ever being shown.
#include <cstdint>
#include <string_view>
#include <vector>

#include "../text/codec.h"

namespace kyps {

class ValueHistory {
 public:
  static constexpr size_t kMaxEntries = 1000;

  void append(std::string_view value);
  // The same for a value whose text is the integer's decimal digits, as
  // AppendInteger writes them.
  void appendInteger(std::int64_t value);
  // No entries; the storage stays for the next ones.
  void clear()
  {
    text_.clear();
    start_ = 0;
    lengths_.clear();
    first_ = 0;
    numbers_.clear();
    oldest_ = 0;
    dropped_ = false;
  }

  bool empty() const { return size() == 0; }
  size_t size() const { return lengths_.size() - first_ + numbers_.size(); }
  bool dropped() const { return dropped_; }  // older entries were let go
  std::string_view text() const;             // the kept entries, "5,7"
  std::string_view last() const;
  std::vector<Text> entries() const;  // oldest first

 private:
  void writeNumbers() const;
  void dropOldestText();

  // The entries kept as text: text_ from start_ on, joined by ","; the
  // bytes before start_ were let go.
  mutable Text text_;
  size_t start_ = 0;
  // The lengths of the text entries from first_ on; the ones before it were
  // let go. A vector allocates nothing while the history is empty, which
  // most elements of a large array stay.
  mutable std::vector<std::uint32_t> lengths_;
  size_t first_ = 0;
  // The newest entries, after the text ones, while they are integers: a
  // ring that starts at oldest_ once it holds kMaxEntries (and then no text
  // entry is left).
  mutable std::vector<std::int64_t> numbers_;
  mutable size_t oldest_ = 0;
  bool dropped_ = false;
};

}  // namespace kyps
