#pragma once
// Comparing and copying the short texts a run handles on every statement
// (a cell against the text its code was learnt from, a variable's name
// against the row it was found in, a value into its row): the library's
// general forms cost more than the work itself at these sizes.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "codec.h"

namespace kyps {

namespace detail {
template <class Word>
Word loadWord(const char* p)
{
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
}  // namespace detail

inline bool SameBytes(std::string_view a, std::string_view b)
{
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  using detail::loadWord;
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (loadWord<std::uint64_t>(p + i) != loadWord<std::uint64_t>(q + i)) return false;
    return loadWord<std::uint64_t>(p + n - 8) == loadWord<std::uint64_t>(q + n - 8);
  }
  if (n >= 4)
    return loadWord<std::uint32_t>(p) == loadWord<std::uint32_t>(q) &&
           loadWord<std::uint32_t>(p + n - 4) == loadWord<std::uint32_t>(q + n - 4);
  for (size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

// Writes from's bytes at to, which has room for them and does not overlap
// them: the texts of a run's records are mostly a few bytes long, where a
// call of the library's copy costs more than the copy.
inline void PutBytes(char* to, std::string_view from)
{
  const size_t n = from.size();
  const char* p = from.data();
  using detail::loadWord;
  if (n > 16) {
    std::memcpy(to, p, n);
  } else if (n >= 8) {
    const auto head = loadWord<std::uint64_t>(p), tail = loadWord<std::uint64_t>(p + n - 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4) {
    const auto head = loadWord<std::uint32_t>(p), tail = loadWord<std::uint32_t>(p + n - 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else {
    for (size_t i = 0; i < n; ++i) to[i] = p[i];
  }
}

// to = from, for a source that does not overlap the target: the
// library's assignment allows for overlap and costs twice as much.
inline void CopyBytes(Text& to, std::string_view from)
{
  to.clear();
  to.append(from.data(), from.size());
}

}  // namespace kyps
