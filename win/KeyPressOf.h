// The window messages of a key as the shared behaviour reads them: named keys and the
// characters typed.
#pragma once

#include <windows.h>

#include "frontend/KeyPress.h"

namespace zelvor {

// The key of a WM_KEYDOWN or WM_SYSKEYDOWN, if the behaviour has a name for it.
NamedKey NamedKeyOf(WPARAM virtualKey);

// The character of a WM_CHAR or WM_SYSCHAR, in the system's code page.
KeyPress Typed(WPARAM character, bool alt);

}  // namespace zelvor
