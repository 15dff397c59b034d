// Replaces global operator new and delete in the program that links this file.
#include "bench/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace zelvor::bench {
namespace {

// Both are constant-initialized, so they are ready even for allocations made while other files'
// globals are being constructed. The flag starts false, which leaves everything before the first
// start uncounted.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Returns null when memory runs out; the operators below choose between throwing and passing the
// null on.
void* Allocate(std::size_t size) {
    // Relaxed order is enough: the counter guards no other data, and fetch_add loses no increments
    // between threads.
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure, while new must give a real
    // pointer even for size zero.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc takes only whole multiples of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // A size of 20 at alignment 16 becomes 35 / 16 * 16 = 32. A size of 0 stays 0 after rounding,
    // so one whole alignment is asked for instead.
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

void* AllocateOrThrow(void* memory) {
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

// The total is cleared before counting goes on; the other way round, allocations made in between
// would be wiped out.
void StartCountingAllocations() {
    allocations.store(0);
    counting.store(true);
}

// Counting goes off first, so that what the caller does with the result is not counted. The total
// stays until the next start.
long StopCountingAllocations() {
    counting.store(false);
    return allocations.load();
}

}  // namespace zelvor::bench

using zelvor::bench::Allocate;
using zelvor::bench::AllocateAligned;
using zelvor::bench::AllocateOrThrow;

void* operator new(std::size_t size) {
    return AllocateOrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(Allocate(size));
}
// The nothrow forms must not throw, so they skip AllocateOrThrow and the caller sees the null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

// Every form of delete ends in free, which takes memory from both malloc and aligned_alloc and
// ignores null. These must stay paired with the operators above. Releases are not counted, so the
// total is of allocations made, not of those still live.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
