// Event-loop waits and key presses delivered to the window's platform window.
#include "bench/WindowDriving.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zelvor::bench {

namespace {

// Waits by polling a condition between short nested event loops, and sends key presses
// synchronously to the window's platform handle.
constexpr int PollMs = 5;

}  // namespace

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The condition is tested before the clock, so one that already holds succeeds even with a
        // zero timeout.
        if (clock.hasExpired(timeout.count())) return false;
        QEventLoop loop;
        QTimer::singleShot(PollMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void PressKey(QWidget& window, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // The handle is null until the widget has a native window.
    QCoreApplication::sendEvent(window.windowHandle(), &press);
}

}  // namespace zelvor::bench
