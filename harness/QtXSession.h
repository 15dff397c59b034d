// The X driver for Qt code: XSession with Qt's strings, and windows by the decimal ids that
// QScreen::grabWindow reads. Xlib's macros clash with Qt's names, so only QtXSession.cpp
// includes XSession.h.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace zelvor::harness {

class XSession;

class QtXSession {
public:
    QtXSession();
    ~QtXSession();
    QtXSession(const QtXSession&) = delete;
    QtXSession& operator=(const QtXSession&) = delete;

    bool ready() const;
    XSession& session() { return *x_; }

    // The shown windows whose title matches, once one shows; none if none shows in time.
    QStringList waitForShown(const QString& titlePattern, int timeoutMs);
    QStringList shown(const QString& titlePattern);
    QStringList shownTitles(const QString& titlePattern);

    bool focus(const QString& window);
    bool place(const QString& window, int x, int y);
    // XSession's pace of typing.
    static const int KeyDelayMs;

    // Presses and releases each key in turn, delayMs apart; false at the first unknown key.
    bool press(const QStringList& keys, int delayMs = KeyDelayMs);
    bool hold(const QString& key, bool down);
    bool click(const QString& window, int x, int y);

private:
    std::unique_ptr<XSession> x_;
};

}  // namespace zelvor::harness
