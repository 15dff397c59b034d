// The X server's keyboard, mouse and window list, reached through xdotool with every run bounded.
#pragma once

#include <QString>
#include <QStringList>

namespace zelvor::harness {

// How long one run may take unless told otherwise.
inline constexpr int XdotoolTimeoutMs = 5000;

struct ToolRun {
    // -1 when the tool did not finish in time or crashed.
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun RunXdotool(const QStringList& arguments, int timeoutMs = XdotoolTimeoutMs);

// The arguments that search for shown windows whose title matches the pattern; with waitForOne,
// xdotool waits until one shows.
QStringList SearchShown(const QString& titlePattern, bool waitForOne = false);

// The id of the shown window whose title matches the pattern, waiting for it; empty if none.
QString WaitForWindow(const QString& titlePattern, int timeoutMs);
// The id of a shown window whose title matches the pattern now; empty if none.
QString ShownWindow(const QString& titlePattern);
// The titles of the shown windows that match the pattern, in one look.
QStringList ShownTitles(const QString& titlePattern);

// Gives the window the keyboard, then presses and releases each key in turn, delayMs apart.
bool PressKeys(const QString& window, const QStringList& keys, int delayMs);
// Holds a key down, so that the X server repeats it, until KeyUp.
bool KeyDown(const QString& window, const QString& key);
bool KeyUp(const QString& key);
// A left click at a point of the window, the pointer then left where it was sent.
bool Click(const QString& window, int x, int y);

}  // namespace zelvor::harness
