// Plays the Windows build of the game under Wine in a real X window, with real key presses,
// and checks what the screen shows and how the message boxes answer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <string>

#include "tests/real_window/RealWindowFixture.h"

namespace zelvor::testing {
namespace {

const QString HelpTitle = QStringLiteral("^Help$");

// The glass frame and the preview frame: lowered, grey above and left, white below and right.
constexpr QRect GlassFrame{1, 2, 274, 330};
constexpr QRect PreviewFrame{293, 136, 44, 31};
// The cells of the glass, inside its frame with three pixels of silver all round.
constexpr QRect GlassCellsArea{5, 6, 266, 322};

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

class WineWindow : public RealWindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            StartGame(QStringLiteral(ZELVOR_WINE), {QStringLiteral(ZELVOR_WINDOWS_PROGRAM)}));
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
    PlayUntilGameOverAndAnswerOk();
}

TEST_F(WineWindow, CloseEndsTheProgramWithStatusZeroOnlyWhenAnsweredYes) {
    ASSERT_EQ(LookAtStartUp().glass.count(EmptyCode), GlassCells);
    // A Yes/No box has no Cancel, so Esc leaves it open; N is No's letter.
    CloseAnsweringNoThenYes(QStringLiteral("n"), true);
}

}  // namespace
}  // namespace zelvor::testing
