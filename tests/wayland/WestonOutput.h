// Where the game's window shows in a picture of weston's output.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

namespace zelvor::testing {

// The client area of a game window whose glass is empty: the compositor places a window where
// it likes, and a picture of its output shows where that was.
std::optional<QRect> FindEmptyGameWindow(const QImage& output);

}  // namespace zelvor::testing
