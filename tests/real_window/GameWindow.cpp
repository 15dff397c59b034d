// Running the program and xdotool, and grabbing the window from the X server.
#include "tests/real_window/GameWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace zelvor::testing {

namespace {

constexpr int StartTimeoutMs = 10000;
constexpr int ToolTimeoutMs = 5000;
constexpr int KillTimeoutMs = 3000;
constexpr int ToolDidNotFinish = -1;
constexpr int WindowNotFound = 1;

struct ToolRun {
    int exitCode = ToolDidNotFinish;
    QString output;
};

// xdotool's --sync waits without end, so every run is bounded here.
ToolRun RunXdotool(const QStringList& arguments, int timeoutMs = ToolTimeoutMs) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ToolRun run;
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(KillTimeoutMs);
        return run;
    }
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : ToolDidNotFinish;
    run.output = QString::fromLocal8Bit(tool.readAllStandardOutput() + tool.readAllStandardError())
                     .trimmed();
    return run;
}

QStringList SearchShown(const QString& titlePattern, bool waitForOne) {
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    if (waitForOne) arguments << QStringLiteral("--sync");
    return arguments << QStringLiteral("--name") << titlePattern;
}

}  // namespace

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
    const ToolRun run = RunXdotool(QStringList{QStringLiteral("key")} + keys);
    EXPECT_EQ(run.exitCode, 0) << "xdotool key " << keys.join(' ').toStdString() << ": "
                               << run.output.toStdString();
}

QImage GameWindow::Grab() const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(static_cast<WId>(mainWindow_.toULongLong()))
        .toImage();
}

QString GameWindow::WaitForWindow(const QString& titlePattern, int timeoutMs) {
    const ToolRun run = RunXdotool(SearchShown(titlePattern, true), timeoutMs);
    if (run.exitCode != 0) return {};
    const QStringList ids = run.output.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(ids.size(), 1) << "windows titled " << titlePattern.toStdString() << ": "
                             << run.output.toStdString();
    return ids.value(0);
}

bool GameWindow::IsShown(const QString& titlePattern) {
    const ToolRun run = RunXdotool(SearchShown(titlePattern, false));
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == WindowNotFound)
        << "xdotool search: " << run.output.toStdString();
    return run.exitCode == 0;
}

void GameWindow::Focus(const QString& windowId) {
    const ToolRun run =
        RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId});
    EXPECT_EQ(run.exitCode, 0) << "xdotool windowfocus " << windowId.toStdString() << ": "
                               << run.output.toStdString();
}

void GameWindow::Move(const QString& windowId, int x, int y) {
    const ToolRun run = RunXdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"),
                                    windowId, QString::number(x), QString::number(y)});
    EXPECT_EQ(run.exitCode, 0) << "xdotool windowmove " << windowId.toStdString() << ": "
                               << run.output.toStdString();
}

bool GameWindow::WaitForExit(int timeoutMs) {
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
}

}  // namespace zelvor::testing
