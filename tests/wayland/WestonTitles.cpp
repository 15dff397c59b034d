// A Wayland window's title is its xdg_toplevel's set_title request; the window is gone with the
// object's destroy request, which Qt makes whenever it hides a window. Its surface comes from the
// requests that made it, and the keyboard from the wl_keyboard's enter events.
#include "tests/wayland/WestonTitles.h"

namespace zelvor::testing {

namespace {

// As weston's "proto" log scope writes a request:
// [time][proto] client 0x55d0c1f0 rq xdg_toplevel@27.set_title("Confirm")
const QRegularExpression Request(QStringLiteral(
    R"re(client (0x[0-9a-f]+) rq xdg_toplevel@(\d+)\.(?:set_title\("(.*)"\)|(destroy)\(\))$)re"));
// The two requests that make a top-level window, each after its [time][proto]:
// client 0x55d0c1f0 rq xdg_wm_base@16.get_xdg_surface(new id xdg_surface@17, wl_surface@14)
// client 0x55d0c1f0 rq xdg_surface@17.get_toplevel(new id xdg_toplevel@18)
const QRegularExpression Made(QStringLiteral(
    R"re(client (0x[0-9a-f]+) rq \w+@(\d+)\.get_(?:xdg_surface|toplevel)\(new id \w+@(\d+)(?:, wl_surface@(\d+))?\)$)re"));
// [time][proto] client 0x55d0c1f0 ev wl_keyboard@7.enter(3, wl_surface@14, array)
const QRegularExpression Entered(QStringLiteral(
    R"re(client (0x[0-9a-f]+) ev wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+),)re"));

}  // namespace

void WestonTitles::startHere() {
    readOn();
    open_.clear();
}

QString WestonTitles::find(const QRegularExpression& pattern) {
    readOn();
    for (const auto& [window, title] : open_)
        if (pattern.match(title).hasMatch()) return window;
    return {};
}

bool WestonTitles::hasKeyboard(const QString& window) {
    readOn();
    const auto surface = surfaces_.find(window);
    return surface != surfaces_.end() && surface->second == keyboardSurface_;
}

void WestonTitles::readOn() {
    if (!log_.isOpen() && !log_.open(QIODevice::ReadOnly)) return;
    log_.seek(readTo_);
    QByteArray text = unfinishedLine_ + log_.readAll();
    readTo_ = log_.pos();
    const qsizetype lastEnd = text.lastIndexOf('\n');
    unfinishedLine_ = text.mid(lastEnd + 1);
    text.truncate(lastEnd + 1);
    for (const QByteArray& line : text.split('\n')) {
        const QString said = QString::fromUtf8(line);
        if (const QRegularExpressionMatch entered = Entered.match(said); entered.hasMatch())
            keyboardSurface_ = entered.captured(1) + u'/' + entered.captured(2);
        if (const QRegularExpressionMatch made = Made.match(said); made.hasMatch()) {
            const QString client = made.captured(1) + u'/';
            // An xdg_surface names its surface; a top-level window takes its xdg_surface's.
            surfaces_[client + made.captured(3)] = made.captured(4).isEmpty()
                                                       ? surfaces_[client + made.captured(2)]
                                                       : client + made.captured(4);
        }
        if (!line.contains("xdg_toplevel@")) continue;
        const QRegularExpressionMatch request = Request.match(said);
        if (!request.hasMatch()) continue;
        const QString window = request.captured(1) + u'/' + request.captured(2);
        if (request.captured(4).isEmpty())
            open_[window] = request.captured(3);
        else
            open_.erase(window);
    }
}

}  // namespace zelvor::testing
