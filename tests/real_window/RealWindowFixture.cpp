// Looking at the game's window over and over until what a test waits for shows.
#include "tests/real_window/RealWindowFixture.h"

#include <QElapsedTimer>
#include <QThread>

namespace zelvor::testing {

// Takes pictures of the game's window, reads them into cells, and checks with GoogleTest what they
// show. Look makes one reading; LookUntil repeats it until a condition holds, and the waits for
// start-up, a falling figure or an emptied glass are LookUntil with different conditions. A wait
// that runs out reports nothing itself but hands back its last look, so callers test the condition
// again. The figure in play is the glass less landed_, which nothing here updates, so landed_ has
// to match the cells at rest before a figure is waited for.
std::string Describe(const Seen& seen) {
    return "window " + std::to_string(seen.image.width()) + "x" +
           std::to_string(seen.image.height()) + ", glass seen:\n" + seen.glass.text() +
           "preview seen:\n" + seen.preview.text();
}

::testing::AssertionResult SameFigure(const SeenFigure& seen, const SeenFigure& expected) {
    // Patterns are relative to a figure's own bounds, so a figure in the glass can match the one
    // the preview showed.
    if (seen.cells.size() == CellsPerFigure && seen.pattern() == expected.pattern() &&
        seen.colour == expected.colour)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "saw " << seen.cells.size() << " cells shaped " << seen.pattern() << " in colour "
           << seen.colour << ", expected " << expected.pattern() << " in colour "
           << expected.colour;
}

void ExpectOpenedEmpty(const Seen& seen) {
    // Cells are laid out at fixed pixels for this client size, so with another size the counts
    // below would mean nothing and the check returns here.
    ASSERT_EQ(seen.image.size(), ClientSize) << Describe(seen);
    EXPECT_EQ(seen.glass.count(EmptyCode), GlassCells) << Describe(seen);
    const SeenFigure next = FigureInPreview(seen.preview);
    EXPECT_EQ(next.cells.size(), CellsPerFigure) << Describe(seen);
    EXPECT_NE(next.colour, Unreadable) << Describe(seen);
    EXPECT_EQ(seen.preview.count(Unreadable), 0) << Describe(seen);
}

Seen RealWindowFixture::Look() const {
    // Glass and preview are read from one grab, so they belong to the same moment.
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
    // The loop ends on success and on timeout alike, so done is asked once more to tell them
    // apart. After success a fresh look is returned, on which done may no longer hold.
    if (!done(seen)) return seen;
    QThread::msleep(SettleMs);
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
    return LookUntilFalling([](const SeenFigure& figure) { return !figure.cells.empty(); },
                            ArrivalTimeoutMs);
}

Seen RealWindowFixture::ExpectStandingStill() const {
    QThread::msleep(StopTakesEffectMs);
    const Seen first = Look();
    QThread::msleep(StillMs);
    const Seen last = Look();
    // At ticks of at most 610 ms, the 1500 ms between the looks span at least two, so a figure
    // still falling would have changed its bounds.
    EXPECT_EQ(Falling(last).bounds(), Falling(first).bounds()) << Describe(last);
    return last;
}

void RealWindowFixture::ExpectFallingAgain(const Seen& stood) const {
    const int top = Falling(stood).bounds().top();
    // Any lower top row will do: a figure that stood with its top at row 3 has to reach row 4. A
    // look without a figure has null bounds, whose top is 0, and so does not pass for a fall.
    const Seen later = LookUntilFalling(
        [&](const SeenFigure& figure) { return figure.bounds().top() > top; }, ArrivalTimeoutMs);
    EXPECT_GT(Falling(later).bounds().top(), top) << Describe(later);
}

Seen RealWindowFixture::StartAndWaitForFirstFigure() {
    const Seen startUp = LookAtStartUp();
    EXPECT_EQ(startUp.glass.count(EmptyCode), GlassCells) << Describe(startUp);
    // Read before s is pressed, because the figure that comes in is compared with what the preview
    // showed until then.
    const SeenFigure previewed = FigureInPreview(startUp.preview);
    game_.Press({QStringLiteral("s")});
    const Seen arrived = LookForNextFigure();
    EXPECT_TRUE(SameFigure(Falling(arrived), previewed)) << Describe(arrived);
    return arrived;
}

void RealWindowFixture::PlayUntilGameOverAndAnswerOk() {
    const QString title = QStringLiteral("^Information$");
    // Down drops as Space does, but would not press the box's button if the box came up between
    // two presses.
    QString box;
    QElapsedTimer clock;
    clock.start();
    while (box.isEmpty() && !clock.hasExpired(GameOverTimeoutMs)) {
        game_.Press({QStringLiteral("Down")});
        QThread::msleep(DropIntervalMs);
        // TakeWindow gives the box the keyboard, so the Return below reaches it, and moves it to
        // the corner before the glass is read. An empty result keeps the loop dropping figures.
        if (game_.IsShown(title)) box = TakeWindow(title, true);
    }
    ASSERT_FALSE(box.isEmpty()) << "no box titled \"Information\" showed";

    const Seen full = Look();
    EXPECT_LT(full.glass.count(EmptyCode), GlassCells) << Describe(full);
    game_.Press({QStringLiteral("Return")});
    EXPECT_TRUE(WaitForWindowToClose(title)) << "the box stayed open after Return";
    const Seen after = LookUntil(
        [](const Seen& seen) { return seen.glass.count(EmptyCode) == GlassCells; }, ShowTimeoutMs);
    EXPECT_EQ(after.glass.count(EmptyCode), GlassCells) << Describe(after);
    EXPECT_EQ(FigureInPreview(after.preview).cells.size(), CellsPerFigure) << Describe(after);
}

bool RealWindowFixture::WaitForWindowToClose(const QString& titlePattern) {
    QElapsedTimer clock;
    clock.start();
    while (game_.IsShown(titlePattern) && !clock.hasExpired(ShowTimeoutMs))
        QThread::msleep(PollMs);
    // Asked afresh, so a window that closed just as time ran out still counts as closed.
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
    // When all is well this waits the full StillRunningMs, since only an exit would end it sooner.
    EXPECT_FALSE(game_.WaitForExit(StillRunningMs))
        << "the program ended though the answer was No, exit code " << game_.process().exitCode();

    // The closed box had the keyboard, and the second c must go to the main window.
    game_.FocusMain();
    game_.Press({QStringLiteral("c")});
    ASSERT_FALSE(TakeWindow(title, moveBoxAside).isEmpty())
        << "no box titled \"Confirm\" showed after the second c";
    game_.Press({QStringLiteral("Return")});
    ASSERT_TRUE(game_.WaitForExit(ExitTimeoutMs))
        << "the program still runs " << ExitTimeoutMs << " ms after Return (Yes), and the box "
        << (game_.IsShown(title) ? "is still open" : "has closed");
    // Checked before the exit code, which means something only after a normal exit.
    EXPECT_EQ(game_.process().exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(game_.process().exitCode(), 0);
}

}  // namespace zelvor::testing
