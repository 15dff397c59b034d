// Window ids travel as decimal text; titles and key names as UTF-8.
#include "harness/QtXSession.h"

#include "harness/XSession.h"

namespace zelvor::harness {

namespace {

Window Id(const QString& window) {
    // Text that is not a decimal number becomes 0, which is X's None.
    return window.toULong();
}

QStringList Ids(const std::vector<Window>& windows) {
    QStringList ids;
    for (const Window window : windows)
        ids << QString::number(window);
    return ids;
}

}  // namespace

// Defined here because the header only declares XSession; press() thus defaults to XSession's 12
// ms.
const int QtXSession::KeyDelayMs = static_cast<int>(XSession::KeyDelay.count());

QtXSession::QtXSession() : x_(std::make_unique<XSession>()) {}

// Defaulted here, where XSession is complete: unique_ptr cannot delete a type that is only
// declared.
QtXSession::~QtXSession() = default;

bool QtXSession::ready() const {
    return x_->ready();
}

QStringList QtXSession::waitForShown(const QString& titlePattern, int timeoutMs) {
    // The timeout becomes a fixed deadline at the moment of the call.
    return Ids(x_->waitForShown(titlePattern.toStdString(),
                                Clock::now() + std::chrono::milliseconds(timeoutMs)));
}

QStringList QtXSession::shown(const QString& titlePattern) {
    return Ids(x_->shownWindows(titlePattern.toStdString()));
}

QStringList QtXSession::shownTitles(const QString& titlePattern) {
    QStringList titles;
    for (const std::string& title : x_->shownTitles(titlePattern.toStdString()))
        titles << QString::fromStdString(title);
    return titles;
}

bool QtXSession::focus(const QString& window) {
    return x_->focus(Id(window));
}

bool QtXSession::place(const QString& window, int x, int y) {
    return x_->place(Id(window), x, y);
}

bool QtXSession::press(const QStringList& keys, int delayMs) {
    // The keys before a failing one have been typed by then: of "Left", "nosuch", "space", Left
    // reaches the program, the second gives false and space is never sent. An empty list gives
    // true.
    for (const QString& key : keys)
        if (!x_->press(key.toStdString(), std::chrono::milliseconds(delayMs))) return false;
    return true;
}

bool QtXSession::hold(const QString& key, bool down) {
    return x_->hold(key.toStdString(), down);
}

bool QtXSession::click(const QString& window, int x, int y) {
    return x_->click(Id(window), x, y);
}

}  // namespace zelvor::harness
