// A test that plays a built game in a real window: starting it, looking at it until something
// shows, and telling the falling figure from the landed cells.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "tests/real_window/GameWindow.h"
#include "tests/real_window/SeenFigure.h"
#include "tests/real_window/WindowPicture.h"

namespace zelvor::testing {

inline constexpr int PollMs = 10;
// What a key did is judged a moment after the screen first changes, so that a second,
// unwanted step would show as well.
inline constexpr int SettleMs = 60;
inline constexpr int ShowTimeoutMs = 3000;
inline constexpr int KeyTimeoutMs = 1000;
// Landing takes one tick and the next figure comes a tick later; a tick lasts at most 610 ms.
inline constexpr int ArrivalTimeoutMs = 2500;
inline constexpr int ExitTimeoutMs = 5000;
// Long enough for a wrongly quitting program to be gone.
inline constexpr int StillRunningMs = 500;

// Several ticks at level 1, whose tick is at most 610 ms.
inline constexpr int StillMs = 1500;
// Time for a key that stops the game to reach it on a loaded machine, and for a tick it no
// longer stopped to show.
inline constexpr int StopTakesEffectMs = 400;
// A glass filled in the entry columns, two rows a figure and a few ticks each.
inline constexpr int GameOverTimeoutMs = 90000;
inline constexpr int DropIntervalMs = 150;

inline constexpr int GlassCells = GlassRows * GlassCols;
inline constexpr std::size_t CellsPerFigure = 4;
inline constexpr int EntryCol = 5;
inline constexpr int FloorRow = GlassRows - 1;
inline constexpr int GravityRowsTolerated = 2;

struct Seen {
    QImage image;
    SeenCells glass;
    SeenCells preview;
};

std::string Describe(const Seen& seen);

::testing::AssertionResult SameFigure(const SeenFigure& seen, const SeenFigure& expected);

// The window as it first shows: its client size, every glass cell empty, a readable figure in
// the preview.
void ExpectOpenedEmpty(const Seen& seen);

class RealWindowFixture : public ::testing::Test {
protected:
    void StartGame(const QString& program, const QStringList& arguments = {}) {
        ASSERT_NO_FATAL_FAILURE(game_.Start(program, arguments));
    }

    Seen Look() const;
    // Looks until done holds or time runs out; returns the last look.
    Seen LookUntil(const std::function<bool(const Seen&)>& done, int timeoutMs) const;
    // The window once it has painted itself: every glass cell empty, a figure in the preview.
    Seen LookAtStartUp() const;

    // The figure in play: whatever the glass shows beyond the landed cells.
    SeenFigure Falling(const Seen& seen) const { return CellsAddedTo(landed_, seen.glass); }
    Seen LookUntilFalling(const std::function<bool(const SeenFigure&)>& done, int timeoutMs) const;
    Seen LookForNextFigure() const;

    // The figure stays where it is for several ticks; returns the last look.
    Seen ExpectStandingStill() const;
    // The figure falls below where it stood.
    void ExpectFallingAgain(const Seen& stood) const;
    // Starts the game and waits for its first figure, as the preview showed it.
    Seen StartAndWaitForFirstFigure();
    // Every figure dropped where it enters fills the glass: the game-over box shows over the
    // full glass, and its OK, by Return, leaves an empty glass with a figure in the preview.
    void PlayUntilGameOverAndAnswerOk();

    // True once no window with the title shows, within ShowTimeoutMs.
    bool WaitForWindowToClose(const QString& titlePattern);

    // The window with the title once it shows, given the keyboard; empty if none shows.
    // A program that centres its boxes on the screen, as its main window is, has them moved
    // to the screen's corner first, so that the main window can still be read.
    QString TakeWindow(const QString& titlePattern, bool moveAside);

    // Close, by its letter, asks "Exit programm?": answered No with the key given, the program
    // goes on; answered Yes with Return, it ends with status 0.
    void CloseAnsweringNoThenYes(const QString& noKey, bool moveBoxAside);

    const std::unique_ptr<GameWindow> window_ = MakeGameWindow();
    GameWindow& game_ = *window_;
    SeenCells landed_{GlassRows, GlassCols};
};

}  // namespace zelvor::testing
