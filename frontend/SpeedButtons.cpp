// The speed buttons' table and the placing of their picture and caption.
#include "frontend/SpeedButtons.h"

#include <array>
#include <cstddef>

namespace zelvor {
namespace {

constexpr int PictureCaptionSpacing = 4;

struct ButtonLook {
    Control control;
    std::optional<PictureName> picture;
};

// In the order of Button.
constexpr std::array<ButtonLook, ButtonCount> Looks{{
    {Control::SpeedButton1, PictureName::MoveLeft},
    {Control::SpeedButton2, PictureName::Rotate},
    {Control::SpeedButton3, PictureName::MoveRight},
    {Control::SpeedButton4, PictureName::Put},
    {Control::SpeedButton5, PictureName::Start},
    {Control::SpeedButton6, std::nullopt},
    {Control::SpeedButton7, std::nullopt},
    {Control::SpeedButton8, PictureName::Close},
    {Control::SpeedButton9, PictureName::Help},
}};

constexpr const ButtonLook& LookOf(Button which) {
    return Looks[static_cast<std::size_t>(which)];
}

}  // namespace

Control ControlOf(Button which) {
    return LookOf(which).control;
}

std::optional<PictureName> PictureOfButton(Button which) {
    return LookOf(which).picture;
}

ButtonContent LayOutButtonContent(Size button, Size picture, Size caption, bool down) {
    const int spacing = picture.width > 0 && caption.width > 0 ? PictureCaptionSpacing : 0;
    const int shift = down ? 1 : 0;
    const int left = (button.width - picture.width - spacing - caption.width) / 2 + shift;
    return {
        {left, (button.height - picture.height) / 2 + shift},
        {left + picture.width + spacing, shift, caption.width, button.height},
    };
}

}  // namespace zelvor
