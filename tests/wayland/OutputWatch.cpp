// XDamage for the changes and XGetImage for the pixels, in the 32-bit pixels of a 24-bit server.
// Xlib's macros clash with Qt's names: no Qt header may follow it, so none holds it.
#include "tests/wayland/OutputWatch.h"

#include <X11/Xutil.h>

#include "harness/XSession.h"

namespace zelvor::testing {

OutputWatch::OutputWatch(unsigned long window)
    : session_(std::make_unique<harness::XSession>()), window_(window) {
    if (ready()) session_->watchDamage(window_);
}

OutputWatch::~OutputWatch() = default;

bool OutputWatch::ready() const {
    return window_ != 0 && session_->ready();
}

QImage OutputWatch::picture() const {
    Display* display = session_->display();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window_, &attributes) || attributes.depth != 24) return {};
    XImage* image = XGetImage(display, window_, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    QImage picture;
    if (image->bits_per_pixel == 32)
        picture = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height,
                         image->bytes_per_line, QImage::Format_RGB32)
                      .copy();
    XDestroyImage(image);
    return picture;
}

bool OutputWatch::changesWithin(std::chrono::milliseconds timeout) {
    return session_->waitForDamage(window_, harness::Clock::now() + timeout).has_value();
}

bool OutputWatch::settles(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
    return session_->settle(window_, quiet, harness::Clock::now() + timeout);
}

}  // namespace zelvor::testing
