// Running the program, driving it through the X test extension and grabbing the window from the
// X server.
#include "tests/real_window/GameWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "tests/wayland/WestonGameWindow.h"

namespace zelvor::testing {

namespace {

constexpr int StartTimeoutMs = 10000;
constexpr int KillTimeoutMs = 3000;

}  // namespace

// An unset or empty ZELVOR_WESTON_WINDOW picks the plain X window; any other value goes to the
// Weston one as its output.
std::unique_ptr<GameWindow> MakeGameWindow() {
    const QString output = qEnvironmentVariable("ZELVOR_WESTON_WINDOW");
    if (output.isEmpty()) return std::make_unique<GameWindow>();
    return std::make_unique<WestonGameWindow>(output, qEnvironmentVariable("ZELVOR_WESTON_LOG"));
}

// Ends a program that a test left running, for instance after a failed assertion, and waits a
// limited time for it to go.
GameWindow::~GameWindow() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(KillTimeoutMs);
}

// A failed ASSERT returns from Start alone, so the caller has to check for a fatal failure before
// it uses the window.
void GameWindow::Start(const QString& program, const QStringList& arguments) {
    ASSERT_TRUE(x_.ready()) << "no X display with the damage and test extensions";
    // The program's warnings (fonts, pictures) belong in the test's log.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    // The channel mode above is read when the process starts, so it must be set before this call.
    process_.start(program, arguments);
    ASSERT_TRUE(process_.waitForStarted(StartTimeoutMs))
        << program.toStdString() << " did not start: " << process_.errorString().toStdString();
    mainWindow_ = WaitForWindow(QStringLiteral("^Zelvor 2\\.0$"), StartTimeoutMs);
    ASSERT_FALSE(mainWindow_.isEmpty()) << "no window titled \"Zelvor 2.0\" showed";
    FocusMain();
}

void GameWindow::Press(const QStringList& keys) {
    EXPECT_TRUE(x_.press(keys)) << "could not type " << keys.join(' ').toStdString();
}

void GameWindow::Click(const QString& windowId, int x, int y) {
    EXPECT_TRUE(x_.click(windowId, x, y)) << "could not click at " << x << ", " << y;
}

QImage GameWindow::Grab() const {
    // The id must be decimal text: an empty or unreadable one converts to 0, and grabWindow(0)
    // takes the whole screen.
    return QGuiApplication::primaryScreen()
        ->grabWindow(static_cast<WId>(mainWindow_.toULongLong()))
        .toImage();
}

// No match within the time gives an empty id without failing the test; several matches fail it but
// still give the first.
QString GameWindow::WaitForWindow(const QString& titlePattern, int timeoutMs) {
    const QStringList ids = x_.waitForShown(titlePattern, timeoutMs);
    if (ids.isEmpty()) return {};
    EXPECT_EQ(ids.size(), 1) << "windows titled " << titlePattern.toStdString() << ": "
                             << ids.join(' ').toStdString();
    return ids.value(0);
}

bool GameWindow::IsShown(const QString& titlePattern) {
    return !x_.shown(titlePattern).isEmpty();
}

void GameWindow::Focus(const QString& windowId) {
    EXPECT_TRUE(x_.focus(windowId))
        << "window " << windowId.toStdString() << " did not take the keyboard";
}

void GameWindow::Move(const QString& windowId, int x, int y) {
    EXPECT_TRUE(x_.place(windowId, x, y))
        << "window " << windowId.toStdString() << " did not move to " << x << ", " << y;
}

// waitForFinished returns false for a process that has already ended, so the state is checked
// first.
bool GameWindow::WaitForExit(int timeoutMs) {
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
}

}  // namespace zelvor::testing
