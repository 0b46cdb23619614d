/*
 * Replaces every global operator new and delete so that, between startCountingAllocations and
 * stopCountingAllocations, each allocation from any thread adds one to a shared atomic counter.
 * Every form of new, the aligned and nothrow ones included, goes through allocate, which takes
 * memory from malloc or aligned_alloc. Every form of delete hands the pointer to std::free, which
 * releases memory from either.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Set only by start and stop; allocations made while it is false are still served, just not
// counted.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t))
{
    // Relaxed order is enough because the counter orders no other data; it only has to end up with
    // the right total.
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // Gives a zero-byte request its own non-null block, as operator new must.
    if (bytes == 0)
        bytes = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 40 bytes at alignment 64 become (40 + 63) / 64 * 64 = 64.
    void* memory = alignment > alignof(std::max_align_t)
        ? std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment)
        : std::malloc(bytes);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

}  // namespace

void startCountingAllocations()
{
    // Reset before counting is switched on, so no allocation is added to the old total.
    allocations = 0;
    counting = true;
}

long stopCountingAllocations()
{
    // Switched off before the count is read, so later allocations leave the returned value alone.
    counting = false;
    return allocations;
}

void* operator new(std::size_t bytes)
{
    return allocate(bytes);
}

void* operator new[](std::size_t bytes)
{
    return allocate(bytes);
}

void* operator new(std::size_t bytes, std::align_val_t alignment)
{
    return allocate(bytes, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t bytes, std::align_val_t alignment)
{
    return allocate(bytes, static_cast<std::size_t>(alignment));
}

// The nothrow forms turn allocate's bad_alloc into a null return, and these calls still add to the
// count.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
