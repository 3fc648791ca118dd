#include "tables/value_history.h"

#include <charconv>

namespace kyps {

void ValueHistory::append(std::string_view value)
{
  if (!numbers_.empty()) writeNumbers();
  if (!empty()) text_ += ',';
  text_ += value;
  lengths_.push_back(static_cast<std::uint32_t>(value.size()));
  if (size() > kMaxEntries) dropOldestText();
}

namespace {

// Apart from appendInteger, whose every call in a long loop takes the ring
// and would otherwise save the registers growing the vector needs.
[[gnu::noinline]] void pushNumber(std::vector<std::int64_t>& numbers, std::int64_t value)
{
  numbers.push_back(value);
}

}  // namespace

void ValueHistory::appendInteger(std::int64_t value)
{
  if (numbers_.size() == kMaxEntries) {
    numbers_[oldest_] = value;
    if (++oldest_ == kMaxEntries) oldest_ = 0;
    dropped_ = true;
    return;
  }
  pushNumber(numbers_, value);
  if (size() > kMaxEntries) dropOldestText();
}

void ValueHistory::dropOldestText()
{
  dropped_ = true;
  if (lengths_.size() - first_ == 1) {  // the last text entry: nothing of the text is left
    text_.clear();
    lengths_.clear();
    start_ = first_ = 0;
    return;
  }
  start_ += lengths_[first_++] + 1;
  if (first_ >= kMaxEntries) {
    lengths_.erase(lengths_.begin(), lengths_.begin() + static_cast<std::ptrdiff_t>(first_));
    first_ = 0;
  }
  // The text let go is removed once it is as long as the kept text, so
  // appending stays constant time on average.
  if (start_ >= text_.size() - start_) {
    text_.erase(0, start_);
    start_ = 0;
  }
}

// The integers join the text entries, oldest first, as AppendInteger writes them.
void ValueHistory::writeNumbers() const
{
  for (size_t k = 0; k < numbers_.size(); ++k) {
    if (lengths_.size() > first_) text_ += ',';
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, numbers_[(oldest_ + k) % numbers_.size()]).ptr;
    text_.append(digits, static_cast<size_t>(end - digits));
    lengths_.push_back(static_cast<std::uint32_t>(end - digits));
  }
  numbers_.clear();
  oldest_ = 0;
}

std::string_view ValueHistory::text() const
{
  writeNumbers();
  return std::string_view(text_).substr(start_);
}

std::string_view ValueHistory::last() const
{
  if (empty()) return {};
  writeNumbers();
  return std::string_view(text_).substr(text_.size() - lengths_.back());
}

std::vector<Text> ValueHistory::entries() const
{
  writeNumbers();
  std::vector<Text> out;
  out.reserve(size());
  size_t at = start_;
  for (size_t i = first_; i < lengths_.size(); ++i) {
    const std::uint32_t length = lengths_[i];
    out.emplace_back(text_, at, length);
    at += length + 1;
  }
  return out;
}

}  // namespace kyps
