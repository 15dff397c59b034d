// Keeps QTimer from restarting on changes that change nothing.
#include "ui/TickTimer.h"

namespace zelvor {

namespace {

// The length the window is designed with, before the game sets its own.
constexpr int DesignInterval = 100;

}  // namespace

TickTimer::TickTimer(QObject* parent) : QObject(parent), interval_(DesignInterval) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TickTimer::tick);
}

void TickTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled)
        timer_.start(interval_);
    else
        timer_.stop();
}

void TickTimer::setInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (enabled_) timer_.start(interval_);
}

}  // namespace zelvor
