// The built game, started as a player starts it and driven through the X server.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

#include "harness/QtXSession.h"

namespace zelvor::testing {

// The game in a window of its own on the X server; WestonGameWindow is the game in a window of
// weston's, which shows on the X server as a window of its own.
class GameWindow {
public:
    GameWindow() = default;
    // Ends the program if a test left it running.
    virtual ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Starts the program, waits for its main window to show and gives that window the keyboard.
    // Reports failures through GoogleTest.
    virtual void Start(const QString& program, const QStringList& arguments = {});

    // Presses and releases each key in turn through the X test extension, as a keyboard would.
    void Press(const QStringList& keys);

    // Clicks the left mouse button at a point of a window's client area.
    virtual void Click(const QString& windowId, int x, int y);

    // The main window's client area as the X server shows it now.
    virtual QImage Grab() const;

    // The shown top-level window whose title matches the pattern, waiting for it to show;
    // empty when none shows in time.
    virtual QString WaitForWindow(const QString& titlePattern, int timeoutMs);
    virtual bool IsShown(const QString& titlePattern);
    // Gives the window the keyboard; under a bare X server nothing else would.
    virtual void Focus(const QString& windowId);
    void FocusMain() { Focus(mainWindow_); }
    // Puts the window's top-left corner at a point of the screen, out of another's way.
    virtual void Move(const QString& windowId, int x, int y);

    // True once the program has ended, within the time given.
    bool WaitForExit(int timeoutMs);
    const QProcess& process() const { return process_; }

protected:
    harness::QtXSession x_;
    QProcess process_;
    QString mainWindow_;
};

// Under weston when the test runs inside tests/wayland/RunUnderWeston.sh, else on the X server.
std::unique_ptr<GameWindow> MakeGameWindow();

}  // namespace zelvor::testing
