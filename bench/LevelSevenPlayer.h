// Plays the real window at level 7: steers each new figure with the keys and lets it fall.
#pragma once

#include <QObject>

#include "harness/SteadyPlayer.h"

namespace zelvor {
class TMorvo1;
}

namespace zelvor::bench {

using harness::KeyPresser;

struct PlayRecord {
    int spawns = 0;
    int landings = 0;
    int presses = 0;
    int clearedRows = 0;
    int lowestLevel = LastLevel;
};

class LevelSevenPlayer : public QObject, public KeyPresser {
    Q_OBJECT

public:
    // Connects after the game's own tick handler, so it sees the state each tick leaves.
    explicit LevelSevenPlayer(TMorvo1& window);

    void press(std::uint16_t key) override;
    const PlayRecord& record() const { return record_; }

private:
    void onTick();

    TMorvo1& window_;
    PlayRecord record_;
    bool wasFalling_;
    int filledCells_;
};

// Starts the game with S, drops the first figure with the Spaces that take its score past the
// last level's threshold, and waits for its landing; returns the number of Space presses, or
// nothing when the game did not reach level 7.
std::optional<int> ReachLevelSeven(TMorvo1& window);

}  // namespace zelvor::bench
