// Runs xdotool as a child process; its --sync waits without end, so each run has a time limit.
#include "tests/soak/Xdotool.h"

#include <QProcess>

namespace zelvor::soak {

namespace {

// Each call here starts one xdotool process, waits for it and turns its result into a window id, a
// list of titles or a bool. All of them go through RunXdotool, which bounds the wait and hands
// back an unfilled ToolRun when the tool does not finish in time. Lookups read the printed output,
// while the input calls look at the exit code alone.
constexpr int ToolTimeoutMs = 5000;
constexpr int KillTimeoutMs = 3000;

// The word search stays first, because WaitForWindow puts its option at index 1, right behind it.
QStringList Search(const QString& titlePattern) {
    return {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
            titlePattern};
}

// Several windows may match, and the first one listed is taken. With no output, value(0) of the
// empty list gives an empty string.
QString FirstLine(const ToolRun& run) {
    if (run.exitCode != 0) return {};
    return run.output.split('\n', Qt::SkipEmptyParts).value(0);
}

}  // namespace

ToolRun RunXdotool(const QStringList& arguments, int timeoutMs) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ToolRun run;
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        // kill() returns at once, so a second, bounded wait lets the child end before its QProcess
        // is destroyed.
        tool.waitForFinished(KillTimeoutMs);
        return run;
    }
    // The exit code means nothing after a crash, so the run then keeps its initial one.
    if (tool.exitStatus() == QProcess::NormalExit) run.exitCode = tool.exitCode();
    run.output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return run;
}

QString WaitForWindow(const QString& titlePattern, int timeoutMs) {
    QStringList arguments = Search(titlePattern);
    arguments.insert(1, QStringLiteral("--sync"));
    return FirstLine(RunXdotool(arguments, timeoutMs));
}

QString ShownWindow(const QString& titlePattern) {
    return FirstLine(RunXdotool(Search(titlePattern), ToolTimeoutMs));
}

// %@ stands for all windows the search found, so one run prints their names line by line.
QStringList ShownTitles(const QString& titlePattern) {
    const ToolRun run =
        RunXdotool(Search(titlePattern) << QStringLiteral("getwindowname") << QStringLiteral("%@"),
                   ToolTimeoutMs);
    return run.exitCode == 0 ? run.output.split('\n', Qt::SkipEmptyParts) : QStringList{};
}

// The key command names no window and types into whatever has the focus, so the same run focuses
// the window first.
bool PressKeys(const QString& window, const QStringList& keys, int delayMs) {
    return RunXdotool(QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                                  QStringLiteral("key"), QStringLiteral("--delay"),
                                  QString::number(delayMs)} +
                          keys,
                      ToolTimeoutMs)
               .exitCode == 0;
}

// The key stays down after this process has ended, until KeyUp releases it.
bool KeyDown(const QString& window, const QString& key) {
    return RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                       QStringLiteral("keydown"), key},
                      ToolTimeoutMs)
               .exitCode == 0;
}

bool KeyUp(const QString& key) {
    return RunXdotool({QStringLiteral("keyup"), key}, ToolTimeoutMs).exitCode == 0;
}

bool Click(const QString& window, int x, int y) {
    return RunXdotool(
               {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
               ToolTimeoutMs)
               .exitCode == 0;
}

}  // namespace zelvor::soak
