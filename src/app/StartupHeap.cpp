#include "app/StartupHeap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>

namespace {

constexpr std::size_t reservedBytes = std::size_t{256} << 20;
constexpr std::uintptr_t hugePageBytes = std::uintptr_t{2} << 20;
// The C library's defaults for both thresholds.
constexpr int defaultMapThreshold = 128 * 1024;
constexpr int defaultTrimThreshold = 128 * 1024;

bool heapPrepared = false;

}  // namespace

StartupHeap::StartupHeap() : first(!heapPrepared)
{
    if (!first)
        return;
    heapPrepared = true;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * reservedBytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * reservedBytes));
    mallopt(M_ARENA_MAX, 1);
    // Grows the heap by the reserve at once; freed, the block stays at the top of the heap, where
    // the following allocations are cut from it.
    void* reserve = std::malloc(reservedBytes);
    if (reserve == nullptr)
        return;
    const auto start = (reinterpret_cast<std::uintptr_t>(reserve) + hugePageBytes - 1) & ~(hugePageBytes - 1);
    madvise(reinterpret_cast<void*>(start), reservedBytes - hugePageBytes, MADV_HUGEPAGE);
    std::free(reserve);
}

StartupHeap::~StartupHeap()
{
    if (!first)
        return;
    mallopt(M_MMAP_THRESHOLD, defaultMapThreshold);
    mallopt(M_TRIM_THRESHOLD, defaultTrimThreshold);
    malloc_trim(0);
}
