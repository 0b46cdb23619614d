/*
 * Checks StartupHeap through glibc's mallinfo2. While the first instance lives, a 16 MiB block
 * comes from the heap arena rather than a separate mapping, and the arena holds at least 256 MiB.
 * After it ends the arena shrinks, and a second instance leaves the allocator as it was.
 */
#include <cstdlib>

#include <malloc.h>

#include <gtest/gtest.h>

#include "app/StartupHeap.h"

namespace {

constexpr std::size_t reserve = std::size_t{256} << 20;
constexpr std::size_t renderTarget = std::size_t{16} << 20;

// Bytes in blocks the C allocator mapped on their own, while a block of `bytes` is held.
std::size_t mappedWhileHolding(std::size_t bytes)
{
    // volatile keeps the allocation from being optimised away before mallinfo2 reads hblkhd.
    void* volatile block = std::malloc(bytes);
    const std::size_t mapped = mallinfo2().hblkhd;
    std::free(block);
    return mapped;
}

std::size_t heapBytes()
{
    return mallinfo2().arena;
}

}  // namespace

TEST(StartupHeap, HoldsLargeBlocksAndItsReserveDuringTheFirstStartUpOnly)
{
#if defined(__SANITIZE_ADDRESS__)
    // mallinfo2 describes glibc's allocator, so its figures do not apply under the sanitizer.
    GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    {
        const StartupHeap heap;
        EXPECT_EQ(mappedWhileHolding(renderTarget), mappedBefore) << "cut from the heap";
        EXPECT_GE(heapBytes(), reserve) << "the reserve stays";
    }
    EXPECT_LT(heapBytes(), reserve) << "given back after start-up";

    const StartupHeap again;
    EXPECT_LT(heapBytes(), reserve) << "a second start-up leaves the allocator alone";
    // Once the allocator is back to normal, a 16 MiB request is mapped on its own, raising hblkhd
    // by at least its size.
    EXPECT_GE(mappedWhileHolding(renderTarget), mappedBefore + renderTarget) << "a mapping of its own";
}
