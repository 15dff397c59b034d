// The windows are ANSI ones: a character past ASCII comes in the system's code page.
#include "win/KeyPressOf.h"

namespace zelvor {

// Any other key gives None, so a letter's key press carries no name and its character comes
// separately, through Typed.
NamedKey NamedKeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_LEFT:
            return NamedKey::Left;
        case VK_UP:
            return NamedKey::Up;
        case VK_RIGHT:
            return NamedKey::Right;
        case VK_DOWN:
            return NamedKey::Down;
        case VK_SPACE:
            return NamedKey::Space;
        case VK_ESCAPE:
            return NamedKey::Escape;
        default:
            return NamedKey::None;
    }
}

KeyPress Typed(WPARAM character, bool alt) {
    // ASCII is the same in the ANSI code pages and Unicode, so it needs no conversion.
    if (character < 0x80) return {.character = static_cast<char32_t>(character), .alt = alt};
    const char byte = static_cast<char>(character);
    wchar_t wide = 0;
    // Under code page 1252, byte 0x80 becomes U+20AC; if conversion fails, the press keeps only
    // alt and the default character.
    if (MultiByteToWideChar(CP_ACP, 0, &byte, 1, &wide, 1) != 1) return {.alt = alt};
    return {.character = static_cast<char32_t>(wide), .alt = alt};
}

}  // namespace zelvor
