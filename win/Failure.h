// What the program does when Windows will not give it a window, a control or its timer.
#pragma once

#include <string_view>

namespace zelvor {

// Tells the player what could not be made, with the system's error code, and ends the program
// with status 1; the window being built is never shown.
[[noreturn]] void FailToMake(std::string_view what);

// The handle, or the end of the program for the lack of it.
template <typename Handle>
Handle Made(Handle handle, std::string_view what) {
    if (handle == nullptr) FailToMake(what);
    return handle;
}

}  // namespace zelvor
