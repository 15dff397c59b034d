// A key press as the player means it: the character typed, or a named key, never a key's
// position on the keyboard.
#pragma once

#include <cstdint>

namespace zelvor {

enum class NamedKey : std::uint8_t { None, Left, Up, Right, Down, Space, Enter, Escape };

struct KeyPress {
    NamedKey named = NamedKey::None;
    // What the key types in the player's layout; 0 when it types nothing.
    char32_t character = 0;
    bool alt = false;
    // Ctrl, or the system's own modifier: such a press belongs to the system, not to a letter.
    bool control = false;
};

}  // namespace zelvor
