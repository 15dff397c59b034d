// Inputs in words, for failure reports.
#include "tests/play/PlayInput.h"

#include <array>

#include "game/Game.h"

namespace zelvor::testing {

namespace {

// Puts inputs into words for a report. The list form of Describe writes a line for each input
// through the single form, which turns to KeyName or ButtonName for keys and clicks. A key without
// a name here keeps its number, so 13 reads "key 13".
std::string KeyName(std::uint16_t code) {
    switch (code) {
        case VkSpace:
            return "Space";
        case VkLeft:
            return "Left";
        case VkUp:
            return "Up";
        case VkRight:
            return "Right";
        case VkDown:
            return "Down";
        default:
            return "key " + std::to_string(code);
    }
}

}  // namespace

std::string ButtonName(Button which) {
    // Indexed by the value of the Button, so the names must stand in Button order.
    static constexpr std::array<const char*, ButtonCount> names{
        "Move left", "Rotate", "Move right", "Put", "Start", "Pause", "Reset", "Close", "Help"};
    return names[static_cast<std::size_t>(which)];
}

std::string Describe(const PlayInput& input) {
    switch (input.kind) {
        case InputKind::Key:
            return "press " + KeyName(input.key);
        case InputKind::Click:
            return "click " + ButtonName(input.button);
        case InputKind::NextTick:
            return "next tick";
        case InputKind::Wait:
            return "wait " + std::to_string(input.milliseconds) + " ms";
        case InputKind::Answer:
            return "answer the message";
    }
    // Reached only by a kind that is none of the enumerators.
    return "?";
}

std::string Describe(std::span<const PlayInput> inputs, std::size_t firstStep) {
    std::string text;
    // With firstStep 5 the second input is numbered 6; an empty list gives empty text.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        text += "  " + std::to_string(firstStep + i) + ": " + Describe(inputs[i]) + "\n";
    return text;
}

}  // namespace zelvor::testing
