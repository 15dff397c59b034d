// Buttons pressed by the letter their caption marks with '&'.
#pragma once

#include <optional>
#include <string_view>

#include "game/Platform.h"

namespace zelvor {

// The marked letter in upper case, or none.
std::optional<char> AcceleratorOf(std::string_view caption);

// The button whose caption marks this letter, in either case; the front end clicks it if it
// is enabled.
std::optional<Button> ButtonForLetter(char letter);

}  // namespace zelvor
