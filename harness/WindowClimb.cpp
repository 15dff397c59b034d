// A burst must reach the game while its figure falls, within a tick, so the Spaces the score
// needs are spread over a few figures; the landings' points only add to them.
#include "harness/WindowClimb.h"

#include <X11/keysym.h>

#include "glass/GlassGrid.h"
#include "harness/LevelClimb.h"
#include "harness/XSession.h"

namespace zelvor::harness {

namespace {

constexpr int BurstsToLastLevel = 4;
constexpr int SpacesPerBurst = SpacesToLastLevel / BurstsToLastLevel;
constexpr int MostSpaces = 2 * SpacesToLastLevel;

}  // namespace

Climb ClimbToLastLevel(XSession& x, ClimbWatch& watch) {
    Climb climb;
    for (int spaces = 0, burst = 0; watch.figureInPlay(); spaces += SpacesPerBurst, ++burst) {
        if (watch.atLastLevel()) {
            climb.reached = true;
            return climb;
        }
        if (spaces >= MostSpaces) return climb;
        const KeySym sideways = burst % 2 == 0 ? XK_Left : XK_Right;
        for (int step = 0; step < GlassCols; ++step)
            x.tap(sideways);
        for (int space = 0; space < SpacesPerBurst; ++space)
            x.tap(XK_space);
        climb.keyPresses += GlassCols + SpacesPerBurst;
    }
    return climb;
}

}  // namespace zelvor::harness
