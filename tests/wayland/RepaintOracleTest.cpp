// The Qt window on Qt's Wayland platform, in weston: after every step of random play the glass
// in weston's output shows only navy and figure colours, and the partial repaint that step made
// shows what a full repaint then shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <optional>

#include "tests/RandomWindowPlay.h"
#include "tests/real_window/WindowPicture.h"
#include "tests/wayland/OutputWatch.h"
#include "tests/wayland/WestonOutput.h"
#include "ui/Zelvor1.h"

namespace zelvor::testing {
namespace {

using namespace std::chrono_literals;

constexpr int Steps = 300;
// Weston draws a commit into its output within a frame or two; a loaded machine may take longer.
constexpr auto ShowTimeout = 5000ms;
// Another frame of weston's may follow the first.
constexpr auto Quiet = 40ms;
constexpr int PaintsPendingMs = 20;

// Counts the paints of every widget in the application.
class PaintCounter : public QObject {
public:
    PaintCounter() { QApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

class RepaintOracle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(output_.ready())
            << "no weston output window on an X server with the damage extension: run under "
               "tests/wayland/RunUnderWeston.sh";
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        // The test ticks the game itself, between its pictures; the window's own timer would tick
        // while weston draws.
        window_.Timer1->blockSignals(true);
        window_.show();
        QElapsedTimer clock;
        clock.start();
        std::optional<QRect> found;
        while (!(found = FindEmptyGameWindow(output_.picture())) &&
               !clock.hasExpired(ShowTimeout.count()))
            QTest::qWait(10);
        ASSERT_TRUE(found) << "weston's output shows no game window with an empty glass";
        client_ = *found;
    }

    // The client area once weston has drawn whatever the window painted. Paints that wait for
    // weston's next frame, such as those of a counter or of the buttons a click enabled, run
    // once weston has drawn the paint before them: the events run until none comes.
    QImage Shown() {
        for (;;) {
            const int before = paints_.count;
            QTest::qWait(PaintsPendingMs);
            const bool painted = painted_ || paints_.count != before;
            painted_ = false;
            if (!painted) break;
            EXPECT_TRUE(output_.changesWithin(ShowTimeout))
                << "weston showed nothing of the window's paint";
        }
        EXPECT_TRUE(output_.settles(Quiet, ShowTimeout));
        return output_.picture().copy(client_);
    }

    // Runs an input and notes whether it painted anything.
    template <typename Input>
    void Step(Input input) {
        const int before = paints_.count;
        input();
        painted_ = painted_ || paints_.count != before;
    }

    OutputWatch output_{qEnvironmentVariable("ZELVOR_WESTON_WINDOW").toULong()};
    PaintCounter paints_;
    bool painted_ = false;
    TMorvo1 window_;
    QRect client_;
};

TEST_F(RepaintOracle, EveryPartialRepaintShowsWhatAFullOneShowsInNavyAndFigureColours) {
    RandomWindowPlay play(window_, 29);
    for (int step = 0; step < Steps; ++step) {
        Step([&] { play.step(); });
        const QImage partial = Shown();
        const SeenCells glass = ReadGlass(partial);
        ASSERT_EQ(glass.count(Unreadable), 0) << "step " << step << ", glass seen:\n"
                                              << glass.text();

        Step([&] {
            window_.painter().forgetShownGlass();
            window_.repaint();
        });
        const QImage full = Shown();
        const QRect differing = Difference(partial, full);
        ASSERT_TRUE(differing.isEmpty())
            << "step " << step << ": the partial repaint differs at x " << differing.x() << ", y "
            << differing.y() << ", " << differing.width() << " by " << differing.height();
    }
}

}  // namespace
}  // namespace zelvor::testing
