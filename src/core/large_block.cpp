/*
 * Hands out large tables in whole 2 MiB blocks aligned to that size, and on Linux advises the
 * kernel for or against huge pages.
 */
#include "large_block.h"

#include <cstdlib>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef _WIN32
#include <malloc.h>
#endif

namespace kyps {

void* AllocateLarge(size_t bytes, bool hugePages)
{
  // A request of 3 MiB rounds to 4 MiB; a request of zero still gets one whole block.
  const size_t rounded = (bytes + kLargeBlockBytes - 1) / kLargeBlockBytes * kLargeBlockBytes;
  const size_t size = rounded == 0 ? kLargeBlockBytes : rounded;
#ifdef _WIN32
  void* p = _aligned_malloc(size, kLargeBlockBytes);
#else
  void* p = std::aligned_alloc(kLargeBlockBytes, size);
#endif
  if (!p) throw std::bad_alloc();
#ifdef __linux__
  madvise(p, size, hugePages ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);  // only advice: where refused, either serves
#else
  (void)hugePages;
#endif
  return p;
}

void FreeLarge(void* p)
{
#ifdef _WIN32
  _aligned_free(p);
#else
  std::free(p);
#endif
}

}  // namespace kyps
