// The letters of the byte form and their inputs.
#include "tests/play/InputBytes.h"

#include <string_view>

#include "game/Game.h"

namespace zelvor::testing {

namespace {

// The order is part of the byte form. A byte that is no letter picks by position, so moving or
// adding a letter changes what such bytes play. With 18 letters, byte 0 is a space and byte 255 is
// 255 % 18 = 3, which is '>'.
constexpr std::string_view Letters = " <^>vkSPRCH[@]_twa";
constexpr int WaitUnitMilliseconds = 5;
// Ties the largest wait a byte can ask for, 5 * 255 = 1275 ms, to the limit that PlayInput
// declares.
static_assert(WaitUnitMilliseconds * 255 == MaxWaitMilliseconds);

char LetterOf(std::uint8_t byte) {
    const std::size_t at = Letters.find(static_cast<char>(byte));
    return at != std::string_view::npos ? Letters[at] : Letters[byte % Letters.size()];
}

// Walks the bytes once, front to back. It does not own them, so the caller's buffer must outlive
// the reader.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool done() const { return next_ == bytes_.size(); }
    // A parameter cut off by the end of the input reads as 0.
    std::uint8_t take() { return done() ? 0 : bytes_[next_++]; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

// Only 'k' and 'w' take a further byte from the reader. That byte is used raw, without passing
// through LetterOf.
PlayInput InputOf(char letter, ByteReader& reader) {
    switch (letter) {
        case ' ':
            return PlayInput::Key(VkSpace);
        case '<':
            return PlayInput::Key(VkLeft);
        case '^':
            return PlayInput::Key(VkUp);
        case '>':
            return PlayInput::Key(VkRight);
        case 'v':
            return PlayInput::Key(VkDown);
        case 'k':
            return PlayInput::Key(reader.take());
        case 'S':
            return PlayInput::Click(Button::Start);
        case 'P':
            return PlayInput::Click(Button::Pause);
        case 'R':
            return PlayInput::Click(Button::Reset);
        case 'C':
            return PlayInput::Click(Button::Close);
        case 'H':
            return PlayInput::Click(Button::Help);
        case '[':
            return PlayInput::Click(Button::MoveLeft);
        case '@':
            return PlayInput::Click(Button::Rotate);
        case ']':
            return PlayInput::Click(Button::MoveRight);
        case '_':
            return PlayInput::Click(Button::Put);
        case 'w':
            return PlayInput::Wait(
                static_cast<std::uint16_t>(reader.take() * WaitUnitMilliseconds));
        case 'a':
            return PlayInput::Answer();
        // Every entry of Letters has its own case, so the default matters only for a letter added
        // without one, which would then play as a tick.
        case 't':
        default:
            return PlayInput::NextTick();
    }
}

}  // namespace

// Bytes 7, '<', 'w', 10 give seed 7, the Left key and a wait of 50 ms. Empty input gives seed 0
// and no inputs.
DecodedPlay DecodeInputs(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    DecodedPlay play;
    play.gameSeed = reader.take();
    while (!reader.done())
        play.inputs.push_back(InputOf(LetterOf(reader.take()), reader));
    return play;
}

}  // namespace zelvor::testing
