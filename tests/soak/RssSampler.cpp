// Reads VmRSS from the kernel's status file of the process, each second until stopped.
#include "tests/soak/RssSampler.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace zelvor::soak {

namespace {

// Records a process's resident memory from a background thread and works out how far it grew. The
// thread starts with the sampler and adds timed samples under mutex_ until Stop is called or no
// size can be read; Stop joins it, so samples fetched afterwards are final. Sample times count
// from the thread's start, and MeasureGrowth's baseline second is on that same scale.
constexpr auto SampleEvery = std::chrono::seconds(1);
// Short enough that stopping waits hardly at all.
constexpr auto StopCheckEvery = std::chrono::milliseconds(50);

}  // namespace

std::optional<long> ResidentKiB(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        // Extraction skips the padding and stops before the unit: "VmRSS:   5120 kB" gives 5120.
        std::istringstream fields(line.substr(line.find(':') + 1));
        long kib = 0;
        if (fields >> kib) return kib;
    }
    return std::nullopt;
}

// thread_ is declared last, so the mutex, the samples and the stop flag exist before the thread
// uses them.
RssSampler::RssSampler(qint64 pid) : thread_([this, pid] { Sample(pid); }) {}

RssSampler::~RssSampler() {
    Stop();
}

void RssSampler::Stop() {
    stop_ = true;
    // The destructor calls Stop again after an explicit call; joinable() is false by then, and a
    // second join would throw.
    if (thread_.joinable()) thread_.join();
}

std::vector<RssSample> RssSampler::Samples() const {
    const std::lock_guard lock(mutex_);
    return samples_;
}

void RssSampler::Sample(qint64 pid) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start;
    while (!stop_) {
        if (Clock::now() >= next) {
            const std::optional<long> kib = ResidentKiB(pid);
            if (!kib) return;
            const std::chrono::duration<double> since = Clock::now() - start;
            const std::lock_guard lock(mutex_);
            samples_.push_back({since.count(), *kib});
            // Counted from the planned time, not from now, so late wake-ups do not add up.
            next += SampleEvery;
        }
        std::this_thread::sleep_for(StopCheckEvery);
    }
}

std::optional<RssGrowth> MeasureGrowth(const std::vector<RssSample>& samples,
                                       double baselineSeconds) {
    const auto baseline = std::find_if(samples.begin(), samples.end(), [&](const RssSample& s) {
        return s.seconds >= baselineSeconds;
    });
    // At least one sample must follow the baseline, or the maximum below would be read from an
    // empty range.
    if (baseline == samples.end() || std::next(baseline) == samples.end()) return std::nullopt;
    const auto byKiB = [](const RssSample& a, const RssSample& b) { return a.kib < b.kib; };
    RssGrowth growth;
    growth.startKiB = samples.front().kib;
    growth.endKiB = samples.back().kib;
    growth.baselineKiB = baseline->kib;
    growth.baselineSeconds = baseline->seconds;
    growth.maxAfterKiB = std::max_element(std::next(baseline), samples.end(), byKiB)->kib;
    growth.maxKiB = std::max_element(samples.begin(), samples.end(), byKiB)->kib;
    // Negative when memory shrank: a baseline of 5000 with 4800 and 4900 after it gives -100.
    growth.growthKiB = growth.maxAfterKiB - growth.baselineKiB;
    return growth;
}

}  // namespace zelvor::soak
