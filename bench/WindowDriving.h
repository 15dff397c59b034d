// Driving the real main window from a benchmark: waiting on its event loop and pressing keys.
#pragma once

#include <Qt>
#include <chrono>
#include <functional>

class QWidget;

namespace zelvor::bench {

// Runs the event loop until done holds; false when the timeout passes first.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Hands a key press to the window, as the platform hands it one, and returns once it is handled.
void PressKey(QWidget& window, Qt::Key key);

}  // namespace zelvor::bench
