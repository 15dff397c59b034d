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

Picture ButtonPicture(const char* const* xpm) {
    return DecodeXpm(xpm, XpmImages::NormalAndDisabled, Palette::Olive);
}

// In the order of PictureName.
std::array<Picture, PictureCount> DecodeAll() {
    return {
        ButtonPicture(button_left_xpm),  ButtonPicture(button_rotate_xpm),
        ButtonPicture(button_right_xpm), ButtonPicture(button_down_xpm),
        ButtonPicture(button_start_xpm), ButtonPicture(button_close_xpm),
        ButtonPicture(button_help_xpm),  DecodeXpm(zelvor_32_xpm, XpmImages::Single),
    };
}

}  // namespace

const Picture& PictureOf(PictureName name) {
    static const std::array<Picture, PictureCount> pictures = DecodeAll();
    return pictures[static_cast<std::size_t>(name)];
}

std::optional<PictureName> PictureOf(Button which) {
    switch (which) {
        case Button::MoveLeft:
            return PictureName::MoveLeft;
        case Button::Rotate:
            return PictureName::Rotate;
        case Button::MoveRight:
            return PictureName::MoveRight;
        case Button::Put:
            return PictureName::Put;
        case Button::Start:
            return PictureName::Start;
        case Button::Close:
            return PictureName::Close;
        case Button::Help:
            return PictureName::Help;
        case Button::Pause:
        case Button::Reset:
            break;
    }
    return std::nullopt;
}

}  // namespace zelvor
