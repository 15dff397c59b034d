// The window and dialogs as the page builds them: texts, places and picture sizes, as JSON.
#pragma once

#include <string>

namespace zelvor {

// What zelvor_key returns for a key the page lets go on, and for one it keeps that answers no
// dialog; any other value is the answer that closes the open dialog.
inline constexpr int KeyNotTaken = -2;
inline constexpr int KeyTaken = -1;

// Made once, at start-up.
std::string PageDescription();

}  // namespace zelvor
