// Byte strings read as games: the letters, the bytes between them, and cut-off parameters.
#include <gtest/gtest.h>

#include <string_view>

#include "game/Game.h"
#include "tests/play/InputBytes.h"

namespace zelvor::testing {
namespace {

// Turns byte strings into plays with DecodeInputs and compares the seed and the whole input list
// with ones written by hand. The first byte is the seed; the rest are read in order, and a key or
// a wait takes the byte after its letter as its parameter. The length goes along with the bytes,
// so a zero byte inside the text does not end it.
DecodedPlay Decode(std::string_view text) {
    return DecodeInputs({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(InputBytesTest, EveryLetterReadsAsItsInput) {
    // The text is split before the last letter because "a" is a hex digit and would be read as
    // part of \x04. Here "kA" gives the key 'A', and "w" with byte 4 gives a wait of 20.
    const DecodedPlay play = Decode(
        "9 <^>vkASPRCH[@]_tw\x04"
        "a");
    EXPECT_EQ(play.gameSeed, '9');
    const std::vector<PlayInput> expected{PlayInput::Key(VkSpace),
                                          PlayInput::Key(VkLeft),
                                          PlayInput::Key(VkUp),
                                          PlayInput::Key(VkRight),
                                          PlayInput::Key(VkDown),
                                          PlayInput::Key('A'),
                                          PlayInput::Click(Button::Start),
                                          PlayInput::Click(Button::Pause),
                                          PlayInput::Click(Button::Reset),
                                          PlayInput::Click(Button::Close),
                                          PlayInput::Click(Button::Help),
                                          PlayInput::Click(Button::MoveLeft),
                                          PlayInput::Click(Button::Rotate),
                                          PlayInput::Click(Button::MoveRight),
                                          PlayInput::Click(Button::Put),
                                          PlayInput::NextTick(),
                                          PlayInput::Wait(20),
                                          PlayInput::Answer()};
    EXPECT_EQ(play.inputs, expected);
}

// There are 18 letters and a byte counts by its remainder: 255 is 14 x 18 + 3, so it stands for
// the fourth, the right key. The length 6 is written out because a plain literal would end at the
// zero byte.
TEST(InputBytesTest, OtherBytesStandForLettersAndACutParameterReadsAsZero) {
    // 0 and 18 stand for the first letter, 19 for the second, 255 for the fourth.
    const DecodedPlay play = Decode(std::string_view("\x07\x00\x12\x13\xFFw", 6));
    EXPECT_EQ(play.gameSeed, 7u);
    const std::vector<PlayInput> expected{PlayInput::Key(VkSpace), PlayInput::Key(VkSpace),
                                          PlayInput::Key(VkLeft), PlayInput::Key(VkRight),
                                          PlayInput::Wait(0)};
    EXPECT_EQ(play.inputs, expected);
    EXPECT_TRUE(Decode("").inputs.empty());
}

}  // namespace
}  // namespace zelvor::testing
