// Plays the Windows build of the game under Wine in a real X window, with real key presses,
// and checks what the screen shows and how the message boxes answer.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QThread>
#include <string>
#include <vector>

#include "tests/real_window/RealWindowFixture.h"

namespace zelvor::testing {
namespace {

const QString GameOverBoxTitle = QStringLiteral("^Information$");
const QString HelpTitle = QStringLiteral("^Help$");

// The glass frame and the preview frame: lowered, grey above and left, white below and right.
constexpr QRect GlassFrame{1, 2, 274, 330};
constexpr QRect PreviewFrame{293, 136, 44, 31};
// The cells of the glass, inside its frame with three pixels of silver all round.
constexpr QRect GlassCellsArea{5, 6, 266, 322};
// Several ticks at level 1, whose tick is at most 610 ms.
constexpr int StillMs = 1500;
// Time for a key that stops the game to reach it on a loaded machine, and for a tick it no
// longer stopped to show.
constexpr int StopTakesEffectMs = 400;
// A glass filled in the entry columns, two rows a figure and a few ticks each.
constexpr int GameOverTimeoutMs = 90000;
constexpr int DropIntervalMs = 150;

// Every pixel of the area that does not have the colour, as "x,y" pairs, at most a few.
std::string PixelsNotOf(const QImage& image, const QRect& area, QRgb colour) {
    std::string wrong;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour && ++count <= 5)
                wrong += " " + std::to_string(x) + "," + std::to_string(y);
    return wrong;
}

// The four sides of a lowered one-pixel frame, each of its own colour.
void ExpectLoweredFrame(const QImage& image, const QRect& frame) {
    const QRect top(frame.left(), frame.top(), frame.width() - 1, 1);
    const QRect left(frame.left(), frame.top(), 1, frame.height() - 1);
    const QRect right(frame.right(), frame.top(), 1, frame.height());
    const QRect bottom(frame.left(), frame.bottom(), frame.width(), 1);
    EXPECT_EQ(PixelsNotOf(image, top, Gray), "") << "top edge";
    EXPECT_EQ(PixelsNotOf(image, left, Gray), "") << "left edge";
    EXPECT_EQ(PixelsNotOf(image, right, White), "") << "right edge";
    EXPECT_EQ(PixelsNotOf(image, bottom, White), "") << "bottom edge";
}

// The figure turned a quarter turn counter-clockwise on the screen, as its rows read.
std::string TurnedPattern(const std::string& pattern) {
    std::vector<std::string> rows;
    for (std::size_t start = 0;;) {
        const std::size_t end = pattern.find('/', start);
        rows.push_back(pattern.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const std::size_t width = rows.front().size();
    std::string turned;
    for (std::size_t row = 0; row < width; ++row) {
        if (row > 0) turned += '/';
        for (const std::string& oldRow : rows)
            turned += oldRow[width - 1 - row];
    }
    return turned;
}

class WineWindow : public RealWindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            StartGame(QStringLiteral(ZELVOR_WINE), {QStringLiteral(ZELVOR_WINDOWS_PROGRAM)}));
    }

    // The figure stays where it is for several ticks; returns the last look.
    Seen ExpectStandingStill() const {
        QThread::msleep(StopTakesEffectMs);
        const Seen first = Look();
        QThread::msleep(StillMs);
        const Seen last = Look();
        EXPECT_EQ(Falling(last).bounds(), Falling(first).bounds()) << Describe(last);
        return last;
    }

    // The figure falls below where it stood.
    void ExpectFallingAgain(const Seen& stood) const {
        const int top = Falling(stood).bounds().top();
        const Seen later =
            LookUntilFalling([&](const SeenFigure& figure) { return figure.bounds().top() > top; },
                             ArrivalTimeoutMs);
        EXPECT_GT(Falling(later).bounds().top(), top) << Describe(later);
    }

