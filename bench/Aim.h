// A steady player for the benchmarks: where to put the figure in play so that rows fill and clear,
// and the keys that bring it there.
#pragma once

#include <cstdint>
#include <optional>

#include "game/Game.h"

namespace zelvor::bench {

struct Aim {
    std::uint8_t turn = 0;
    std::uint8_t col = 0;
};

// The turn and column, reachable from where the figure is, whose drop leaves the glass lowest,
// flattest and with the fewest holes; nothing when no figure is in play.
std::optional<Aim> ChooseAim(const Game& game);

// Receives the player's key presses, as virtual-key codes.
class KeyPresser {
public:
    virtual void press(std::uint16_t key) = 0;

protected:
    ~KeyPresser() = default;
};

// Presses Up until the figure has the aim's turn, then Left or Right until it stands over the
// aim's column or is blocked; returns the number of presses.
int SteerTo(const Game& game, const Aim& aim, KeyPresser& presser);

}  // namespace zelvor::bench
