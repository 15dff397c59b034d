// Xlib hands 32-bit items as longs, whatever the size of a long.
#include "harness/XProperty.h"

namespace zelvor::harness {

namespace {

constexpr int LongItems = 32;
constexpr int ByteBits = 8;

}  // namespace

std::optional<std::vector<unsigned char>> WindowProperty(Display* display, Window window,
                                                         const char* name, Atom type, long length) {
    Atom actual = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, length, False,
                           type, &actual, &format, &items, &remaining, &data) != Success ||
        data == nullptr)
        return std::nullopt;
    // One 32-bit item takes sizeof(long) bytes, 8 where a long has 64 bits; three 8-bit items take
    // 3.
    const std::size_t size =
        items * (format == LongItems ? sizeof(long) : static_cast<std::size_t>(format / ByteBits));
    std::vector<unsigned char> bytes(data, data + size);
    XFree(data);
    // Tested only after the copy and XFree, so that a property of another type, for which the
    // request itself succeeds, does not leak Xlib's buffer.
    if (actual != type) return std::nullopt;
    return bytes;
}

}  // namespace zelvor::harness