    // Starts the game and waits for its first figure, as the preview showed it.
    Seen StartAndWaitForFirstFigure() {
        const Seen startUp = LookAtStartUp();
        EXPECT_EQ(startUp.glass.count(EmptyCode), GlassCells) << Describe(startUp);
        const SeenFigure previewed = FigureInPreview(startUp.preview);
        game_.Press({QStringLiteral("s")});
        const Seen arrived = LookForNextFigure();
        EXPECT_TRUE(SameFigure(Falling(arrived), previewed)) << Describe(arrived);
        return arrived;
    }
};

TEST_F(WineWindow, OpensAtItsSizeWithAnEmptyNavyGlassSilverMarginsAndBevels) {
    const Seen seen = LookAtStartUp();
    ASSERT_NO_FATAL_FAILURE(ExpectOpenedEmpty(seen));
    EXPECT_EQ(PixelsNotOf(seen.image, GlassCellsArea, Navy), "");

    const QImage image = seen.image.convertToFormat(QImage::Format_RGB32);
    const QRect inside = GlassFrame.adjusted(1, 1, -1, -1);
    EXPECT_EQ(PixelsNotOf(image, {inside.left(), inside.top(), 3, inside.height()}, Silver), "")
        << "left margin";
    EXPECT_EQ(PixelsNotOf(image, {inside.right() - 2, inside.top(), 3, inside.height()}, Silver),
              "")
        << "right margin";
    EXPECT_EQ(PixelsNotOf(image, {inside.left(), inside.top(), inside.width(), 3}, Silver), "")
        << "top margin";
    EXPECT_EQ(PixelsNotOf(image, {inside.left(), inside.bottom() - 2, inside.width(), 3}, Silver),
              "")
        << "bottom margin";
    {
        SCOPED_TRACE("glass frame");
        ExpectLoweredFrame(image, GlassFrame);
    }
    {
        SCOPED_TRACE("preview frame");
        ExpectLoweredFrame(image, PreviewFrame);
    }
}

TEST_F(WineWindow, FirstFigureComesAsPreviewedMovesTurnsAndDropsToTheFloor) {
    const Seen arrived = StartAndWaitForFirstFigure();
    const SeenFigure entering = Falling(arrived);
    ASSERT_EQ(entering.cells.size(), CellsPerFigure) << Describe(arrived);
    EXPECT_EQ(entering.bounds().top(), 0) << Describe(arrived);
    EXPECT_EQ(entering.bounds().left(), EntryCol) << Describe(arrived);

    game_.Press({QStringLiteral("Left")});
    const Seen moved = LookUntilFalling(
        [](const SeenFigure& figure) { return figure.bounds().left() == EntryCol - 1; },
        KeyTimeoutMs);
    ASSERT_EQ(Falling(moved).bounds().left(), EntryCol - 1) << Describe(moved);
    ASSERT_TRUE(SameFigure(Falling(moved), entering)) << Describe(moved);

    // A square turns into itself; every other figure shows its next orientation.
    const std::string turned = TurnedPattern(entering.pattern());
    game_.Press({QStringLiteral("Up")});
    const Seen turn = LookUntilFalling(
        [&](const SeenFigure& figure) { return figure.pattern() == turned; }, KeyTimeoutMs);
    EXPECT_EQ(Falling(turn).pattern(), turned) << Describe(turn);
    EXPECT_EQ(Falling(turn).colour, entering.colour) << Describe(turn);
    EXPECT_EQ(Falling(turn).bounds().left(), EntryCol - 1) << Describe(turn);

    game_.Press({QStringLiteral("space")});
    const Seen dropped = LookUntilFalling(
        [](const SeenFigure& figure) { return figure.bounds().bottom() == FloorRow; },
        KeyTimeoutMs);
    const SeenFigure down = Falling(dropped);
    EXPECT_EQ(down.bounds().bottom(), FloorRow) << Describe(dropped);
    EXPECT_EQ(down.pattern(), turned) << Describe(dropped);
    EXPECT_EQ(down.bounds().left(), EntryCol - 1) << Describe(dropped);

    // The README's picture of the Windows game: the landed figure and the next one coming in.
    landed_ = dropped.glass;
    const Seen picture = LookForNextFigure();
    EXPECT_EQ(picture.glass.count(Unreadable), 0) << Describe(picture);
    const QString path = QStringLiteral(ZELVOR_SCREENSHOT);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    EXPECT_TRUE(picture.image.save(path, "PNG")) << "could not write " << path.toStdString();
}

