// Plays the built game in a real X window with real key presses and checks what the screen shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/real_window/GameWindow.h"
#include "tests/real_window/SeenFigure.h"
#include "tests/real_window/WindowPicture.h"

namespace zelvor::testing {
namespace {

constexpr int PollMs = 10;
// What a key did is judged a moment after the screen first changes, so that a second,
// unwanted step would show as well.
constexpr int SettleMs = 60;
constexpr int ShowTimeoutMs = 3000;
constexpr int KeyTimeoutMs = 1000;
// Landing takes one tick and the next figure comes a tick later; a tick lasts at most 610 ms.
constexpr int ArrivalTimeoutMs = 2500;
constexpr int ExitTimeoutMs = 5000;
// Long enough for a wrongly quitting program to be gone.
constexpr int StillRunningMs = 500;

constexpr int GlassCells = GlassRows * GlassCols;
constexpr std::size_t CellsPerFigure = 4;
constexpr int EntryCol = 5;
constexpr int FloorRow = GlassRows - 1;
constexpr int GravityRowsTolerated = 2;

// Column 4 is never reached, so no row fills up and every dropped figure stays in view.
constexpr std::array<int, 6> StackColumns{0, 15, 5, 10, 5, 12};
// The README's picture catches the next figure on its way down, this far from the top.
constexpr int PictureFigureRow = 3;
constexpr int PictureTimeoutMs = 5000;

const QString ExitBoxTitle = QStringLiteral("^Confirm$");
const QString HelpTitle = QStringLiteral("^Help$");
// A point on the help dialog's link text.
constexpr int LinkX = 84;
constexpr int LinkY = 150;
// Where the stand-in browser writes the address it was given and the environment it got.
constexpr const char* BrowserLogVariable = "ZELVOR_BROWSER_LOG";

// The help link opens its address with xdg-open; this one stands in for it, first on the path,
// so that the game starts it instead of a browser.
class StandInBrowser {
public:
    StandInBrowser() {
        const QString log = directory_.filePath(QStringLiteral("browser.log"));
        QFile script(directory_.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly)) return;
        script.write(
            "#!/bin/sh\n{ echo \"address $1\"; env; } > \"$ZELVOR_BROWSER_LOG.part\"\n"
            "mv \"$ZELVOR_BROWSER_LOG.part\" \"$ZELVOR_BROWSER_LOG\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(BrowserLogVariable, log.toLocal8Bit());
        qputenv("PATH", directory_.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    }

private:
    QTemporaryDir directory_;
};

struct Seen {
    QImage image;
    SeenCells glass;
    SeenCells preview;
};

std::string Describe(const Seen& seen) {
    return "window " + std::to_string(seen.image.width()) + "x" +
           std::to_string(seen.image.height()) + ", glass seen:\n" + seen.glass.text() +
           "preview seen:\n" + seen.preview.text();
}

::testing::AssertionResult SameFigure(const SeenFigure& seen, const SeenFigure& expected) {
    if (seen.cells.size() == CellsPerFigure && seen.pattern() == expected.pattern() &&
        seen.colour == expected.colour)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "saw " << seen.cells.size() << " cells shaped " << seen.pattern() << " in colour "
           << seen.colour << ", expected " << expected.pattern() << " in colour "
           << expected.colour;
}

// Landed cells that now show something else.
int CellsChanged(const SeenCells& before, const SeenCells& now) {
    int changed = 0;
    for (int row = 0; row < before.rows(); ++row)
        for (int col = 0; col < before.cols(); ++col)
            if (before.at(row, col) != EmptyCode && now.at(row, col) != before.at(row, col))
                ++changed;
    return changed;
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(game_.Start(QStringLiteral(ZELVOR_PROGRAM))); }

    Seen Look() const {
        const QImage image = game_.Grab();
        return {image, ReadGlass(image), ReadPreview(image)};
    }

    // Looks until done holds or time runs out; returns the last look.
    Seen LookUntil(const std::function<bool(const Seen&)>& done, int timeoutMs) const {
        QElapsedTimer clock;
        clock.start();
        Seen seen = Look();
        while (!done(seen) && !clock.hasExpired(timeoutMs)) {
            QThread::msleep(PollMs);
            seen = Look();
        }
        if (!done(seen)) return seen;
        QThread::msleep(SettleMs);
        return Look();
    }

    // The window once it has painted itself: every glass cell empty, a figure in the preview.
    Seen LookAtStartUp() const {
        return LookUntil(
            [](const Seen& seen) {
                return seen.glass.count(EmptyCode) == GlassCells &&
                       FigureInPreview(seen.preview).cells.size() == CellsPerFigure;
            },
            ShowTimeoutMs);
    }

