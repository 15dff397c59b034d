// Weston's output window on the X server, watched by a program on another platform: when its
// pixels change, and what they show.
#pragma once

#include <QImage>
#include <chrono>
#include <memory>

namespace zelvor::harness {
class XSession;
}

namespace zelvor::testing {

class OutputWatch {
public:
    // The X window of weston's output, as RunUnderWeston.sh names it.
    explicit OutputWatch(unsigned long window);
    ~OutputWatch();

    // False without the X server, its damage extension or the window.
    bool ready() const;
    // The window's pixels now; empty if they cannot be read.
    QImage picture() const;
    // Whether the pixels change within the time.
    bool changesWithin(std::chrono::milliseconds timeout);
    // Waits until the pixels have not changed for the quiet time; false if they keep changing
    // for longer than the timeout.
    bool settles(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);

private:
    std::unique_ptr<harness::XSession> session_;
    unsigned long window_;
};

}  // namespace zelvor::testing
