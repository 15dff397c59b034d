// The maximise of Qt's own title bar on Wayland, pressed on the window of one size.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <optional>

#include "tests/real_window/WindowPicture.h"
#include "tests/wayland/OutputWatch.h"
#include "tests/wayland/WestonOutput.h"
#include "ui/Zelvor1.h"

namespace zelvor::testing {
namespace {

using namespace std::chrono_literals;

constexpr int ShowTimeoutMs = 5000;
// Long enough for weston to answer a maximise and for Qt to lay the window out again.
constexpr int MaximiseTakesMs = 1000;

TEST(TitleBar, MaximiseLeavesTheWindowAsItWasAndMinimiseStays) {
    OutputWatch output(qEnvironmentVariable("ZELVOR_WESTON_WINDOW").toULong());
    ASSERT_TRUE(output.ready()) << "run under tests/wayland/RunUnderWeston.sh";
    TMorvo1 window;
    window.show();
    QElapsedTimer clock;
    clock.start();
    std::optional<QRect> shown;
    while (!(shown = FindEmptyGameWindow(output.picture())) && !clock.hasExpired(ShowTimeoutMs))
        QTest::qWait(10);
    ASSERT_TRUE(shown) << "weston's output shows no game window with an empty glass";

    // What the title bar's maximise does when clicked.
    QWindow& handle = *window.windowHandle();
    handle.setWindowStates(handle.windowStates() ^ Qt::WindowMaximized);
    QTest::qWait(MaximiseTakesMs);
    EXPECT_FALSE(handle.windowStates() & Qt::WindowMaximized);
    EXPECT_EQ(window.size(), ClientSize);
    EXPECT_TRUE(output.settles(40ms, 5000ms));
    EXPECT_EQ(FindEmptyGameWindow(output.picture()), shown) << "the window moved or changed";
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
}  // namespace zelvor::testing
