// An application-wide event filter for timer events and a slot on the tick timer's signal.
#include "bench/TickRecorder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace zelvor::bench {

using harness::Clock;

namespace {

// Ten seconds of ticks at the shortest tick length, with room to spare.
constexpr std::size_t ExpectedTicks = 4096;

}  // namespace

TickRecorder::TickRecorder(QTimer& timer) {
    arrivals_.reserve(ExpectedTicks);
    QCoreApplication::instance()->installEventFilter(this);
    connect(&timer, &QTimer::timeout, this, &TickRecorder::onTick);
}

TickRecorder::~TickRecorder() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void TickRecorder::start() {
    arrivals_.clear();
    recording_ = true;
}

void TickRecorder::stop() {
    recording_ = false;
}

bool TickRecorder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Timer) lastTimerEvent_ = Clock::now();
    return false;
}

void TickRecorder::onTick() {
    if (recording_) arrivals_.push_back(lastTimerEvent_);
}

std::vector<double> TickRecorder::intervalsMs() const {
    std::vector<double> intervals;
    for (std::size_t i = 1; i < arrivals_.size(); ++i)
        intervals.push_back(
            std::chrono::duration<double, std::milli>(arrivals_[i] - arrivals_[i - 1]).count());
    return intervals;
}

}  // namespace zelvor::bench
