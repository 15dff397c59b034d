// Which control each button of the game is, so where it stands, which picture it shows, and the
// hint it gives enabled or not.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frontend/SpeedButtons.h"

namespace zelvor::testing {
namespace {

// Checks the fixed tables that tie each button to its control, place, picture and hint. A button's
// place is found in two steps, from the button to its control and from the control to the layout's
// rectangle, so a mistake in either one shows here. The second test asks for the hints in both
// states, as being disabled must not change them.
TEST(SpeedButtonsTest, EachButtonStandsInItsPlaceWithItsPicture) {
    struct Row {
        Button button;
        Rect place;
        std::optional<PictureName> picture;
    };
    // Each rectangle gives left, top, width and height. The move buttons stand one pixel apart:
    // the first covers 280 to 300 and the next begins at 302. An empty picture means that the
    // button must have none.
    const Row table[] = {
        {Button::MoveLeft, {280, 166, 21, 21}, PictureName::MoveLeft},
        {Button::Rotate, {302, 166, 21, 21}, PictureName::Rotate},
        {Button::MoveRight, {324, 166, 21, 21}, PictureName::MoveRight},
        {Button::Put, {302, 188, 21, 21}, PictureName::Put},
        {Button::Start, {282, 44, 62, 20}, PictureName::Start},
        {Button::Pause, {282, 66, 62, 21}, std::nullopt},
        {Button::Reset, {282, 89, 62, 20}, std::nullopt},
        {Button::Close, {282, 287, 62, 21}, PictureName::Close},
        {Button::Help, {282, 112, 62, 20}, PictureName::Help},
    };
    for (const Row& row : table) {
        // The trace names the row by the button's number, since the checks below would not tell
        // which button failed.
        SCOPED_TRACE(static_cast<int>(row.button));
        EXPECT_EQ(MainWindowLayout::geometry(ControlOf(row.button)), row.place);
        EXPECT_EQ(PictureOfButton(row.button), row.picture);
    }
}

TEST(SpeedButtonsTest, EveryButtonShowsItsHintEnabledOrNot) {
    const std::pair<Button, std::string_view> table[] = {
        {Button::MoveLeft, "Move left"},   {Button::Rotate, "Rotate"},
        {Button::MoveRight, "Move right"}, {Button::Put, "Put"},
        {Button::Start, "Start game"},     {Button::Pause, "Pause game"},
        {Button::Reset, "Reset game"},     {Button::Close, "Exit program"},
        {Button::Help, "Show help"},
    };
    for (const auto& [button, hint] : table)
        for (const bool enabled : {true, false}) {
            // The hint is copied into a string because a string_view cannot be joined with +.
            SCOPED_TRACE(std::string(hint) + (enabled ? " enabled" : " disabled"));
            EXPECT_EQ(ShownHint(button, enabled), hint);
        }
}

}  // namespace
}  // namespace zelvor::testing
