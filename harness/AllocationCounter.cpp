// Counts in this program's memory, or, when ZELVOR_ALLOCATION_COUNTER names a file, in that file,
// where the program watching this one reads the count while it runs.
#include "harness/AllocationCounter.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

// Allocations come before any constructor runs: the counter is in place from the start.
std::atomic<long> ownCount{0};
std::atomic<long>* counter = &ownCount;

void Count() {
    counter->fetch_add(1, std::memory_order_relaxed);
}

__attribute__((constructor)) void OpenCounter() {
    const char* path = std::getenv("ZELVOR_ALLOCATION_COUNTER");
    if (path == nullptr) return;
    const int file = open(path, O_RDWR);
    if (file < 0) return;
    void* shared =
        mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    if (shared != MAP_FAILED) counter = static_cast<std::atomic<long>*>(shared);
}

}  // namespace

long zelvor::harness::AllocationsSoFar() {
    return counter->load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    Count();
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    Count();
    void* allocated = __libc_memalign(alignment, size);
    if (allocated == nullptr) return ENOMEM;
    *memory = allocated;
    return 0;
}

}  // extern "C"
