// A Wayland window's title is its xdg_toplevel's set_title request; the window is gone with the
// object's destroy request, which Qt makes whenever it hides a window.
#include "tests/wayland/WestonTitles.h"

namespace zelvor::testing {

namespace {

// As weston's "proto" log scope writes a request:
// [time][proto] client 0x55d0c1f0 rq xdg_toplevel@27.set_title("Confirm")
const QRegularExpression Request(QStringLiteral(
    R"re(client (0x[0-9a-f]+) rq xdg_toplevel@(\d+)\.(?:set_title\("(.*)"\)|(destroy)\(\))$)re"));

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

void WestonTitles::readOn() {
    if (!log_.isOpen() && !log_.open(QIODevice::ReadOnly)) return;
    log_.seek(readTo_);
    QByteArray text = unfinishedLine_ + log_.readAll();
    readTo_ = log_.pos();
    const qsizetype lastEnd = text.lastIndexOf('\n');
    unfinishedLine_ = text.mid(lastEnd + 1);
    text.truncate(lastEnd + 1);
    for (const QByteArray& line : text.split('\n')) {
        if (!line.contains("xdg_toplevel@")) continue;
        const QRegularExpressionMatch request = Request.match(QString::fromUtf8(line));
        if (!request.hasMatch()) continue;
        const QString window = request.captured(1) + u'/' + request.captured(2);
        if (request.captured(4).isEmpty())
            open_[window] = request.captured(3);
        else
            open_.erase(window);
    }
}

}  // namespace zelvor::testing
