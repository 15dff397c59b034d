// The speed buttons' table: the control each is and the picture it shows.
#include "frontend/SpeedButtons.h"

#include <array>
#include <cstddef>

#include "frontend/Texts.h"

namespace zelvor {
namespace {

// Answers what a button is by using its number as an index: one table gives its control and
// optional picture, and the shared texts give its hint. Both tables must therefore keep the order
// of Button.
struct ButtonRow {
    Control control;
    std::optional<PictureName> picture;
};

// In the order of Button.
constexpr std::array<ButtonRow, ButtonCount> Rows{{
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

// There is no range check. A button added without a row would still compile and read a zeroed one,
// that is Label1 with no picture.
constexpr const ButtonRow& RowOf(Button which) {
    return Rows[static_cast<std::size_t>(which)];
}

}  // namespace

Control ControlOf(Button which) {
    return RowOf(which).control;
}

std::optional<PictureName> PictureOfButton(Button which) {
    return RowOf(which).picture;
}

std::string_view ShownHint(Button which, bool) {
    return Texts::Buttons[static_cast<std::size_t>(which)].hint;
}

}  // namespace zelvor
