// A window's property read whole through Xlib, which may fail at any time: the window may go.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace zelvor::harness {

// The property's items as Xlib hands them, bytes for 8-bit items and longs for 32-bit ones, at
// most length longs of them; nothing when the window has no such property of that type.
std::optional<std::vector<unsigned char>> WindowProperty(Display* display, Window window,
                                                         const char* name, Atom type, long length);

}  // namespace zelvor::harness
