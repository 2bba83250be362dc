#include "platform/app/large_blocks.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  // glibc's own starting threshold; setting it at all stops it from moving. The cost is a
  // mapping per large block, a few for each paste.
  constexpr int kMapThreshold = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
}

}  // namespace platform
