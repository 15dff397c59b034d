// The faces the windows' texts are set in: the forms' "MS Sans Serif" where the system has it,
// and a script face for the title.
#pragma once

#include <windows.h>

#include <cstdint>

namespace zelvor {

enum class FontName : std::uint8_t {
    Window,
    WindowBold,
    Title,
    Version,
    Dialog,
    DialogKeys,
    // The help dialog's link while the pointer is over it.
    DialogUnderlined,
};
inline constexpr int FontCount = 7;

// Makes every font once; the program calls it before any window is created.
void MakeFonts();
HFONT FontOf(FontName name);

}  // namespace zelvor
