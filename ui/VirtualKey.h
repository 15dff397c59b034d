// Translates Qt's keys into the virtual-key codes the game's commands are written for.
#pragma once

#include <QChar>
#include <cstdint>

class QKeyEvent;

namespace zelvor {

// 0 for a key with no code of its own; the game ignores it like any other key.
std::uint16_t VirtualKeyCode(const QKeyEvent& event);

// The upper-case letter a key presses a button's accelerator with: capital or small, alone or
// with Alt, but never with Ctrl or the system key. A null character for any other key.
QChar AcceleratorLetter(const QKeyEvent& event);

}  // namespace zelvor
