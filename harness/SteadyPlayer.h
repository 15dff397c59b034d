// A level-7 player for the bench, which keeps the glass low so that it does not lose: the aim,
// weighted so that rows fill and clear, and the keys that bring the figure there. It plays once
// the game is there; the climb to level 7 is in LevelClimb.h and WindowClimb.h.
#pragma once

#include <cstdint>
#include <optional>

#include "game/Game.h"
#include "harness/Aim.h"

namespace zelvor::harness {

// A well-known simple evaluation of a falling-blocks position, scaled to integers, with the
// height the figure lands at added: without it, a tower and a valley beside it weigh the same
// and the player builds towers in this deep glass.
inline constexpr AimStyle SteadyStyle{
    .fullRow = 760, .hole = 360, .height = 510, .unevenness = 180, .landingHeight = 450};

// Where the steady player puts the figure in play; nothing when no figure is in play.
std::optional<Placement> ChooseAim(const Game& game);

// Receives the player's key presses, as virtual-key codes.
class KeyPresser {
public:
    virtual void press(std::uint16_t key) = 0;

protected:
    ~KeyPresser() = default;
};

// Presses Up until the figure has the aim's turn, then Left or Right until it stands over the
// aim's column or is blocked; returns the number of presses.
int SteerTo(const Game& game, const Placement& aim, KeyPresser& presser);

}  // namespace zelvor::harness
