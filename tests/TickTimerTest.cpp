// The tick timer on Qt's own event loop, timed by the clock: when a tick may come and when it
// must not. A loaded machine only makes ticks late, so each check either bounds how early a
// tick comes, or retries until one attempt shows a tick that a restarted period could not give.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "ui/TickTimer.h"

namespace zelvor::testing {
namespace {

constexpr int Period = 300;
// A timer may fire a little before its due time as the clocks round to milliseconds.
constexpr qint64 Rounding = 5;
// However loaded the machine, a tick that is due comes within this.
constexpr int Patience = 20 * Period;
constexpr int Attempts = 5;

class TickTimerTest : public ::testing::Test {
protected:
    TickTimerTest() {
        QObject::connect(&timer, &TickTimer::tick, [this] { ticks.push_back(clock.elapsed()); });
        clock.start();
    }

    bool WaitForTicks(std::size_t count) {
        return QTest::qWaitFor([&] { return ticks.size() >= count; }, Patience);
    }

    // The ticks that came after the given moment.
    std::vector<qint64> TicksAfter(qint64 moment) const {
        std::vector<qint64> after;
        for (qint64 tick : ticks)
            if (tick > moment) after.push_back(tick);
        return after;
    }

    // The k-th tick of a period begun at start comes no sooner than k lengths after it.
    void ExpectNoTickEarly(qint64 start, int length, const char* what) {
        const std::vector<qint64> after = TicksAfter(start);
        for (std::size_t k = 0; k < after.size(); ++k)
            EXPECT_GE(after[k] - start, static_cast<qint64>(k + 1) * length - Rounding)
                << what << ": tick " << k + 1;
    }

    TickTimer timer;
    QElapsedTimer clock;
    std::vector<qint64> ticks;
};

TEST_F(TickTimerTest, DisabledTimerOnlyStoresItsLengthAndNeverTicks) {
    EXPECT_FALSE(timer.enabled());
    timer.setInterval(Period);
    timer.setEnabled(false);
    QTest::qWait(2 * Period);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), Period);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TickTimerTest, EnablingStartsAFullPeriodAndTicksComeOnePeriodApart) {
    timer.setInterval(Period);
    const qint64 start = clock.elapsed();
    timer.setEnabled(true);
    ASSERT_TRUE(WaitForTicks(3));
    ExpectNoTickEarly(start, Period, "after enabling");
}

TEST_F(TickTimerTest, DisablingStopsTheTicksAndDisablingAgainChangesNothing) {
    timer.setInterval(Period);
    timer.setEnabled(true);
    ASSERT_TRUE(WaitForTicks(1));
    timer.setEnabled(false);
    const std::size_t count = ticks.size();
    timer.setEnabled(false);
    QTest::qWait(2 * Period);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(ticks.size(), count);
}

TEST_F(TickTimerTest, StoppingAndEnablingAgainStartsAFullPeriod) {
    timer.setInterval(Period);
    timer.setEnabled(true);
    QTest::qWait(Period / 2);
    const qint64 restart = clock.elapsed();
    timer.setEnabled(false);
    timer.setEnabled(true);
    ASSERT_TRUE(WaitForTicks(ticks.size() + 2));
    ExpectNoTickEarly(restart, Period, "after the restart");
}

// A longer length set halfway through a shorter period: the old period's tick must not come.
TEST_F(TickTimerTest, ANewLengthWhileEnabledStartsANewPeriodOfThatLength) {
    constexpr int Longer = 2 * Period;
    timer.setInterval(Period);
    timer.setEnabled(true);
    QTest::qWait(Period / 2);
    const qint64 change = clock.elapsed();
    timer.setInterval(Longer);
    EXPECT_EQ(timer.interval(), Longer);
    ASSERT_TRUE(WaitForTicks(ticks.size() + 2));
    ExpectNoTickEarly(change, Longer, "after the new length");
}

struct NoChange {
    const char* name;
    const char* call;
    std::function<void(TickTimer&)> repeat;
};

void PrintTo(const NoChange& c, std::ostream* out) {
    *out << c.call;
}

class NoChangeTest : public TickTimerTest, public ::testing::WithParamInterface<NoChange> {};

// Halfway through a period the call is repeated; the tick that was due must still come before
// a new period could have ended. Late ticks on a loaded machine prove nothing, so try again.
TEST_P(NoChangeTest, KeepsTheRunningPeriod) {
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        timer.setEnabled(false);
        timer.setInterval(Period);
        ticks.clear();
        timer.setEnabled(true);
        QTest::qWait(Period / 2);
        const qint64 repeated = clock.elapsed();
        GetParam().repeat(timer);
        EXPECT_TRUE(timer.enabled());
        EXPECT_EQ(timer.interval(), Period);
        if (!ticks.empty()) continue;  // the wait overran the whole period
        ASSERT_TRUE(WaitForTicks(1));
        if (ticks.front() - repeated < Period - Rounding) return;
    }
    FAIL() << "in " << Attempts << " attempts the first tick never came before a full period "
           << "after " << GetParam().call << ": the call restarted the period";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NoChangeTest,
    ::testing::Values(NoChange{"EnablingTheEnabledTimer", "enabling the enabled timer",
                               [](TickTimer& t) { t.setEnabled(true); }},
                      NoChange{"SettingTheSameLength", "setting the same length",
                               [](TickTimer& t) { t.setInterval(Period); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvor::testing