    // The figure in play: whatever the glass shows beyond the landed cells.
    SeenFigure Falling(const Seen& seen) const { return CellsAddedTo(landed_, seen.glass); }

    Seen LookUntilFalling(const std::function<bool(const SeenFigure&)>& done, int timeoutMs) const {
        return LookUntil([&](const Seen& seen) { return done(Falling(seen)); }, timeoutMs);
    }

    Seen LookForNextFigure() const {
        return LookUntilFalling([](const SeenFigure& figure) { return !figure.cells.empty(); },
                                ArrivalTimeoutMs);
    }

    void WaitForExitBoxToClose() {
        QElapsedTimer clock;
        clock.start();
        while (game_.IsShown(ExitBoxTitle) && !clock.hasExpired(ShowTimeoutMs))
            QThread::msleep(PollMs);
    }

    GameWindow game_;
    SeenCells landed_{GlassRows, GlassCols};
};

TEST_F(RealWindow, OpensWithAnEmptyGlassAndAFigureInThePreview) {
    const Seen seen = LookAtStartUp();
    ASSERT_EQ(seen.image.size(), ClientSize) << Describe(seen);
    EXPECT_EQ(seen.glass.count(EmptyCode), GlassCells) << Describe(seen);
    const SeenFigure next = FigureInPreview(seen.preview);
    EXPECT_EQ(next.cells.size(), CellsPerFigure) << Describe(seen);
    EXPECT_NE(next.colour, Unreadable) << Describe(seen);
    EXPECT_EQ(seen.preview.count(Unreadable), 0) << Describe(seen);
}

TEST_F(RealWindow, FirstFigureComesAsPreviewedMovesLeftAndDropsToTheFloor) {
    const Seen startUp = LookAtStartUp();
    ASSERT_EQ(startUp.glass.count(EmptyCode), GlassCells) << Describe(startUp);
    const SeenFigure previewed = FigureInPreview(startUp.preview);

    game_.Press({QStringLiteral("s")});
    const Seen arrived = LookForNextFigure();
    const SeenFigure entering = Falling(arrived);
    ASSERT_TRUE(SameFigure(entering, previewed)) << Describe(arrived);
    EXPECT_EQ(entering.bounds().top(), 0) << Describe(arrived);
    EXPECT_EQ(entering.bounds().left(), EntryCol) << Describe(arrived);

    game_.Press({QStringLiteral("Left")});
    const Seen moved = LookUntilFalling(
        [](const SeenFigure& figure) { return figure.bounds().left() != EntryCol; }, KeyTimeoutMs);
    const SeenFigure left = Falling(moved);
    ASSERT_TRUE(SameFigure(left, previewed)) << Describe(moved);
    EXPECT_EQ(left.bounds().left(), EntryCol - 1) << Describe(moved);
    EXPECT_LE(left.bounds().top(), entering.bounds().top() + GravityRowsTolerated)
        << Describe(moved);

    game_.Press({QStringLiteral("space")});
    const Seen dropped = LookUntilFalling(
        [](const SeenFigure& figure) { return figure.bounds().bottom() == FloorRow; },
        KeyTimeoutMs);
    const SeenFigure down = Falling(dropped);
    ASSERT_TRUE(SameFigure(down, previewed)) << Describe(dropped);
    EXPECT_EQ(down.bounds().bottom(), FloorRow) << Describe(dropped);
    EXPECT_EQ(down.bounds().left(), EntryCol - 1) << Describe(dropped);
}

TEST_F(RealWindow, DroppedFiguresStackWhereTheyWereSent) {
    const Seen startUp = LookAtStartUp();
    ASSERT_EQ(startUp.glass.count(EmptyCode), GlassCells) << Describe(startUp);
    SeenFigure previewed = FigureInPreview(startUp.preview);

    game_.Press({QStringLiteral("s")});
    for (const int target : StackColumns) {
        SCOPED_TRACE("figure sent to column " + std::to_string(target));
        const Seen arrived = LookForNextFigure();
        ASSERT_TRUE(SameFigure(Falling(arrived), previewed)) << Describe(arrived);
        ASSERT_EQ(Falling(arrived).bounds().top(), 0) << Describe(arrived);
        ASSERT_EQ(Falling(arrived).bounds().left(), EntryCol) << Describe(arrived);

        const int steps = target - EntryCol;
        if (steps != 0)
            game_.Press(QStringList(std::abs(steps),
                                    steps < 0 ? QStringLiteral("Left") : QStringLiteral("Right")));
        const Seen moved = LookUntilFalling(
            [&](const SeenFigure& figure) { return figure.bounds().left() == target; },
            KeyTimeoutMs);
        ASSERT_EQ(Falling(moved).bounds().left(), target) << Describe(moved);

        game_.Press({QStringLiteral("space")});
        const Seen dropped = LookUntil(
            [&](const Seen& seen) {
                const SeenFigure figure = Falling(seen);
                return figure.cells.size() == CellsPerFigure && figure.restsIn(seen.glass);
            },
            KeyTimeoutMs);
        const SeenFigure down = Falling(dropped);
        ASSERT_TRUE(SameFigure(down, previewed)) << Describe(dropped);
        EXPECT_EQ(down.bounds().left(), target) << Describe(dropped);
        EXPECT_TRUE(down.restsIn(dropped.glass)) << Describe(dropped);
        EXPECT_EQ(CellsChanged(landed_, dropped.glass), 0) << Describe(dropped);

        previewed = FigureInPreview(dropped.preview);
        landed_ = dropped.glass;
    }

    const Seen picture = LookUntilFalling(
        [](const SeenFigure& figure) {
            return !figure.cells.empty() && figure.bounds().top() >= PictureFigureRow;
        },
        PictureTimeoutMs);
    EXPECT_TRUE(SameFigure(Falling(picture), previewed)) << Describe(picture);
    EXPECT_EQ(picture.glass.count(Unreadable), 0) << Describe(picture);
    const QString path = QStringLiteral(ZELVOR_SCREENSHOT);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    EXPECT_TRUE(picture.image.save(path, "PNG")) << "could not write " << path.toStdString();
}

TEST_F(RealWindow, CloseEndsTheProgramOnlyWhenAnsweredYes) {
    ASSERT_EQ(LookAtStartUp().glass.count(EmptyCode), GlassCells);

    game_.Press({QStringLiteral("c")});
    QString box = game_.WaitForWindow(ExitBoxTitle, ShowTimeoutMs);
    ASSERT_FALSE(box.isEmpty()) << "no box titled \"Confirm\" showed after c";
    game_.Focus(box);
    game_.Press({QStringLiteral("Escape")});
    WaitForExitBoxToClose();
    EXPECT_FALSE(game_.IsShown(ExitBoxTitle)) << "the box stayed open after Escape (No)";
    EXPECT_FALSE(game_.WaitForExit(StillRunningMs))
        << "the program ended though the answer was No, exit code " << game_.process().exitCode();

    game_.FocusMain();
    game_.Press({QStringLiteral("c")});
    box = game_.WaitForWindow(ExitBoxTitle, ShowTimeoutMs);
    ASSERT_FALSE(box.isEmpty()) << "no box titled \"Confirm\" showed after the second c";
    game_.Focus(box);
    game_.Press({QStringLiteral("Return")});
    ASSERT_TRUE(game_.WaitForExit(ExitTimeoutMs))
        << "the program still runs " << ExitTimeoutMs << " ms after Return (Yes)";
    EXPECT_EQ(game_.process().exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(game_.process().exitCode(), 0);
}

// The game chooses its own X transport; the programs it starts must not inherit that choice.
TEST_F(RealWindow, HelpLinkStartsTheBrowserWithoutTheGamesXSettings) {
    ASSERT_EQ(LookAtStartUp().glass.count(EmptyCode), GlassCells);
    game_.Press({QStringLiteral("h")});
    const QString help = game_.WaitForWindow(HelpTitle, ShowTimeoutMs);
    ASSERT_FALSE(help.isEmpty()) << "no window titled \"Help\" showed after h";
    game_.Click(help, LinkX, LinkY);

    QFile log(QString::fromLocal8Bit(qgetenv(BrowserLogVariable)));
    QElapsedTimer clock;
    clock.start();
    while (!log.exists() && !clock.hasExpired(ShowTimeoutMs))
        QThread::msleep(PollMs);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "the link started no browser";
    const QByteArray seen = log.readAll();
    EXPECT_TRUE(seen.startsWith("address https://")) << seen.left(200).toStdString();
    EXPECT_FALSE(seen.contains("\nQT_XCB_NO_MITSHM=")) << "the browser inherited the game's choice";
}

}  // namespace
}  // namespace zelvor::testing

int main(int argc, char** argv) {
    // Grabbing another program's window takes the X11 platform.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The game makes its own transport choice; none comes from here.
    qunsetenv("QT_XCB_NO_MITSHM");
    const zelvor::testing::StandInBrowser browser;
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
