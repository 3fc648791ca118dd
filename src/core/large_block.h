#pragma once
// Memory for the large append-only tables of a run (the trace's records and
// texts). A long run fills tens of megabytes of them; taken 4 KiB page by
// page, the faults cost a short loop a sixth of its time, so the blocks are
// aligned for huge pages and, where the system allows it, asked for in them.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace kyps {

inline constexpr size_t kLargeBlockBytes = size_t{2} << 20;

void FreeLarge(void* p);
struct LargeBlockFree {
  void operator()(void* p) const { FreeLarge(p); }
};
template <class T>
using LargeBlock = std::unique_ptr<T[], LargeBlockFree>;

// At least `bytes`, rounded up to whole kLargeBlockBytes; never null (a
// failed allocation throws std::bad_alloc, as new does). In huge pages
// where the system allows it, or else in plain ones: a huge page is cleared
// whole at its first touch, which a short run's first block does not repay.
void* AllocateLarge(size_t bytes, bool hugePages);

// Room for `count` objects of a trivial type, not initialised.
template <class T>
LargeBlock<T> MakeLargeBlock(size_t count, bool hugePages)
{
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
  return LargeBlock<T>(static_cast<T*>(AllocateLarge(count * sizeof(T), hugePages)));
}

}  // namespace kyps