TEST_F(WineWindow, PauseStopsTheFallAndPauseAgainResumesIt) {
    StartAndWaitForFirstFigure();
    game_.Press({QStringLiteral("p")});
    const Seen paused = ExpectStandingStill();
    game_.Press({QStringLiteral("p")});
    ExpectFallingAgain(paused);
}

TEST_F(WineWindow, HelpStopsTheFallAndEscClosesIt) {
    StartAndWaitForFirstFigure();
    game_.Press({QStringLiteral("h")});
    ASSERT_FALSE(TakeWindow(HelpTitle, true).isEmpty())
        << "no dialog titled \"Help\" showed after h";
    const Seen stopped = ExpectStandingStill();
    game_.Press({QStringLiteral("Escape")});
    EXPECT_TRUE(WaitForWindowToClose(HelpTitle)) << "the help dialog stayed open after Esc";
    ExpectFallingAgain(stopped);
}

TEST_F(WineWindow, HelpClosesByEscEnterSpaceAndItsCancelLetter) {
    ASSERT_EQ(LookAtStartUp().glass.count(EmptyCode), GlassCells);
    for (const char* key : {"Escape", "Return", "space", "c", "alt+c"}) {
        SCOPED_TRACE(key);
        game_.FocusMain();
        game_.Press({QStringLiteral("h")});
        ASSERT_FALSE(TakeWindow(HelpTitle, false).isEmpty()) << "no dialog titled \"Help\"";
        game_.Press({QString::fromLatin1(key)});
        EXPECT_TRUE(WaitForWindowToClose(HelpTitle)) << "the help dialog stayed open";
    }
}

TEST_F(WineWindow, GameOverIsToldByTheMessageBoxAndItsOkLeavesAnEmptyGlass) {
    StartAndWaitForFirstFigure();
    // Every figure dropped where it enters, until the glass is full at the top. Down drops as
    // Space does, but would not press the box's button if the box came up between two presses.
    QString box;
    QElapsedTimer clock;
    clock.start();
    while (box.isEmpty() && !clock.hasExpired(GameOverTimeoutMs)) {
        game_.Press({QStringLiteral("Down")});
        QThread::msleep(DropIntervalMs);
        if (game_.IsShown(GameOverBoxTitle)) box = TakeWindow(GameOverBoxTitle, true);
    }
    ASSERT_FALSE(box.isEmpty()) << "no box titled \"Information\" showed";

    const Seen full = Look();
    EXPECT_LT(full.glass.count(EmptyCode), GlassCells) << Describe(full);
    game_.Press({QStringLiteral("Return")});
    EXPECT_TRUE(WaitForWindowToClose(GameOverBoxTitle)) << "the box stayed open after Return";
    const Seen after = LookUntil(
        [](const Seen& seen) { return seen.glass.count(EmptyCode) == GlassCells; }, ShowTimeoutMs);
    EXPECT_EQ(after.glass.count(EmptyCode), GlassCells) << Describe(after);
    EXPECT_EQ(FigureInPreview(after.preview).cells.size(), CellsPerFigure) << Describe(after);
}

TEST_F(WineWindow, CloseEndsTheProgramWithStatusZeroOnlyWhenAnsweredYes) {
    ASSERT_EQ(LookAtStartUp().glass.count(EmptyCode), GlassCells);
    // A Yes/No box has no Cancel, so Esc leaves it open; N is No's letter.
    CloseAnsweringNoThenYes(QStringLiteral("n"), true);
}

}  // namespace
}  // namespace zelvor::testing
