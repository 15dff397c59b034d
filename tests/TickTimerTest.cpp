// The window's tick timer on Qt's own event loop, timed by the clock: the bare timer the shared
// behaviour starts and stops must tick one full period after each start, and never after a
// stop. A loaded machine only makes ticks late, so each check bounds how early a tick comes.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <vector>

#include "ui/Zelvor1.h"

namespace zelvor::testing {
namespace {

constexpr int Period = 300;
// A timer may fire a little before its due time as the clocks round to milliseconds.
constexpr qint64 Rounding = 5;
// However loaded the machine, a tick that is due comes within this.
constexpr int Patience = 20 * Period;

class TickTimerTest : public ::testing::Test {
protected:
    TickTimerTest() {
        QObject::connect(window.Timer1, &QTimer::timeout,
                         [this] { ticks.push_back(clock.elapsed()); });
        clock.start();
    }

    bool WaitForTicks(std::size_t count) {
        return QTest::qWaitFor([&] { return ticks.size() >= count; }, Patience);
    }

    // The k-th tick of a period begun at start comes no sooner than k lengths after it.
    void ExpectNoTickEarly(qint64 start, int length, const char* what) {
        std::size_t k = 0;
        for (qint64 tick : ticks) {
            if (tick <= start) continue;
            ++k;
            EXPECT_GE(tick - start, static_cast<qint64>(k) * length - Rounding)
                << what << ": tick " << k;
        }
    }

    TMorvo1 window;
    QElapsedTimer clock;
    std::vector<qint64> ticks;
};

TEST_F(TickTimerTest, IsPreciseAndStoppedUntilTheGameStarts) {
    EXPECT_EQ(window.Timer1->timerType(), Qt::PreciseTimer);
    QTest::qWait(Period);
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_TRUE(ticks.empty());
}

// Start's click starts the first period of the game's first tick length.
TEST_F(TickTimerTest, StartTicksAFullFirstLengthApart) {
    const qint64 start = clock.elapsed();
    window.behaviour().click(Button::Start);
    EXPECT_EQ(window.Timer1->interval(), 550);
    ASSERT_TRUE(WaitForTicks(2));
    ExpectNoTickEarly(start, 550, "after Start");
}

// A figure button stops and restarts the timer: the old period's tick must not come.
TEST_F(TickTimerTest, AFigureButtonStartsANewPeriod) {
    window.behaviour().click(Button::Start);
    ASSERT_TRUE(WaitForTicks(1));
    QTest::qWait(200);
    const qint64 restart = clock.elapsed();
    const std::size_t before = ticks.size();
    window.behaviour().click(Button::Rotate);
    ASSERT_TRUE(WaitForTicks(before + 1));
    ExpectNoTickEarly(restart, window.Timer1->interval(), "after the click");
}

TEST_F(TickTimerTest, PauseStopsTheTicks) {
    window.behaviour().click(Button::Start);
    ASSERT_TRUE(WaitForTicks(1));
    window.behaviour().click(Button::Pause);
    const std::size_t count = ticks.size();
    QTest::qWait(2 * 550);
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(ticks.size(), count);
}

}  // namespace
}  // namespace zelvor::testing
