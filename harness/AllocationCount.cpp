// A small temporary file mapped into this program and, through the preloaded counter, into the
// program it watches.
#include "harness/AllocationCount.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zelvor::harness {

// Shares one atomic count with another process through a temporary file that both map.
// environment() gives the launched program the file's path, and now() reads what it has added. If
// a step of the setup fails, counter_ stays null.
AllocationCount::AllocationCount() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zelvor-allocations-XXXXXX").string();
    // mkstemp writes the final name into pattern, so path_ is set only afterwards.
    const int file = mkstemp(pattern.data());
    if (file < 0) return;
    path_ = pattern;
    void* shared =
        ftruncate(file, sizeof(std::atomic<long>)) == 0
            ? mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
            : MAP_FAILED;
    // The mapping outlives the descriptor.
    close(file);
    if (shared != MAP_FAILED) counter_ = static_cast<std::atomic<long>*>(shared);
}

AllocationCount::~AllocationCount() {
    if (counter_ != nullptr) munmap(counter_, sizeof(std::atomic<long>));
    // path_ is set even when mapping failed, so the file is still removed.
    if (!path_.empty()) unlink(path_.c_str());
}

std::vector<std::string> AllocationCount::environment() const {
    return {"LD_PRELOAD=" ZELVOR_COUNT_ALLOCATIONS, "ZELVOR_ALLOCATION_COUNTER=" + path_};
}

long AllocationCount::now() const {
    return counter_ == nullptr ? 0 : counter_->load(std::memory_order_relaxed);
}

}  // namespace zelvor::harness
