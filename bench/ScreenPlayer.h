// A player outside the game: reads the glass and the next-figure preview off the X server and
// steers each new figure with XTest key presses, as a player at the keyboard would.
#pragma once

#include <cstdint>
#include <optional>

#include "bench/WindowCopy.h"
#include "frontend/Geometry.h"
#include "glass/GlassGrid.h"
#include "harness/XSession.h"

namespace zelvor::bench {

using harness::XSession;

class ScreenPlayer {
public:
    ScreenPlayer(XSession& x, Window window);

    // Reads the preview after the window changed: when it shows another figure, the one it
    // showed before has come in, and is steered if steer is set. True when a figure came in.
    bool look(bool steer);

    int keyPresses() const { return keyPresses_; }
    int figuresSteered() const { return figuresSteered_; }

private:
    struct NextFigure {
        std::uint8_t shape;
        ColorCode colour;
        friend bool operator==(const NextFigure&, const NextFigure&) = default;
    };

    std::optional<NextFigure> readPreview();
    std::optional<ColorCode> readCell(Point centre);
    void steer(const NextFigure& figure);
    void press(unsigned long keysym, int times);

    XSession& x_;
    WindowCopy preview_;
    WindowCopy glass_;
    std::optional<NextFigure> shown_;
    int keyPresses_ = 0;
    int figuresSteered_ = 0;
};

}  // namespace zelvor::bench
