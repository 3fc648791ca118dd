#include "tables/value_history.h"

namespace kyps {

void ValueHistory::append(std::string_view value)
{
  if (!lengths_.empty()) text_ += ',';
  text_ += value;
  lengths_.push_back(static_cast<std::uint32_t>(value.size()));
  if (lengths_.size() <= kMaxEntries) return;
  start_ += lengths_.front() + 1;
  lengths_.pop_front();
  dropped_ = true;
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
  if (lengths_.empty()) return {};
  return std::string_view(text_).substr(text_.size() - lengths_.back());
}

std::vector<Text> ValueHistory::entries() const
{
  std::vector<Text> out;
  out.reserve(lengths_.size());
  size_t at = start_;
  for (const std::uint32_t length : lengths_) {
    out.emplace_back(text_, at, length);
    at += length + 1;
  }
  return out;
}

}  // namespace kyps
