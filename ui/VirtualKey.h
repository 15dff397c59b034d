// Translates Qt's keys into the virtual-key codes the game's commands are written for.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace zelvor {

// 0 for a key with no code of its own; the game ignores it like any other key.
std::uint16_t VirtualKeyCode(const QKeyEvent& event);

}  // namespace zelvor
