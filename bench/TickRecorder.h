// Records when the real tick timer's events reach the program, while recording is on.
#pragma once

#include <QObject>
#include <vector>

#include "harness/Clock.h"

class QTimer;

namespace zelvor::bench {

using harness::Clock;

// Watches every timer event of the application; the tick that follows one is timed from that
// event's arrival, before the game's own work for the tick.
class TickRecorder : public QObject {
    Q_OBJECT

public:
    explicit TickRecorder(QTimer& timer);
    ~TickRecorder() override;

    void start();
    void stop();

    const std::vector<Clock::time_point>& arrivals() const { return arrivals_; }
    // The gaps between ticks that followed each other, in milliseconds.
    std::vector<double> intervalsMs() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTick();

    bool recording_ = false;
    Clock::time_point lastTimerEvent_;
    std::vector<Clock::time_point> arrivals_;
};

}  // namespace zelvor::bench
