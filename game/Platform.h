// Everything the game needs of the platform it runs on, and nothing more.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "glass/RepaintRequest.h"

namespace zelvor {

enum class Counter : std::uint8_t { Level, Score };

enum class Button : std::uint8_t {
    MoveLeft,
    Rotate,
    MoveRight,
    Put,
    Start,
    Pause,
    Reset,
    Close,
    Help
};
inline constexpr int ButtonCount = 9;

// A counter's caption as read back from the screen; fixed storage, so reading allocates nothing.
struct CaptionText {
    std::array<char, 16> chars{};
    std::size_t length = 0;

    std::string_view view() const { return {chars.data(), length}; }
};

class Platform : public RepaintRequest {
public:
    // The tick timer. Enabling an enabled timer, or setting the current length again, changes
    // nothing; enabling a disabled one, or changing the length while enabled, starts a new period.
    virtual bool tickEnabled() const = 0;
    virtual void setTickEnabled(bool enabled) = 0;
    virtual void setTickLength(int milliseconds) = 0;

    virtual CaptionText caption(Counter which) const = 0;
    virtual void setCaption(Counter which, std::string_view text) = 0;

    virtual void setButtonEnabled(Button which, bool enabled) = 0;

    // Modal: ticks keep arriving while the message is open.
    virtual void showGameOver() = 0;

    // The next PaintChanges draws every cell, not only those that changed.
    virtual void forgetShownGlass() = 0;

protected:
    ~Platform() = default;
};

}  // namespace zelvor
