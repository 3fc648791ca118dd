#include "tables/value_history.h"

namespace kyps {

void ValueHistory::append(std::string_view value)
{
  if (!empty()) text_ += ',';
  text_ += value;
  lengths_.push_back(static_cast<std::uint32_t>(value.size()));
  if (size() <= kMaxEntries) return;
  start_ += lengths_[first_++] + 1;
  dropped_ = true;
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

void ValueHistory::clear()
{
  *this = ValueHistory();
}

std::string_view ValueHistory::text() const
{
  return std::string_view(text_).substr(start_);
}

std::string_view ValueHistory::last() const
{
  if (empty()) return {};
  return std::string_view(text_).substr(text_.size() - lengths_.back());
}

std::vector<Text> ValueHistory::entries() const
{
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
