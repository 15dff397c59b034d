// A Wayland window's title is its xdg_toplevel's set_title request; the window is gone with the
// object's destroy request, which Qt makes whenever it hides a window. The keyboard's enter and
// leave events name a wl_surface, which the xdg_surface made of it ties to its top level.
#include "tests/wayland/WestonWindows.h"

namespace zelvor::testing {

namespace {

// As weston's "proto" log scope writes requests and events:
// [time][proto] client 0x55d0c1f0 rq xdg_toplevel@27.set_title("Confirm")
// [time][proto] client 0x55d0c1f0 rq xdg_wm_base@16.get_xdg_surface(new id xdg_surface@26, wl_surface@23)
// [time][proto] client 0x55d0c1f0 rq xdg_surface@26.get_toplevel(new id xdg_toplevel@27)
// [time][proto] client 0x55d0c1f0 ev wl_keyboard@7.enter(9, wl_surface@23, array)
// [time][proto] client 0x55d0c1f0 ev wl_keyboard@7.leave(8, wl_surface@14)
const QRegularExpression Line(QStringLiteral(R"re(client (0x[0-9a-f]+) (?:rq|ev) (.*)$)re"));
const QRegularExpression Title(
    QStringLiteral(R"re(^xdg_toplevel@(\d+)\.(?:set_title\("(.*)"\)|(destroy)\(\))$)re"));
const QRegularExpression XdgSurface(
    QStringLiteral(R"re(^xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))re"));
const QRegularExpression TopLevel(
    QStringLiteral(R"re(^xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\))re"));
const QRegularExpression Keyboard(
    QStringLiteral(R"re(^wl_keyboard@\d+\.(enter|leave)\(\d+, wl_surface@(\d+))re"));

}  // namespace

void WestonWindows::startHere() {
    readOn();
    open_.clear();
}

QString WestonWindows::find(const QRegularExpression& pattern) {
    readOn();
    for (const auto& [window, title] : open_)
        if (pattern.match(title).hasMatch()) return window;
    return {};
}

bool WestonWindows::hasKeyboard(const QString& window) {
    readOn();
    return !window.isEmpty() && keyboard_ == window;
}

void WestonWindows::readOn() {
    if (!log_.isOpen() && !log_.open(QIODevice::ReadOnly)) return;
    log_.seek(readTo_);
    QByteArray text = unfinishedLine_ + log_.readAll();
    readTo_ = log_.pos();
    const qsizetype lastEnd = text.lastIndexOf('\n');
    unfinishedLine_ = text.mid(lastEnd + 1);
    text.truncate(lastEnd + 1);
    for (const QByteArray& line : text.split('\n'))
        if (line.contains("xdg_") || line.contains("wl_keyboard@")) read(QString::fromUtf8(line));
}

void WestonWindows::read(const QString& line) {
    const QRegularExpressionMatch said = Line.match(line);
    if (!said.hasMatch()) return;
    const QString client = said.captured(1) + u'/';
    const QString message = said.captured(2);
    if (const auto title = Title.match(message); title.hasMatch()) {
        const QString window = client + title.captured(1);
        if (title.captured(3).isEmpty())
            open_[window] = title.captured(2);
        else
            open_.erase(window);
    } else if (const auto made = XdgSurface.match(message); made.hasMatch()) {
        surfaceOfXdgSurface_[client + made.captured(1)] = client + made.captured(2);
    } else if (const auto top = TopLevel.match(message); top.hasMatch()) {
        windowOfSurface_[surfaceOfXdgSurface_[client + top.captured(1)]] =
            client + top.captured(2);
    } else if (const auto keys = Keyboard.match(message); keys.hasMatch()) {
        const QString window = windowOfSurface_[client + keys.captured(2)];
        if (keys.captured(1) == u"enter")
            keyboard_ = window;
        else if (keyboard_ == window)
            keyboard_.clear();
    }
}

}  // namespace zelvor::testing
