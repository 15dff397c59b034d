// Samples a process's resident memory once a second, on a thread of its own.
#pragma once

#include <QtGlobal>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zelvor::soak {

struct RssSample {
    double seconds;
    long kib;
};

// VmRSS from /proc/<pid>/status; empty once the process is gone.
std::optional<long> ResidentKiB(qint64 pid);

class RssSampler {
public:
    explicit RssSampler(qint64 pid);
    ~RssSampler();
    RssSampler(const RssSampler&) = delete;
    RssSampler& operator=(const RssSampler&) = delete;

    void Stop();
    std::vector<RssSample> Samples() const;

private:
    void Sample(qint64 pid);

    mutable std::mutex mutex_;
    std::vector<RssSample> samples_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Growth after warming up: the largest sample after the baseline second, less the sample taken
// at that second.
struct RssGrowth {
    long startKiB = 0;
    long baselineKiB = 0;
    double baselineSeconds = 0;
    long maxAfterKiB = 0;
    long maxKiB = 0;
    long endKiB = 0;
    long growthKiB = 0;
};

std::optional<RssGrowth> MeasureGrowth(const std::vector<RssSample>& samples,
                                       double baselineSeconds);

}  // namespace zelvor::soak
