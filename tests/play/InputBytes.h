// Inputs decoded from raw bytes, so that every byte string is a game to play.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tests/play/PlayInput.h"

namespace zelvor::testing {

struct DecodedPlay {
    std::uint32_t gameSeed = 0;
    std::vector<PlayInput> inputs;
};

// The first byte seeds the game's shapes. Each later byte is one input, written as a letter so
// that a text file reads as a game:
//   ' ' < ^ > v   Space, Left, Up, Right, Down          k + byte   key of that code
//   S P R C H     click Start, Pause, Reset, Close, Help
//   [ @ ] _       click Move left, Rotate, Move right, Put
//   t             next tick                             w + byte   wait 5 ms times the byte
//   a             answer the game-over message
// Any other byte stands for the letter at its value modulo the number of letters.
DecodedPlay DecodeInputs(std::span<const std::uint8_t> bytes);

}  // namespace zelvor::testing
