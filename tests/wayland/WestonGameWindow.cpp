// Starting the game on weston's Wayland socket, finding its window in weston's output, and
// telling its windows by the titles weston was given.
#include "tests/wayland/WestonGameWindow.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>
#include <QThread>
#include <optional>

#include "tests/wayland/WestonOutput.h"

namespace zelvor::testing {

namespace {

// Bounds each wait on its own, so a slow Start can take several times this long.
constexpr int StartTimeoutMs = 10000;
constexpr int PollMs = 10;

}  // namespace

WestonGameWindow::WestonGameWindow(const QString& outputWindow, const QString& log)
    : output_(outputWindow), titles_(log) {}

void WestonGameWindow::Start(const QString& program, const QStringList& arguments) {
    // Must come before the process starts: it skips what the log already holds and forgets its
    // windows, so a title left by an earlier client cannot be taken for this game's.
    titles_.startHere();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(program, arguments);
    // A failing ASSERT returns from Start alone; the caller runs on, with client_ not updated.
    ASSERT_TRUE(process_.waitForStarted(StartTimeoutMs))
        << program.toStdString() << " did not start: " << process_.errorString().toStdString();
    // main_ gets the log's name for the window, client and object joined as in 0x55d0c1f0/27,
    // which is no X window id.
    main_ = WaitForWindow(QStringLiteral("^Zelvor 2\\.0$"), StartTimeoutMs);
    ASSERT_FALSE(main_.isEmpty()) << "no window titled \"Zelvor 2.0\" opened on weston";
    // The X server sees only weston's output window, so its id stands for the main window; Focus
    // maps it back to main_.
    mainWindow_ = output_;
    FocusMain();

    QElapsedTimer clock;
    clock.start();
    std::optional<QRect> found;
    // The base class's Grab is named because the override crops to client_, which this search has
    // yet to find.
    while (!(found = FindEmptyGameWindow(GameWindow::Grab())) && !clock.hasExpired(StartTimeoutMs))
        QThread::msleep(PollMs);
    ASSERT_TRUE(found) << "weston's output shows no game window with an empty glass";
    client_ = *found;
}

void WestonGameWindow::Click(const QString&, int, int) {
    ADD_FAILURE() << "clicks do not reach a window on weston's X11 output";
}

QImage WestonGameWindow::Grab() const {
    return GameWindow::Grab().copy(client_);
}

QString WestonGameWindow::WaitForWindow(const QString& titlePattern, int timeoutMs) {
    const QRegularExpression pattern(titlePattern);
    QElapsedTimer clock;
    clock.start();
    // Looking once before the loop lets a zero timeout still find an open window; an empty result
    // means time ran out.
    QString window = titles_.find(pattern);
    while (window.isEmpty() && !clock.hasExpired(timeoutMs)) {
        QThread::msleep(PollMs);
        window = titles_.find(pattern);
    }
    return window;
}

bool WestonGameWindow::IsShown(const QString& titlePattern) {
    return !titles_.find(QRegularExpression(titlePattern)).isEmpty();
}

void WestonGameWindow::Focus(const QString& windowId) {
    GameWindow::Focus(output_);
    // Keyboard events in the log name weston's windows, so the output's id must become main_
    // before hasKeyboard can match it.
    const QString window = windowId == output_ ? main_ : windowId;
    QElapsedTimer clock;
    clock.start();
    while (!titles_.hasKeyboard(window) && !clock.hasExpired(StartTimeoutMs))
        QThread::msleep(PollMs);
    EXPECT_TRUE(titles_.hasKeyboard(window))
        << "weston did not give " << window.toStdString() << " the keyboard";
}

void WestonGameWindow::Move(const QString&, int, int) {}

}  // namespace zelvor::testing
