// The built game as a Wayland client of weston, seen and typed at through weston's output window
// on the X server.
#pragma once

#include <QRect>
#include <QString>

#include "tests/real_window/GameWindow.h"
#include "tests/wayland/WestonTitles.h"

namespace zelvor::testing {

class WestonGameWindow final : public GameWindow {
public:
    // Weston's output window on the X server, and the log of its clients' requests.
    WestonGameWindow(const QString& outputWindow, const QString& log);

    void Start(const QString& program, const QStringList& arguments = {}) override;
    // Weston's X11 back end does not follow the pointer the X test extension moves.
    void Click(const QString& windowId, int x, int y) override;
    QImage Grab() const override;
    QString WaitForWindow(const QString& titlePattern, int timeoutMs) override;
    bool IsShown(const QString& titlePattern) override;
    // Weston gives each window the keyboard as it shows, and the last one back as it goes; the
    // X server's keyboard goes to weston, and the window is waited for until it has weston's.
    void Focus(const QString& windowId) override;
    // A Wayland client cannot place its windows: the compositor does.
    void Move(const QString& windowId, int x, int y) override;

private:
    const QString output_;
    WestonTitles titles_;
    QString main_;
    QRect client_;
};

}  // namespace zelvor::testing
