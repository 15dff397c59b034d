// A shared-memory image the size of the window, attached to the X server once and read again
// at each change.
#include "bench/WindowCopy.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <functional>
#include <string_view>

namespace zelvor::bench {

namespace {

constexpr int OwnerOnly = 0600;

}  // namespace

// A width of 0 asks the other constructor for the window's whole size.
WindowCopy::WindowCopy(Display* display, Window window) : WindowCopy(display, window, 0, 0, 0, 0) {}

WindowCopy::WindowCopy(Display* display, Window window, int x, int y, int width, int height)
    : display_(display), window_(window), x_(x), y_(y) {
    XWindowAttributes attributes{};
    // Each early return leaves image_ null, which makes refresh return false and the destructor do
    // nothing.
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, window, &attributes)) return;
    if (width == 0) {
        width = attributes.width;
        height = attributes.height;
    }
    image_ = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                             ZPixmap, nullptr, &segment_, static_cast<unsigned>(width),
                             static_cast<unsigned>(height));
    if (image_ == nullptr) return;
    // Sized by bytes_per_line, since a row may be padded beyond its pixels.
    segment_.shmid = shmget(
        IPC_PRIVATE,
        static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(image_->height),
        IPC_CREAT | OwnerOnly);
    // A failed shmget is turned into the same -1 that shmat returns on failure, so one test covers
    // both.
    void* memory =
        segment_.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(segment_.shmid, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        XDestroyImage(image_);
        image_ = nullptr;
        return;
    }
    segment_.shmaddr = image_->data = static_cast<char*>(memory);
    // The server writes the pixels into the segment, so it must not attach it read-only.
    segment_.readOnly = False;
    XShmAttach(display, &segment_);
    // Waits until the server has handled the attach; otherwise the segment could be marked for
    // removal before the server reached it.
    XSync(display, False);
    // Freed once both this program and the server have let go of it.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
}

WindowCopy::~WindowCopy() {
    if (image_ == nullptr) return;
    XShmDetach(display_, &segment_);
    // The server must have let go before the memory is unmapped here, and the display must still
    // be open.
    XSync(display_, False);
    XDestroyImage(image_);
    shmdt(segment_.shmaddr);
}

bool WindowCopy::refresh() {
    return image_ != nullptr && XShmGetImage(display_, window_, image_, x_, y_, AllPlanes);
}

// Needs a successful refresh first. In a copy placed at x 200, window x 210 is column 10 of the
// image.
unsigned long WindowCopy::pixel(int x, int y) const {
    constexpr unsigned long Rgb = 0xFFFFFF;
    return XGetPixel(image_, x - x_, y - y_) & Rgb;
}

std::optional<std::size_t> WindowCopy::fingerprint() {
    if (!refresh()) return std::nullopt;
    // Hashes the image's whole buffer, so equal contents give equal fingerprints within one run of
    // the program.
    const std::string_view pixels(
        image_->data, static_cast<std::size_t>(image_->bytes_per_line) * image_->height);
    return std::hash<std::string_view>{}(pixels);
}

}  // namespace zelvor::bench
