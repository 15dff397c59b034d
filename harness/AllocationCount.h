// The shared counter that the preloaded allocation counter adds to in a program under watch.
#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace zelvor::harness {

class AllocationCount {
public:
    // Creates a fresh counter file at 0.
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // The settings that preload the counter into a program and point it at this file.
    std::vector<std::string> environment() const;
    // The program's allocations so far; 0 when the file could not be made.
    long now() const;

private:
    std::string path_;
    std::atomic<long>* counter_ = nullptr;
};

}  // namespace zelvor::harness
