// How large and heavy each of the program's texts is; each front end picks its own faces.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zelvor {

enum class Typeface : std::uint8_t {
    // A plain sans close to the small system face of the original.
    Sans,
    // A bold brush script, for the title and the version.
    Script,
};

struct TextStyle {
    Typeface face;
    // Character height in pixels, since the layout is given in pixels.
    int pixels;
    bool bold;
};

enum class TextRole : std::uint8_t {
    Window,   // the main window's captions and numbers, and the message boxes
    Counter,  // "Level" and "Score"
    Title,    // "Zelvor"
    Version,  // "Ver:2.0"
    Dialog,   // the help dialog's texts
    KeyName,  // the key names of the help dialog
};

// In the order of TextRole.
inline constexpr std::array<TextStyle, 6> TextStyles{{
    {Typeface::Sans, 12, false},
    {Typeface::Sans, 12, true},
    {Typeface::Script, 21, true},
    {Typeface::Script, 15, true},
    {Typeface::Sans, 11, false},
    // The form says 9, yet gives the key names boxes of 59, 67, 124 and 53 pixels; bold 12
    // fills those within 3 pixels in a metric-compatible sans, where 9 looked smaller than
    // the actions beside it.
    {Typeface::Sans, 12, true},
}};

constexpr TextStyle StyleOf(TextRole role) {
    return TextStyles[static_cast<std::size_t>(role)];
}

}  // namespace zelvor
