// The climb to the last level from outside the game's window: a burst of Space on each figure,
// after steps to a wall, the walls in turn, so that the dropped figures leave the entry columns
// free. Free of Xlib's names, for Qt code too.
#pragma once

namespace zelvor::harness {

class XSession;

// What the climber is told by whoever reads the game's window.
class ClimbWatch {
public:
    // Waits until a figure that the next burst may drop is in play, the game's window having
    // the keyboard; false when none comes.
    virtual bool figureInPlay() = 0;
    // True once the game plays at the last level.
    virtual bool atLastLevel() = 0;

protected:
    ~ClimbWatch() = default;
};

struct Climb {
    bool reached = false;
    int keyPresses = 0;
};

// Bursts until the watch sees the last level; gives up when no figure comes, or once the Spaces
// sent would have taken a new game past the last level's threshold twice over.
Climb ClimbToLastLevel(XSession& x, ClimbWatch& watch);

}  // namespace zelvor::harness
