// The button pictures and the program icon, compiled in from res/ and decoded once.
#include "frontend/Pictures.h"

#include <array>
#include <cstddef>

#include "frontend/XpmDecoder.h"

// The XPM files are C source; each defines one array of lines.
#include "button-close.xpm"
#include "button-down.xpm"
#include "button-help.xpm"
#include "button-left.xpm"
#include "button-right.xpm"
#include "button-rotate.xpm"
#include "button-start.xpm"
#include "zelvor-32.xpm"

namespace zelvor {
namespace {

Picture Button(const char* const* xpm) {
    return DecodeXpm(xpm, XpmImages::NormalAndDisabled, Palette::Olive);
}

// In the order of PictureName.
std::array<Picture, PictureCount> DecodeAll() {
    return {
        Button(button_left_xpm),  Button(button_rotate_xpm),
        Button(button_right_xpm), Button(button_down_xpm),
        Button(button_start_xpm), Button(button_close_xpm),
        Button(button_help_xpm),  DecodeXpm(zelvor_32_xpm, XpmImages::Single),
    };
}

}  // namespace

const Picture& PictureOf(PictureName name) {
    static const std::array<Picture, PictureCount> pictures = DecodeAll();
    return pictures[static_cast<std::size_t>(name)];
}

}  // namespace zelvor
