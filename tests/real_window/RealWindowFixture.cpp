// Looking at the game's window over and over until what a test waits for shows.
#include "tests/real_window/RealWindowFixture.h"

#include <QElapsedTimer>
#include <QThread>

namespace zelvor::testing {

// Turns single grabs of the window into looks a test can judge. Look reads both grids from one
// picture, so glass and preview belong to the same moment; LookUntil repeats it until a condition
// holds, and the start-up and falling-figure waits are conditions handed to it. Falling figures
// are found by comparison with landed_, so that grid has to match the cells at rest before such a
// wait. The box helpers find windows by title and give the box the keyboard, so the main window
// needs it back before its next key.
std::string Describe(const Seen& seen) {
    return "window " + std::to_string(seen.image.width()) + "x" +
           std::to_string(seen.image.height()) + ", glass seen:\n" + seen.glass.text() +
           "preview seen:\n" + seen.preview.text();
}

::testing::AssertionResult SameFigure(const SeenFigure& seen, const SeenFigure& expected) {
    // Without the count, two figures with no cells would match: both have an empty pattern and
    // EmptyCode as their colour.
    if (seen.cells.size() == CellsPerFigure && seen.pattern() == expected.pattern() &&
        seen.colour == expected.colour)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "saw " << seen.cells.size() << " cells shaped " << seen.pattern() << " in colour "
           << seen.colour << ", expected " << expected.pattern() << " in colour "
           << expected.colour;
}

void ExpectOpenedEmpty(const Seen& seen) {
    // A wrong size ends the check here, because the cell positions are fixed offsets that hold for
    // ClientSize.
    ASSERT_EQ(seen.image.size(), ClientSize) << Describe(seen);
    EXPECT_EQ(seen.glass.count(EmptyCode), GlassCells) << Describe(seen);
    const SeenFigure next = FigureInPreview(seen.preview);
    EXPECT_EQ(next.cells.size(), CellsPerFigure) << Describe(seen);
    EXPECT_NE(next.colour, Unreadable) << Describe(seen);
    EXPECT_EQ(seen.preview.count(Unreadable), 0) << Describe(seen);
}

Seen RealWindowFixture::Look() const {
    const QImage image = game_.Grab();
    return {image, ReadGlass(image), ReadPreview(image)};
}

Seen RealWindowFixture::LookUntil(const std::function<bool(const Seen&)>& done,
                                  int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    Seen seen = Look();
    while (!done(seen) && !clock.hasExpired(timeoutMs)) {
        QThread::msleep(PollMs);
        seen = Look();
    }
    // On a timeout the last look goes back without settling, so the caller still has to check what
    // it shows.
    if (!done(seen)) return seen;
    QThread::msleep(SettleMs);
    // This is a fresh look, in which done may no longer hold: a figure that moved on while
    // settling is returned where it is now.
    return Look();
}

Seen RealWindowFixture::LookAtStartUp() const {
    return LookUntil(
        [](const Seen& seen) {
            return seen.glass.count(EmptyCode) == GlassCells &&
                   FigureInPreview(seen.preview).cells.size() == CellsPerFigure;
        },
        ShowTimeoutMs);
}

Seen RealWindowFixture::LookUntilFalling(const std::function<bool(const SeenFigure&)>& done,
                                         int timeoutMs) const {
    return LookUntil([&](const Seen& seen) { return done(Falling(seen)); }, timeoutMs);
}

Seen RealWindowFixture::LookForNextFigure() const {
    // A figure that has landed but is not yet in landed_ counts as falling too and would end this
    // wait at once.
    return LookUntilFalling([](const SeenFigure& figure) { return !figure.cells.empty(); },
                            ArrivalTimeoutMs);
}

bool RealWindowFixture::WaitForWindowToClose(const QString& titlePattern) {
    QElapsedTimer clock;
    clock.start();
    while (game_.IsShown(titlePattern) && !clock.hasExpired(ShowTimeoutMs))
        QThread::msleep(PollMs);
    // Asked afresh, so a window that closes just as time runs out still counts as closed.
    return !game_.IsShown(titlePattern);
}

QString RealWindowFixture::TakeWindow(const QString& titlePattern, bool moveAside) {
    const QString window = game_.WaitForWindow(titlePattern, ShowTimeoutMs);
    if (window.isEmpty()) return window;
    if (moveAside) game_.Move(window, 0, 0);
    game_.Focus(window);
    return window;
}

void RealWindowFixture::CloseAnsweringNoThenYes(const QString& noKey, bool moveBoxAside) {
    const QString title = QStringLiteral("^Confirm$");
    game_.Press({QStringLiteral("c")});
    ASSERT_FALSE(TakeWindow(title, moveBoxAside).isEmpty())
        << "no box titled \"Confirm\" showed after c";
    game_.Press({noKey});
    EXPECT_TRUE(WaitForWindowToClose(title))
        << "the box stayed open after " << noKey.toStdString() << " (No)";
    EXPECT_FALSE(game_.WaitForExit(StillRunningMs))
        << "the program ended though the answer was No, exit code " << game_.process().exitCode();

    // The first box was given the keyboard, so the second c needs the main window focused again.
    game_.FocusMain();
    game_.Press({QStringLiteral("c")});
    ASSERT_FALSE(TakeWindow(title, moveBoxAside).isEmpty())
        << "no box titled \"Confirm\" showed after the second c";
    game_.Press({QStringLiteral("Return")});
    ASSERT_TRUE(game_.WaitForExit(ExitTimeoutMs))
        << "the program still runs " << ExitTimeoutMs << " ms after Return (Yes)";
    EXPECT_EQ(game_.process().exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(game_.process().exitCode(), 0);
}

}  // namespace zelvor::testing
