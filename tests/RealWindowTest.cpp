// Plays the built game in a real X window with real key presses and checks what the screen shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <cstdlib>
#include <string>

#include "tests/real_window/RealWindowFixture.h"

namespace zelvor::testing {
namespace {

// Column 4 is never reached, so no row fills up and every dropped figure stays in view.
constexpr std::array<int, 6> StackColumns{0, 15, 5, 10, 5, 12};
// The README's picture catches the next figure on its way down, this far from the top.
constexpr int PictureFigureRow = 3;
// Bounds a wait in which no key is pressed: gravity alone has to bring the figure from row 0 to
// row 3, so a row must take less than about 1.6 seconds.
constexpr int PictureTimeoutMs = 5000;

// Landed cells that now show something else.
int CellsChanged(const SeenCells& before, const SeenCells& now) {
    // Cells that were empty in the earlier look are skipped, so a figure that lands on free cells
    // adds nothing. A landed cell that has since emptied or taken another colour adds one.
    int changed = 0;
    for (int row = 0; row < before.rows(); ++row)
        for (int col = 0; col < before.cols(); ++col)
            if (before.at(row, col) != EmptyCode && now.at(row, col) != before.at(row, col))
                ++changed;
    return changed;
}

class RealWindow : public RealWindowFixture {
protected:
    // A fatal failure inside StartGame would return from that function only. The macro makes SetUp
    // return too, and gtest then skips the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame(QStringLiteral(ZELVOR_PROGRAM))); }
};

TEST_F(RealWindow, OpensWithAnEmptyGlassAndAFigureInThePreview) {
    ExpectOpenedEmpty(LookAtStartUp());
}

TEST_F(RealWindow, FirstFigureComesAsPreviewedMovesLeftTurnsAndDropsToTheFloor) {
    // The preview has to be read before the start key, because the first figure to arrive is
    // compared with it.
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
    // Gravity keeps working between the key press and the look, so the figure may have sunk a
    // little. Only the column has to match exactly.
    EXPECT_LE(left.bounds().top(), entering.bounds().top() + GravityRowsTolerated)
        << Describe(moved);

    // A square turns into itself; every other figure shows its next orientation.
    const std::string turned = TurnedPattern(left.pattern());
    game_.Press({QStringLiteral("Up")});
    const Seen turn = LookUntilFalling(
        [&](const SeenFigure& figure) { return figure.pattern() == turned; }, KeyTimeoutMs);
    EXPECT_EQ(Falling(turn).pattern(), turned) << Describe(turn);
    EXPECT_EQ(Falling(turn).colour, left.colour) << Describe(turn);
    EXPECT_EQ(Falling(turn).bounds().left(), EntryCol - 1) << Describe(turn);

    game_.Press({QStringLiteral("space")});
    // The glass was empty at the start, so nothing can stop this first figure above the floor and
    // its lowest cell must reach FloorRow.
    const Seen dropped = LookUntilFalling(
        [](const SeenFigure& figure) { return figure.bounds().bottom() == FloorRow; },
        KeyTimeoutMs);
    const SeenFigure down = Falling(dropped);
    EXPECT_EQ(down.pattern(), turned) << Describe(dropped);
    EXPECT_EQ(down.colour, previewed.colour) << Describe(dropped);
    EXPECT_EQ(down.bounds().bottom(), FloorRow) << Describe(dropped);
    EXPECT_EQ(down.bounds().left(), EntryCol - 1) << Describe(dropped);
}

TEST_F(RealWindow, PauseStopsTheFallAndPauseAgainResumesIt) {
    // A figure must already be falling, or standing still after the key would prove nothing.
    StartAndWaitForFirstFigure();
    game_.Press({QStringLiteral("p")});
    const Seen paused = ExpectStandingStill();
    game_.Press({QStringLiteral("p")});
    ExpectFallingAgain(paused);
}

TEST_F(RealWindow, HelpStopsTheFallAndEscClosesIt) {
    const QString title = QStringLiteral("^Help$");
    StartAndWaitForFirstFigure();
    game_.Press({QStringLiteral("h")});
    ASSERT_FALSE(TakeWindow(title, false).isEmpty()) << "no dialog titled \"Help\" showed after h";
    const Seen stopped = ExpectStandingStill();
    game_.Press({QStringLiteral("Escape")});
    EXPECT_TRUE(WaitForWindowToClose(title)) << "the help dialog stayed open after Esc";
    game_.FocusMain();
    ExpectFallingAgain(stopped);
}

TEST_F(RealWindow, GameOverIsToldByTheMessageBoxAndItsOkLeavesAnEmptyGlass) {
    StartAndWaitForFirstFigure();
    PlayUntilGameOverAndAnswerOk();
}

TEST_F(RealWindow, DroppedFiguresStackWhereTheyWereSent) {
    const Seen startUp = LookAtStartUp();
    ASSERT_EQ(startUp.glass.count(EmptyCode), GlassCells) << Describe(startUp);
    // Each pass hands its preview on to the next one through this variable, and the last pass
    // hands it to the picture check after the loop.
    SeenFigure previewed = FigureInPreview(startUp.preview);

    game_.Press({QStringLiteral("s")});
    for (const int target : StackColumns) {
        SCOPED_TRACE("figure sent to column " + std::to_string(target));
        const Seen arrived = LookForNextFigure();
        ASSERT_TRUE(SameFigure(Falling(arrived), previewed)) << Describe(arrived);
        ASSERT_EQ(Falling(arrived).bounds().top(), 0) << Describe(arrived);
        ASSERT_EQ(Falling(arrived).bounds().left(), EntryCol) << Describe(arrived);

        // The sign gives the direction and the size gives the number of presses: a target two
        // columns left of EntryCol gives -2, so Left is pressed twice. At zero no key is sent.
        const int steps = target - EntryCol;
        if (steps != 0)
            game_.Press(QStringList(std::abs(steps),
                                    steps < 0 ? QStringLiteral("Left") : QStringLiteral("Right")));
        const Seen moved = LookUntilFalling(
            [&](const SeenFigure& figure) { return figure.bounds().left() == target; },
            KeyTimeoutMs);
        ASSERT_EQ(Falling(moved).bounds().left(), target) << Describe(moved);

        game_.Press({QStringLiteral("space")});
        // FloorRow will not do as the sign of a landing here: column 5 is used twice, so the later
        // figure can come to rest on the earlier one. The full cell count rejects a look that
        // shows no figure or only part of one.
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
        // The comparison is with the glass as the previous figure left it, so this drop must not
        // have disturbed a landed cell.
        EXPECT_EQ(CellsChanged(landed_, dropped.glass), 0) << Describe(dropped);

        previewed = FigureInPreview(dropped.preview);
        // This has to follow the check above. Set earlier, it would compare the glass with itself
        // and find no change.
        landed_ = dropped.glass;
    }

    const Seen picture = LookUntilFalling(
        [](const SeenFigure& figure) {
            // The test for cells comes first, since a figure without cells has no top row to
            // compare.
            return !figure.cells.empty() && figure.bounds().top() >= PictureFigureRow;
        },
        PictureTimeoutMs);
    EXPECT_TRUE(SameFigure(Falling(picture), previewed)) << Describe(picture);
    EXPECT_EQ(picture.glass.count(Unreadable), 0) << Describe(picture);
    // Each platform's run has a picture of its own.
    const QString path =
        qEnvironmentVariable("ZELVOR_SCREENSHOT", QStringLiteral(ZELVOR_SCREENSHOT));
    // Saving an image does not create directories, so the path is made first; mkpath also succeeds
    // when the directory is already there.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    EXPECT_TRUE(picture.image.save(path, "PNG")) << "could not write " << path.toStdString();
}

TEST_F(RealWindow, CloseEndsTheProgramOnlyWhenAnsweredYes) {
    ASSERT_EQ(LookAtStartUp().glass.count(EmptyCode), GlassCells);
    CloseAnsweringNoThenYes(QStringLiteral("Escape"), false);
}

// The help link opens its address with xdg-open; this one stands in for it, first on the path,
// and writes the address it was given and the environment it got.
class StandInBrowser {
public:
    StandInBrowser() : log_(directory_.filePath(QStringLiteral("browser.log"))) {
        QFile script(directory_.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly)) return;
        // The output goes to a side file that is renamed when complete. The test waits for the log
        // to exist, so it cannot read a half-written one.
        script.write("#!/bin/sh\n{ echo \"address $1\"; env; } > \"$0.part\"\n");
        script.write(("mv \"$0.part\" '" + log_.toLocal8Bit() + "'\n").constData());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old path stays behind the new directory because the script itself needs env and mv
        // from it.
        qputenv("PATH", directory_.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    }

