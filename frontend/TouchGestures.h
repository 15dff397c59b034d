// One finger on the glass read as the figure's commands, for any front end with a touch screen.
#pragma once

#include <cstdint>

#include "frontend/Behaviour.h"

namespace zelvor {

// Where a finger is, in the window's client pixels; a scaled page gives fractions of one.
struct TouchPoint {
    double x = 0;
    double y = 0;
};

// A swipe sideways moves the figure a column for every cell width the finger has travelled, as
// it travels; a tap turns the figure; a quick swipe down drops it. The commands are the arrow
// keys' own, so a finger does what a keyboard does. One finger at a time: the front end hands
// over the first one down and no other.
class TouchGestures {
public:
    explicit TouchGestures(Behaviour& behaviour) : behaviour_(behaviour) {}

    // Times are in milliseconds, from any fixed moment.
    void begin(TouchPoint at, double milliseconds);
    void move(TouchPoint at, double milliseconds);
    void end(TouchPoint at, double milliseconds);
    // The system took the finger: nothing more comes of it.
    void cancel() { reading_ = Reading::None; }

private:
    enum class Reading : std::uint8_t { None, Undecided, Sideways, Vertical, Spent };

    void press(NamedKey key) { behaviour_.key({.named = key}); }

    Behaviour& behaviour_;
    Reading reading_ = Reading::None;
    TouchPoint start_;
    double startTime_ = 0;
    // Columns moved so far, to the right positive.
    int moved_ = 0;
};

}  // namespace zelvor
