// Runs xdotool as a child process; its --sync waits without end, so each run has a time limit.
#include "harness/Xdotool.h"

#include <QProcess>

namespace zelvor::harness {

namespace {

// How long a killed run may take to end, so that the QProcess is not destroyed while its child
// still runs.
constexpr int KillTimeoutMs = 3000;

// A search may print several ids, one per line; the first is taken, and no line at all gives an
// empty string.
QString FirstLine(const ToolRun& run) {
    if (run.exitCode != 0) return {};
    return run.output.split('\n', Qt::SkipEmptyParts).value(0);
}

}  // namespace

ToolRun RunXdotool(const QStringList& arguments, int timeoutMs) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ToolRun run;
    // This is also false when xdotool could not be started. Either way the caller gets the
    // untouched run: exit code -1 and no texts.
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(KillTimeoutMs);
        return run;
    }
    // After a crash the exit code means nothing, so -1 stays.
    if (tool.exitStatus() == QProcess::NormalExit) run.exitCode = tool.exitCode();
    run.output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    run.errors = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
    return run;
}

// The pattern comes last, so a caller can append a further xdotool command that works on the
// windows found, as ShownTitles does.
QStringList SearchShown(const QString& titlePattern, bool waitForOne) {
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    if (waitForOne) arguments << QStringLiteral("--sync");
    return arguments << QStringLiteral("--name") << titlePattern;
}

QString WaitForWindow(const QString& titlePattern, int timeoutMs) {
    return FirstLine(RunXdotool(SearchShown(titlePattern, true), timeoutMs));
}

QString ShownWindow(const QString& titlePattern) {
    return FirstLine(RunXdotool(SearchShown(titlePattern)));
}

QStringList ShownTitles(const QString& titlePattern) {
    // %@ stands for all the windows the search found, so one process both finds and names them.
    const ToolRun run = RunXdotool(SearchShown(titlePattern)
                                   << QStringLiteral("getwindowname") << QStringLiteral("%@"));
    return run.exitCode == 0 ? run.output.split('\n', Qt::SkipEmptyParts) : QStringList{};
}

// The whole sequence shares the default limit of 5000 ms: 100 keys at a delay of 60 would need
// about 6 seconds, and the run would be killed partway and return false.
bool PressKeys(const QString& window, const QStringList& keys, int delayMs) {
    return RunXdotool(QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                                  QStringLiteral("key"), QStringLiteral("--delay"),
                                  QString::number(delayMs)} +
                      keys)
               .exitCode == 0;
}

// The key stays down after xdotool has exited, so each call needs a KeyUp with the same key.
bool KeyDown(const QString& window, const QString& key) {
    return RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                       QStringLiteral("keydown"), key})
               .exitCode == 0;
}

// No window is named, since the X server keeps one keyboard state for all of them.
bool KeyUp(const QString& key) {
    return RunXdotool({QStringLiteral("keyup"), key}).exitCode == 0;
}

// The point is relative to the window, but the click goes to whatever lies under the pointer, so
// the window must not be covered there.
bool Click(const QString& window, int x, int y) {
    return RunXdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                       QString::number(x), QString::number(y), QStringLiteral("click"),
                       QStringLiteral("1")})
               .exitCode == 0;
}

}  // namespace zelvor::harness
