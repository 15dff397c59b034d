// Running the program, driving it through xdotool and grabbing the window from the X server.
#include "tests/real_window/GameWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "harness/Xdotool.h"
#include "tests/wayland/WestonGameWindow.h"

namespace zelvor::testing {

namespace {

constexpr int StartTimeoutMs = 10000;
constexpr int KillTimeoutMs = 3000;
constexpr int WindowNotFound = 1;

std::string Said(const harness::ToolRun& run) {
    return (run.output + QLatin1Char(' ') + run.errors).trimmed().toStdString();
}

}  // namespace

std::unique_ptr<GameWindow> MakeGameWindow() {
    const QString output = qEnvironmentVariable("ZELVOR_WESTON_WINDOW");
    if (output.isEmpty()) return std::make_unique<GameWindow>();
    return std::make_unique<WestonGameWindow>(output, qEnvironmentVariable("ZELVOR_WESTON_LOG"));
}

GameWindow::~GameWindow() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(KillTimeoutMs);
}

void GameWindow::Start(const QString& program, const QStringList& arguments) {
    // The program's warnings (fonts, pictures) belong in the test's log.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program, arguments);
    ASSERT_TRUE(process_.waitForStarted(StartTimeoutMs))
        << program.toStdString() << " did not start: " << process_.errorString().toStdString();
    mainWindow_ = WaitForWindow(QStringLiteral("^Zelvor 2\\.0$"), StartTimeoutMs);
    ASSERT_FALSE(mainWindow_.isEmpty()) << "no window titled \"Zelvor 2.0\" showed";
    FocusMain();
}

void GameWindow::Press(const QStringList& keys) {
    const harness::ToolRun run = harness::RunXdotool(QStringList{QStringLiteral("key")} + keys);
    EXPECT_EQ(run.exitCode, 0) << "xdotool key " << keys.join(' ').toStdString() << ": "
                               << Said(run);
}

void GameWindow::Click(const QString& windowId, int x, int y) {
    EXPECT_TRUE(harness::Click(windowId, x, y)) << "xdotool could not click at " << x << ", " << y;
}

QImage GameWindow::Grab() const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(static_cast<WId>(mainWindow_.toULongLong()))
        .toImage();
}

QString GameWindow::WaitForWindow(const QString& titlePattern, int timeoutMs) {
    const harness::ToolRun run =
        harness::RunXdotool(harness::SearchShown(titlePattern, true), timeoutMs);
    if (run.exitCode != 0) return {};
    const QStringList ids = run.output.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(ids.size(), 1) << "windows titled " << titlePattern.toStdString() << ": "
                             << Said(run);
    return ids.value(0);
}

bool GameWindow::IsShown(const QString& titlePattern) {
    const harness::ToolRun run = harness::RunXdotool(harness::SearchShown(titlePattern));
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == WindowNotFound)
        << "xdotool search: " << Said(run);
    return run.exitCode == 0;
}

void GameWindow::Focus(const QString& windowId) {
    const harness::ToolRun run =
        harness::RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
    EXPECT_EQ(run.exitCode, 0) << "xdotool windowfocus " << windowId.toStdString() << ": "
                               << Said(run);
}

void GameWindow::Move(const QString& windowId, int x, int y) {
    const harness::ToolRun run =
        harness::RunXdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), windowId,
                             QString::number(x), QString::number(y)});
    EXPECT_EQ(run.exitCode, 0) << "xdotool windowmove " << windowId.toStdString() << ": "
                               << Said(run);
}

bool GameWindow::WaitForExit(int timeoutMs) {
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
}

}  // namespace zelvor::testing
