// The keys that answer a dialog: its buttons' marked letters, and Esc for the way out.
#pragma once

#include <optional>

#include "frontend/FrontEnd.h"
#include "frontend/KeyPress.h"

namespace zelvor {

// The letter a press types, in upper case, if it is a plain letter the system does not claim.
std::optional<char> LetterOf(const KeyPress& press);

// The answer the key gives in the dialog, if any; Enter and Space are left to the focused
// button.
std::optional<Answer> DialogAnswer(Dialog which, const KeyPress& press);

}  // namespace zelvor