    const QString& log() const { return log_; }

private:
    // Declared before log_, whose path is built from it: members are initialised in this order.
    // Its destructor removes the script and the log.
    QTemporaryDir directory_;
    QString log_;
};

// The game makes its own choices for Qt; none comes from here.
class OwnChoices : public RealWindowFixture {
protected:
    // The constructor runs before SetUp, so both variables are gone from the environment before
    // the game starts.
    OwnChoices() {
        qunsetenv("QT_XCB_NO_MITSHM");
        qunsetenv("QT_IM_MODULE");
    }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame(QStringLiteral(ZELVOR_PROGRAM))); }
};

TEST_F(OwnChoices, LoadsNoInputMethod) {
    ASSERT_EQ(LookAtStartUp().glass.count(EmptyCode), GlassCells);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(game_.process().processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // This guards the check below, which would also pass on the map of a process that is not the
    // Qt program.
    ASSERT_TRUE(mapped.contains("libQt6Gui")) << "not the game's own map";
    EXPECT_FALSE(mapped.contains("platforminputcontexts"));
}

class HelpLink : public OwnChoices {
protected:
    // As a member it is built before SetUp runs, so the changed PATH is in place when the game
    // starts.
    const StandInBrowser browser_;
};

// The programs the game starts must not inherit its choices for Qt.
TEST_F(HelpLink, StartsTheBrowserWithoutTheGamesChoicesForQt) {
    // A point on the help dialog's link text.
    constexpr int LinkX = 84;
    constexpr int LinkY = 150;
    ASSERT_EQ(LookAtStartUp().glass.count(EmptyCode), GlassCells);
    game_.Press({QStringLiteral("h")});
    const QString help = game_.WaitForWindow(QStringLiteral("^Help$"), ShowTimeoutMs);
    ASSERT_FALSE(help.isEmpty()) << "no window titled \"Help\" showed after h";
    game_.Click(help, LinkX, LinkY);

    QFile log(browser_.log());
    QElapsedTimer clock;
    clock.start();
    // If the time runs out the loop simply ends, and the failed open below reports it.
    while (!log.exists() && !clock.hasExpired(ShowTimeoutMs))
        QThread::msleep(PollMs);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "the link started no browser";
    const QByteArray seen = log.readAll();
    EXPECT_TRUE(seen.startsWith("address https://")) << seen.left(200).toStdString();
    // The leading newline ties the match to the start of a line, so a longer name ending in the
    // same letters does not count. The address line comes first, so even the first variable has a
    // newline before it. Adding 1 drops that newline from the message.
    for (const char* choice : {"\nQT_XCB_NO_MITSHM=", "\nQT_IM_MODULE="})
        EXPECT_FALSE(seen.contains(choice)) << "the browser inherited " << choice + 1;
}

}  // namespace
}  // namespace zelvor::testing
