// One input of a played game: a key, a click, time passing, or the answer to the game-over message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/Platform.h"

namespace zelvor::testing {

enum class InputKind : std::uint8_t { Key, Click, NextTick, Wait, Answer };

// The longest wait one input asks for: at the slowest tick about two ticks, at the fastest many.
inline constexpr int MaxWaitMilliseconds = 1275;

struct PlayInput {
    InputKind kind = InputKind::NextTick;
    std::uint16_t key = 0;
    Button button = Button::Start;
    std::uint16_t milliseconds = 0;

    static PlayInput Key(std::uint16_t code) { return {.kind = InputKind::Key, .key = code}; }
    static PlayInput Click(Button which) { return {.kind = InputKind::Click, .button = which}; }
    static PlayInput NextTick() { return {.kind = InputKind::NextTick}; }
    static PlayInput Wait(std::uint16_t ms) {
        return {.kind = InputKind::Wait, .milliseconds = ms};
    }
    // OK on the game-over message; with no message open it does nothing.
    static PlayInput Answer() { return {.kind = InputKind::Answer}; }

    friend bool operator==(const PlayInput&, const PlayInput&) = default;
};

std::string ButtonName(Button which);
std::string Describe(const PlayInput& input);
// One input a line, numbered as steps from firstStep on.
std::string Describe(std::span<const PlayInput> inputs, std::size_t firstStep = 0);

}  // namespace zelvor::testing
